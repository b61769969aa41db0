// Animator controller files: what a good file turns into, every kind of fault refused with its
// place, and every controller of the content folder loading.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AnimTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/assets/SceneFile.h"

namespace {

using vk::ConditionKind;
using vk::ParameterType;

// Checks animator controller files from both sides: one good text is parsed and its result
// examined field by field, and a table of bad texts must each be refused with a message that names
// the place of the fault. The small text builders between the two tests nest inside one another,
// each swapping one piece of a valid file, so that a case shows little but its fault. The last two
// tests leave the plain text route: one goes through the scene builder, the other loads by name
// from the content roots.
class AnimControllerFile : public vktest::AnimFixture {};

// The text is laid out so that a lazy loader would fail: the default state is the second one, the
// events are out of frame order, the pattern runs backwards, and the transitions are not listed in
// the order of their source states.
TEST_F(AnimControllerFile, GoodFileGivesParametersClipsEventsAndTransitions) {
    auto c = parse(R"({
      "parameters": [{"name": "Move", "type": "bool", "default": true}, {"name": "Hit", "type": "trigger"},
                     {"name": "Speed", "type": "float", "default": 1.5}, {"name": "Level", "type": "int", "default": 2}],
      "defaultState": "walk",
      "states": [
        {"name": "idle", "loop": false, "frames": [{"sprite": "animtest/f0", "duration": 0.25}, {"sprite": null, "duration": 0.5}]},
        {"name": "walk", "loop": true, "sheet": "animtest", "pattern": "f{3..1}", "fps": 4,
         "events": [{"frame": 2, "call": "Land"}, {"frame": 0, "call": "Step"}, {"frame": 2, "call": "Step"}]}
      ],
      "transitions": [
        {"from": "walk", "to": "idle", "conditions": [{"param": "Move", "is": false}, {"param": "Speed", "less": 0.5},
                                                      {"param": "Level", "notEqual": 3}]},
        {"from": "any", "to": "walk", "conditions": [{"param": "Hit"}], "canTransitionToSelf": true},
        {"from": "idle", "to": "walk", "hasExitTime": true, "exitTime": 1.0}
      ]})");
    ASSERT_TRUE(c);
    // States are referred to by their index in file order, so "walk", listed second, is 1. A
    // default left at zero would point to "idle" and be caught here.
    EXPECT_EQ(c->defaultState, 1);
    ASSERT_EQ(c->parameters.size(), 4u);
    // Defaults of each type are held as numbers, so the bool's true reads as 1, beside 1.5 for the
    // float and 2 for the int.
    EXPECT_EQ(c->parameters[0].defaultValue, 1);
    EXPECT_EQ(c->parameters[1].type, ParameterType::Trigger);
    EXPECT_EQ(c->parameters[2].defaultValue, 1.5);
    EXPECT_EQ(c->parameters[3].defaultValue, 2);

    const vk::AnimatorState& idle = c->states[0];
    EXPECT_FALSE(idle.loop);
    ASSERT_EQ(idle.frames.size(), 2u);
    EXPECT_EQ(idle.frames[0].sprite->name, "animtest/f0");
    EXPECT_FALSE(idle.frames[1].sprite);  // null keeps the renderer's sprite
    // A frame's start is the sum of the durations before it: the second begins at 0.25, and the
    // clip's length is 0.25 + 0.5 = 0.75. A frame without a sprite still takes up its time.
    EXPECT_DOUBLE_EQ(idle.frames[1].start, 0.25);
    EXPECT_DOUBLE_EQ(idle.length, 0.75);

    const vk::AnimatorState& walk = c->states[1];
    EXPECT_TRUE(walk.loop);
    ASSERT_EQ(walk.frames.size(), 3u);  // the range counts down
    EXPECT_EQ(walk.frames[0].sprite->name, "animtest/f3");
    EXPECT_EQ(walk.frames[2].sprite->name, "animtest/f1");
    // With the shorthand form the duration comes from the rate: 4 frames a second gives 1 / 4 =
    // 0.25 seconds for each frame.
    EXPECT_DOUBLE_EQ(walk.frames[1].duration, 0.25);
    ASSERT_EQ(walk.events.size(), 3u);  // by frame, file order kept within a frame
    // The file lists Land at frame 2, Step at 0, Step at 2. Ordering by frame gives Step (0), Land
    // (2), Step (2); an ordering that did not keep equal frames stable could swap the last two,
    // and the calls would come in the wrong order.
    EXPECT_EQ(walk.events[0].operation, "Step");
    EXPECT_EQ(walk.events[1].operation, "Land");
    EXPECT_EQ(walk.events[2].operation, "Step");

    // A transition is stored with the state it leaves, not in one shared list, so "walk" holds
    // just the one whose "from" names it. The size is asserted first because the next line indexes
    // the list.
    ASSERT_EQ(walk.transitions.size(), 1u);
    const vk::AnimatorTransition& stop = walk.transitions[0];
    EXPECT_EQ(stop.to, 0);
    // With no exit time in the file the field must test as false, which keeps "not given" apart
    // from the 1.0 checked further down.
    EXPECT_FALSE(stop.exitTime);
    ASSERT_EQ(stop.conditions.size(), 3u);
    // A bool condition carries its wanted value in the kind itself: "is": false becomes IsFalse,
    // with no threshold to compare.
    EXPECT_EQ(stop.conditions[0].kind, ConditionKind::IsFalse);
    EXPECT_EQ(stop.conditions[1].kind, ConditionKind::Less);
    EXPECT_EQ(stop.conditions[1].threshold, 0.5);
    EXPECT_EQ(stop.conditions[2].kind, ConditionKind::NotEqual);
    // This 3 is the index of "Level" among the parameters, the fourth in the file. It happens to
    // equal the number the condition compares with, which is the threshold and is not checked
    // here.
    EXPECT_EQ(stop.conditions[2].parameter, 3);

    // Transitions from "any" belong to no state, so they have a list of their own and must not
    // turn up in the counts for "walk" or "idle".
    ASSERT_EQ(c->anyStateTransitions.size(), 1u);
    // A condition that gives only "param" is complete for a trigger, and becomes TriggerSet.
    EXPECT_EQ(c->anyStateTransitions[0].conditions[0].kind, ConditionKind::TriggerSet);
    EXPECT_TRUE(c->anyStateTransitions[0].canTransitionToSelf);
    ASSERT_EQ(idle.transitions.size(), 1u);
    // The exit time is a fraction of the clip, so 1.0 means the end of the 0.75 second clip. It
    // also makes the empty condition list legal: a transition with neither is refused, as a case
    // in the table below shows.
    EXPECT_EQ(idle.transitions[0].exitTime, 1.0);
    EXPECT_TRUE(idle.transitions[0].conditions.empty());
}

/// A controller text around the given pieces; the defaults make a valid file.
std::string controllerText(const std::string& states, const std::string& transitions = "[]",
                           const std::string& parameters = R"([{"name": "Move", "type": "bool"}, {"name": "Hit", "type": "trigger"},
                               {"name": "Speed", "type": "float"}, {"name": "Level", "type": "int"}])",
                           const std::string& defaultState = R"("a")") {
    // The pieces are pasted in as raw JSON with no quoting added, so each must be a complete
    // value. That is why the default state is passed as "a" with its quotes inside the string.
    return R"({"parameters": )" + parameters + R"(, "defaultState": )" + defaultState + R"(, "states": )" + states +
           R"(, "transitions": )" + transitions + "}";
}

// Two valid states, so that a transition from "a" to "b" has both its ends. One uses the frame
// list and the other the shorthand, and "a" matches the default state of controllerText.
const std::string kStates = R"([{"name": "a", "loop": true, "frames": [{"sprite": "animtest/f0", "duration": 0.1},
                                                                        {"sprite": "animtest/f1", "duration": 0.1}]},
                                 {"name": "b", "loop": false, "sheet": "animtest", "pattern": "f{2..3}", "fps": 10}])";

// A fragment, not a whole object: it has no braces and no comma at either end, so the text around
// it must supply them. A pattern without braces names a single frame.
const std::string kOneFrame = R"("sheet": "animtest", "pattern": "f0", "fps": 1)";

// The transition is the only one in its list, which is why the expected messages call it
// "transition 0".
std::string withTransition(const std::string& transition) { return controllerText(kStates, "[" + transition + "]"); }
/// A transition from "a" to "b" on the one condition.
std::string withCondition(const std::string& condition) {
    // The condition stands alone in its list, so its faults are reported under conditions[0].
    return withTransition(R"({"from": "a", "to": "b", "conditions": [)" + condition + "]}");
}
// The default state stays "a", so a state with another name leaves the default pointing at
// nothing. The case of the state called "any" has this second fault, and needs the reserved name
// to be reported nevertheless.
std::string withState(const std::string& state) { return controllerText("[" + state + "]"); }
/// The only state, "a", with the given members besides its name.
std::string stateA(const std::string& members) { return withState(R"({"name": "a", )" + members + "}"); }
// The transition list is empty so that replacing the parameters cannot also break a condition that
// names one of them.
std::string withParameters(const std::string& parameters) { return controllerText(kStates, "[]", parameters); }

TEST_F(AnimControllerFile, FaultsAreRefusedNamingFileStateOrTransitionAndField) {
    struct Case {
        const char* what;
        std::string text;
        std::vector<std::string> message;  // parts the message must hold
    };
    // Some texts hold more than one fault, and the expected part fixes which must be reported:
    // "transition" as an unknown key although the state list is empty, "durration" although the
    // duration is then missing, and "give either" although the frame list is empty. Ranges are
    // traced too: f{0..1} makes two frames, so an event at frame 2 is outside 0..1, and f{6..9} is
    // refused at f8, the first frame the sheet lacks, not at f9.
    const std::vector<Case> cases = {
        {"not JSON", "{\"states\": [", {"bad.anim.json: not valid JSON"}},
        {"misspelt top-level key", R"({"states": [], "transition": []})", {"bad.anim.json: transition: unknown key"}},
        {"no states", R"({"defaultState": "a"})", {"bad.anim.json: states: missing"}},
        {"empty states", controllerText("[]"), {"states: expected a list of at least one state"}},
        {"no default state", R"({"states": [{"name": "a", "loop": true, "sheet": "animtest", "pattern": "f0", "fps": 1}]})",
         {"bad.anim.json: defaultState: missing"}},
        {"unknown default state", controllerText(kStates, "[]", "[]", R"("nope")"), {"defaultState: no state \"nope\""}},

        {"parameter type", withParameters(R"([{"name": "Move", "type": "boolean"}])"),
         {"parameter \"Move\": type: expected \"bool\", \"trigger\", \"float\" or \"int\", got string \"boolean\""}},
        {"parameter twice", withParameters(R"([{"name": "Move", "type": "bool"}, {"name": "Move", "type": "trigger"}])"),
         {"parameter \"Move\": name: a second parameter"}},
        {"parameter without name", withParameters(R"([{"type": "bool"}])"), {"parameter 0: name: missing"}},
        {"trigger with a default", withParameters(R"([{"name": "Hit", "type": "trigger", "default": true}])"),
         {"parameter \"Hit\": default: a trigger has no default"}},
        {"bool default of another type", withParameters(R"([{"name": "Move", "type": "bool", "default": 1}])"),
         {"parameter \"Move\": default: expected true or false, got number 1"}},
        {"int default with a fraction", withParameters(R"([{"name": "Level", "type": "int", "default": 1.5}])"),
         {"parameter \"Level\": default: expected an integer"}},

        {"state without name", controllerText("[{\"name\": \"a\", \"loop\": true, " + kOneFrame + "}, {\"loop\": true}]"),
         {"state 1: name: missing"}},
        {"state twice", controllerText("[{\"name\": \"a\", \"loop\": true, " + kOneFrame + "}, {\"name\": \"a\", \"loop\": true, " +
                                       kOneFrame + "}]"),
         {"state \"a\": name: a second state"}},
        {"state called any", withState("{\"name\": \"any\", \"loop\": true, " + kOneFrame + "}"),
         {"state \"any\": name: \"any\" is reserved"}},
        {"loop not given", stateA(kOneFrame), {"state \"a\": loop: missing"}},
        {"loop not a bool", stateA(R"("loop": "yes", )" + kOneFrame), {"state \"a\": loop: expected true or false"}},
        {"misspelt state key", stateA(R"("loop": true, "event": [], )" + kOneFrame), {"state \"a\": event: unknown key"}},
        {"both clip forms", stateA(R"("loop": true, "sheet": "animtest", "frames": [])"), {"state \"a\": frames: give either"}},
        {"no clip", stateA(R"("loop": true)"), {"state \"a\": frames: missing"}},
        {"empty frame list", stateA(R"("loop": true, "frames": [])"),
         {"state \"a\": frames: expected a list of at least one frame"}},
        {"zero duration",
         stateA(R"("loop": true, "frames": [{"sprite": "animtest/f0", "duration": 0.1},
                                            {"sprite": "animtest/f1", "duration": 0}])"),
         {"state \"a\": frames[1].duration: expected seconds above 0, got number 0"}},
        {"frame without sprite key", stateA(R"("loop": true, "frames": [{"duration": 0.1}])"),
         {"state \"a\": frames[0].sprite: missing"}},
        {"misspelt frame key", stateA(R"("loop": true, "frames": [{"sprite": "animtest/f0", "durration": 0.1}])"),
         {"state \"a\": frames[0].durration: unknown key"}},
        {"frame the sheet lacks", stateA(R"("loop": true, "frames": [{"sprite": "animtest/f9", "duration": 0.1}])"),
         {"state \"a\": frames[0].sprite: sprite \"animtest/f9\": ", "has no frame \"f9\""}},
        {"sheet that does not exist", stateA(R"("loop": true, "frames": [{"sprite": "nosheet/x", "duration": 0.1}])"),
         {"state \"a\": frames[0].sprite: sprite \"nosheet/x\": no resource"}},
        {"pattern without a range", stateA(R"("loop": true, "sheet": "animtest", "pattern": "f{0-3}", "fps": 8)"),
         {"state \"a\": pattern: expected a frame name with one range"}},
        {"pattern past the sheet", stateA(R"("loop": true, "sheet": "animtest", "pattern": "f{6..9}", "fps": 8)"),
         {"state \"a\": pattern: sprite \"animtest/f8\""}},
        {"zero frame rate", stateA(R"("loop": true, "sheet": "animtest", "pattern": "f0", "fps": 0)"),
         {"state \"a\": fps: expected frames a second above 0"}},
        {"shorthand without sheet", stateA(R"("loop": true, "pattern": "f0", "fps": 8)"), {"state \"a\": sheet: missing"}},
        {"event past the last frame",
         stateA(R"("loop": true, "sheet": "animtest", "pattern": "f{0..1}", "fps": 8, "events": [{"frame": 2, "call": "Step"}])"),
         {"state \"a\": events[0].frame: expected a frame index 0..1, got number 2"}},
        {"event without operation", stateA(R"("loop": true, "events": [{"frame": 0}], )" + kOneFrame),
         {"state \"a\": events[0].call: missing"}},

        {"transition from no state", withTransition(R"({"from": "x", "to": "a", "exitTime": 1})"),
         {"transition 0 (\"x\" -> \"a\"): from: no state \"x\""}},
        {"transition to no state", withTransition(R"({"from": "a", "to": "y", "exitTime": 1})"),
         {"transition 0 (\"a\" -> \"y\"): to: no state \"y\""}},
        {"transition that would fire every frame", withTransition(R"({"from": "a", "to": "b"})"),
         {"(\"a\" -> \"b\"): conditions: a transition needs conditions or an exit time"}},
        {"condition on no parameter", withCondition(R"({"param": "Jump"})"), {"conditions[0].param: no parameter \"Jump\""}},
        {"bool condition without a value", withCondition(R"({"param": "Move"})"),
         {"conditions[0]: a bool condition holds \"param\" and \"is\""}},
        {"trigger condition with a value", withCondition(R"({"param": "Hit", "is": true})"),
         {"conditions[0]: a trigger condition holds only \"param\""}},
        {"float compared for equality", withCondition(R"({"param": "Speed", "equals": 1})"),
         {"conditions[0].equals: a float parameter compares with \"greater\" or \"less\""}},
        {"int compared with a fraction", withCondition(R"({"param": "Level", "greater": 0.5})"),
         {"conditions[0].greater: expected an integer"}},
        {"misspelt condition key", withCondition(R"({"param": "Move", "value": true})"), {"conditions[0].value: unknown key"}},
        {"negative exit time", withTransition(R"({"from": "a", "to": "b", "exitTime": -0.5})"),
         {"(\"a\" -> \"b\"): exitTime: expected a fraction of the clip, 0 or more"}},
        {"exit time asked for but not given",
         withTransition(R"({"from": "a", "to": "b", "hasExitTime": true, "conditions": [{"param": "Hit"}]})"),
         {"exitTime: missing (hasExitTime is true)"}},
        {"exit time given but switched off", withTransition(R"({"from": "a", "to": "b", "hasExitTime": false, "exitTime": 1})"),
         {"exitTime: given while hasExitTime is false"}},
        {"self-transition flag on a state's transition",
         withTransition(R"({"from": "a", "to": "b", "exitTime": 1, "canTransitionToSelf": true})"),
         {"canTransitionToSelf: applies only to transitions from \"any\""}},
    };
    for (const Case& c : cases) {
        // Adds the case's label to failures in this pass of the loop; without it the table's
        // shared check would not say which row failed.
        SCOPED_TRACE(c.what);
        std::string error = refusal(c.text);
        // Parts are searched for separately, so wording between them may change and their order is
        // not checked. EXPECT rather than ASSERT lets the remaining parts and cases run after a
        // mismatch.
        for (const std::string& part : c.message) EXPECT_NE(error.find(part), std::string::npos) << error;
    }
}

TEST_F(AnimControllerFile, SceneRefusesAnAnimatorWhoseControllerIsBad) {
    // The state lacks "loop" and is otherwise valid. The scene below refers to the file as
    // "broken", without the folder or the ".anim.json" ending.
    writeContent("animators/broken.anim.json", withState(R"({"name": "a", "sheet": "animtest", "pattern": "f0", "fps": 1})"));
    std::string error;
    EXPECT_FALSE(vk::SceneFile::build(R"({"objects": [{"name": "hero", "components": [{"type": "Animator", "controller": "broken"}]}]})",
                                      "test.scene.json", error));
    // The message must lead from the outside in: scene file, object, field, then the controller's
    // own complaint. Losing any of these would leave the reader to search for the culprit.
    for (const char* part : {"test.scene.json", "hero", "controller", "broken.anim.json: state \"a\": loop: missing"})
        EXPECT_NE(error.find(part), std::string::npos) << error;

    // The same string is used again, but a message left over from the first build could not pass
    // the next check, since it does not speak of "absent".
    EXPECT_FALSE(vk::SceneFile::build(R"({"objects": [{"name": "hero", "components": [{"type": "Animator", "controller": "absent"}]}]})",
                                      "test.scene.json", error));
    EXPECT_NE(error.find("no resource \"absent\" in content folder \"animators\""), std::string::npos) << error;
}

TEST_F(AnimControllerFile, EveryControllerInTheContentFolderLoads) {
    int found = 0;
    for (const std::filesystem::path& root : contentRoots_) {
        // With an error code the iterator of a root that has no "animators" folder is simply at
        // its end, so that root is skipped; the form without one would throw.
        std::error_code ec;
        for (const auto& entry : std::filesystem::directory_iterator(root / "animators", ec)) {
            std::string file = entry.path().filename().string();
            if (!file.ends_with(".anim.json")) continue;
            // Cuts the whole double ending, so "hero.anim.json" gives "hero". Taking the path's
            // stem would remove only ".json" and leave "hero.anim", which is not the name load
            // expects.
            std::string name = file.substr(0, file.size() - std::string(".anim.json").size());
            std::string error;
            // Load receives the name and not the root, so a name present in two roots is asked for
            // twice and counted twice. A failure does not stop the loop, and every bad controller
            // is reported in one run.
            EXPECT_TRUE(vk::Resources::load<vk::AnimatorController>(name, &error)) << error;
            ++found;
        }
    }
    // Without this the test would pass having checked nothing if the roots were wrong or the
    // folder were empty.
    EXPECT_GT(found, 0) << "no controller files in the content folder";
}

}  // namespace
