// Scene files: every field type read through the registry, and faults refused with their place.
#include <gtest/gtest.h>

#include "engine/assets/FieldCodec.h"
#include "support/EngineFixture.h"
#include "support/Spy.h"

namespace {

// Carries one member for each kind of value the scene reader is tested on: plain values, vectors,
// a colour, references and lists. The tests below read it back after a build or feed it values of
// the wrong type.
class Fields : public vk::Behaviour {
public:
    bool flag = false;
    int number = 0;
    float ratio = 0;
    std::string text;
    vk::Vec2 size;
    vk::Vec3 offset;
    vk::Color tint;
    // In JSON these references are all written as an object path. The member's type decides what
    // the path resolves to: the object itself, its transform, or a component on it.
    vk::Ref<vk::GameObject> other;
    vk::Ref<vk::Transform> place;
    vk::Ref<vktest::Spy> spy;
    std::vector<vk::Ref<vk::GameObject>> group;
    std::vector<int> values;
};

// The strings are the keys accepted in scene JSON and appear in error messages as "Fields.number"
// and so on, so renaming one breaks both the scenes and the expected messages below.
const bool registered = vk::registerComponent<Fields>("Fields", [](vk::TypeBuilder<Fields>& t) {
    t.field("flag", &Fields::flag).field("number", &Fields::number).field("ratio", &Fields::ratio);
    t.field("text", &Fields::text).field("size", &Fields::size).field("offset", &Fields::offset);
    t.field("tint", &Fields::tint).field("other", &Fields::other).field("place", &Fields::place);
    t.field("spy", &Fields::spy).field("group", &Fields::group).field("values", &Fields::values);
});

class SceneFiles : public vktest::EngineFixture {
protected:
    // Expects the build to fail and hands back its message. EXPECT_FALSE does not stop the test,
    // so a file accepted by mistake is reported and the caller's own checks still run on the
    // returned text.
    std::string buildError(const std::string& json) {
        std::string error;
        EXPECT_FALSE(vk::SceneFile::build(json, "bad.scene.json", error)) << "accepted: " << json;
        return error;
    }
};

TEST_F(SceneFiles, EveryFieldTypeIsRead) {
    // "group" names Holder itself, so a reference may point at the object whose component holds
    // it. "ratio" is written as the integer 1, which a float field must take.
    build(R"({"objects": [
      {"name": "Target", "tag": "guard", "layer": "Creature", "position": [1, 2], "rotation": [0, 180, 0],
       "scale": [2, 2, 1], "components": [{"type": "Spy", "label": "T"}]},
      {"name": "Holder", "components": [{"type": "Fields", "flag": true, "number": 3, "ratio": 1, "text": "hi",
        "size": [1.5, 2], "offset": [1, 2, 3], "tint": "#FF000080", "other": "Target", "place": "Target",
        "spy": "Target", "group": ["Target", "Holder"], "values": [4, 5]}]}
    ]})");
    vk::GameObject* holder = vk::GameObject::find("Holder");
    vk::GameObject* target = vk::GameObject::find("Target");
    auto* f = holder->getComponent<Fields>();
    EXPECT_TRUE(f->flag);
    EXPECT_EQ(f->number, 3);
    EXPECT_FLOAT_EQ(f->ratio, 1.0f);
    EXPECT_EQ(f->text, "hi");
    EXPECT_EQ(f->size, (vk::Vec2{1.5f, 2}));
    EXPECT_EQ(f->offset, (vk::Vec3{1, 2, 3}));
    // The colour is written as RRGGBBAA: the last pair, 80, is 128 of 255, about 0.502, and the
    // leading FF gives a red of exactly 1.
    EXPECT_NEAR(f->tint.a, 128 / 255.0f, 1e-6);
    EXPECT_EQ(f->tint.r, 1.0f);
    EXPECT_EQ(f->other.get(), target);
    EXPECT_EQ(f->place.get(), &target->transform());
    EXPECT_EQ(f->spy.get(), target->getComponent<vktest::Spy>());
    // ASSERT rather than EXPECT, because the next line indexes the list and would read past its
    // end if it were short.
    ASSERT_EQ(f->group.size(), 2u);
    EXPECT_EQ(f->group[1].get(), holder);
    EXPECT_EQ(f->values, (std::vector<int>{4, 5}));
    EXPECT_EQ(target->tag, "guard");
    EXPECT_EQ(vk::Layers::name(target->layer), "Creature");
    EXPECT_EQ(target->transform().localScale, (vk::Vec3{2, 2, 1}));
    // The file gives just [1, 2] for the position, so z must come out as 0.
    EXPECT_EQ(target->transform().position(), (vk::Vec3{1, 2, 0}));
}

TEST_F(SceneFiles, FaultsAreRefusedNamingFileObjectAndField) {
    struct Case {
        const char* json;
        // Fragments that must all occur in the message. Matching parts instead of the whole text
        // leaves the wording between them free to change.
        std::vector<std::string> mentions;
    };
    // Each row holds one fault. The misspelt keys "nmber" and "positon" are themselves the faults,
    // so they must stay misspelt. An object nested in another is named by its path, "A/B", and 1.5
    // for an int field is refused instead of being rounded.
    const Case cases[] = {
        {R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})", {"object \"A\"", "unknown component type \"Nope\""}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Fields", "nmber": 1}]}]})", {"\"A\"", "Fields.nmber", "no field"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Fields", "number": 1.5}]}]})", {"Fields.number", "expected an integer", "1.5"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Fields", "ratio": "x"}]}]})", {"Fields.ratio", "expected a number"}},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Fields", "other": "Gone"}]}]}]})", {"object \"A/B\"", "Fields.other", "no object at path \"Gone\""}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Fields", "spy": "A"}]}]})", {"Fields.spy", "has no component"}},
        {R"({"objects": [{"name": "A", "layer": "Lava"}]})", {"field \"layer\"", "unknown layer \"Lava\""}},
        {R"({"objects": [{"name": "A", "tag": "Ghosts"}]})", {"unknown tag \"Ghosts\""}},
        {R"({"objects": [{"name": "A", "positon": [0, 0]}]})", {"field \"positon\"", "unknown key"}},
        {R"({"objects": [{"name": "A", "position": [0]}]})", {"field \"position\"", "[x, y]"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Fields", "tint": "red"}]}]})", {"Fields.tint", "colour"}},
        {R"({"objects": [{"components": []}]})", {"field \"name\"", "expected a name"}},
        {R"({"objects": [{"prefab": "NoSuchPrefab"}]})", {"no resource \"NoSuchPrefab\""}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Fields", "values": [1, "two"]}]}]})", {"Fields.values", "an integer"}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Spy", "enabled": 1}]}]})", {"Spy.enabled", "true or false"}},
        {R"({"objects": )", {"bad.scene.json", "not valid JSON"}},
        {R"([])", {"bad.scene.json", "not a JSON object"}},
        {R"({"things": []})", {"expected a list \"objects\""}},
        {R"({"objects": [{"name": "A", "components": [{"type": "Spy"}, {"type": "PointerBindings",
            "pointerClick": [{"target": "A", "component": "Spy", "operation": "Pong"}]}]}]})",
         {"PointerBindings.pointerClick", "\"A\" has no Spy with an operation \"Pong\""}},
    };
    for (const Case& c : cases) {
        std::string error = buildError(c.json);
        // The file name is required in every message, including those for faults inside a
        // component, which is why it is checked here and not listed in each row.
        EXPECT_NE(error.find("bad.scene.json"), std::string::npos) << error;
        for (const std::string& m : c.mentions) EXPECT_NE(error.find(m), std::string::npos) << "missing <" << m << "> in: " << error;
    }
}

TEST_F(SceneFiles, ARefusedFileLeavesNothingBehind) {
    // The call log is reached through free functions and not held by the fixture, so it is emptied
    // first to keep earlier entries out of the check below.
    vktest::clearCalls();
    // The valid object comes first on purpose: a builder that created objects as it read them
    // would have left "Early" behind, awake, when it reached the unknown type in "Late".
    buildError(R"({"objects": [{"name": "Early", "components": [{"type": "Spy"}]},
                              {"name": "Late", "components": [{"type": "Nope"}]}]})");
    EXPECT_EQ(engine.world().objectCount(), 0u);
    EXPECT_TRUE(vktest::calls().empty());  // nothing was awoken
    // A frame is run after the refusal to show that the world can still be stepped.
    frames(1);
}

TEST_F(SceneFiles, DestroyedReferencesReadAsMissing) {
    build(R"({"objects": [{"name": "T"}, {"name": "H", "components": [{"type": "Fields", "other": "T"}]}]})");
    auto* f = vk::GameObject::find("H")->getComponent<Fields>();
    // Destruction is deferred, so the reference still tests true in this frame. Once the frame
    // ends it reads as false and get() returns nullptr, not a stale pointer. f itself stays valid
    // because it belongs to "H", which is not destroyed.
    vk::destroy(vk::GameObject::find("T"));
    EXPECT_TRUE(f->other);  // still there until the end of the frame
    frames(1);
    EXPECT_FALSE(f->other);
    EXPECT_EQ(f->other.get(), nullptr);
}

}  // namespace
