// Reading action maps from their JSON description: the game's map, lookups, masks and faults.
#include <gtest/gtest.h>

#include <cctype>
#include <functional>

#include <nlohmann/json.hpp>

#include "engine/input/InputSystem.h"
#include "tests/engine/InputTestSupport.h"

namespace vk {
namespace {

using testing::ActionRecorder;

TEST(InputActionAsset, ReadsTheGameplayMap) {
    auto result = InputActionAsset::fromJson(testing::gameplayJson(), "gameplay.inputactions.json");
    ASSERT_TRUE(result) << result.error;
    const InputActionAsset& asset = *result.asset;
    EXPECT_EQ(asset.name(), "PlayerInputAction");
    ASSERT_EQ(asset.maps().size(), 1u);
    const InputActionMap& map = *asset.maps()[0];
    EXPECT_EQ(map.name(), "Gameplay");

    // Rows stand in the order of the description, since they are compared with the map's actions
    // by index.
    struct ActionRow {
        const char* name;
        InputActionType type;
        InputControlType expected;
        bool initialStateCheck;
        std::size_t bindings;
    };
    const ActionRow rows[] = {
        {"Move", InputActionType::Value, InputControlType::Vector2, true, 15},
        {"Interact", InputActionType::Button, InputControlType::Button, false, 2},
        {"Attack", InputActionType::Button, InputControlType::Button, false, 2},
        {"Pause", InputActionType::Button, InputControlType::Button, false, 2},
        {"Run", InputActionType::Button, InputControlType::Button, false, 2},
    };
    // An assertion rather than an expectation: with a different count the loop below could index
    // past the end.
    ASSERT_EQ(map.actions().size(), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i) {
        const InputAction& a = *map.actions()[i];
        EXPECT_EQ(a.name(), rows[i].name);
        EXPECT_EQ(a.type(), rows[i].type) << a.name();
        EXPECT_EQ(a.expectedControlType(), rows[i].expected) << a.name();
        EXPECT_EQ(a.initialStateCheck(), rows[i].initialStateCheck) << a.name();
        EXPECT_EQ(a.bindings().size(), rows[i].bindings) << a.name();
        // Reading a description enables nothing; actions stay off until enable is called.
        EXPECT_FALSE(a.enabled());
    }

    // Move's 15 bindings plus two for each of the four buttons.
    ASSERT_EQ(map.bindings().size(), 23u);
    const char* partNames[] = {"up", "down", "left", "right"};
    // Each composite is a head followed by its four parts, so heads stand five apart: head 5 owns
    // bindings 6 to 9. Three such groups make up Move's 15 bindings.
    for (std::size_t head : {0u, 5u, 10u}) {
        EXPECT_TRUE(map.bindings()[head].isComposite) << head;
        EXPECT_EQ(map.bindings()[head].path, "2DVector");
        for (std::size_t p = 0; p < 4; ++p) {
            const InputBinding& part = map.bindings()[head + 1 + p];
            EXPECT_TRUE(part.isPartOfComposite) << head + 1 + p;
            EXPECT_EQ(part.name, partNames[p]);
        }
    }
    EXPECT_EQ(map.bindings()[0].name, "Arrow");
    EXPECT_EQ(map.bindings()[12].path, "<Gamepad>/dpad/down");
    EXPECT_EQ(map.bindings()[22].path, "<Keyboard>/shift");
    EXPECT_EQ(map.bindings()[22].groups, "Keyboard");

    ASSERT_EQ(asset.controlSchemes().size(), 2u);
    // findControlScheme returns an index into controlSchemes, or -1 for a name that is not there,
    // as the check for "Touch" shows.
    const InputControlScheme& pad = asset.controlSchemes()[asset.findControlScheme("XBoxGameplay")];
    EXPECT_EQ(asset.findControlScheme("Keyboard"), 0);
    EXPECT_EQ(pad.bindingGroup, "XBoxGameplay");
    ASSERT_EQ(pad.devices.size(), 1u);
    EXPECT_EQ(pad.devices[0].devicePath, "<Gamepad>");
    EXPECT_FALSE(pad.devices[0].isOptional);
    EXPECT_EQ(asset.findControlScheme("Touch"), -1);
}

TEST(InputActionAsset, FindsActionsByNameMapPathOrIdAndBindingsByMask) {
    auto asset = testing::loadGameplay();
    ASSERT_NE(asset, nullptr);
    InputAction* attack = asset->findAction("Attack");
    ASSERT_NE(attack, nullptr);
    // Names match whatever their case, and an id is accepted with or without braces.
    EXPECT_EQ(asset->findAction("gameplay/attack"), attack);
    EXPECT_EQ(asset->findAction(attack->id()), attack);
    EXPECT_EQ(asset->findAction("{" + attack->id() + "}"), attack);
    EXPECT_EQ(asset->findAction("Jump"), nullptr);
    // The map part has to match as well; the lookup does not fall back to the action name alone.
    EXPECT_EQ(asset->findAction("Menu/Attack"), nullptr);
    EXPECT_TRUE(asset->contains(*attack));

    // A binding serves as the search mask: fields left unset do not restrict the search, so this
    // one matches on path alone.
    InputBinding byPath;
    byPath.path = "<Keyboard>/shift";
    auto shift = asset->findBinding(byPath);
    EXPECT_EQ(shift.action, asset->findAction("Run"));
    // The index counts within the action's own bindings, not the map's: this is binding 22 of the
    // map but the second of Run, hence 1.
    EXPECT_EQ(shift.index, 1);

    // With two fields set both must match: the group picks the second of Attack's two bindings.
    InputBinding byGroup;
    byGroup.groups = "XBoxGameplay";
    byGroup.action = "Attack";
    auto west = asset->findBinding(byGroup);
    EXPECT_EQ(west.action, attack);
    EXPECT_EQ(west.index, 1);

    byPath.path = "<Keyboard>/q";
    EXPECT_EQ(asset->findBinding(byPath).action, nullptr);
    EXPECT_EQ(asset->findBinding(byPath).index, -1);
}

TEST(InputActionAsset, BindingMaskAndDeviceListNarrowWhatDrivesActions) {
    InputSystem input;
    input.connectGamepad(4);
    auto asset = testing::loadGameplay();
    ASSERT_NE(asset, nullptr);
    asset->enable();
    ActionRecorder interact(*asset->findAction("Interact"));
    // Input is read after the press and again after the release, so each is handled in its own
    // step. A failed ASSERT leaves only the lambda, not the test.
    auto tap = [&](const char* path) {
        ASSERT_TRUE(input.press(path));
        input.readInput();
        ASSERT_TRUE(input.release(path));
        input.readInput();
    };

    InputBinding keyboardOnly;
    keyboardOnly.groups = "Keyboard";
    asset->setBindingMask(keyboardOnly);
    tap("<Gamepad>/buttonSouth");
    // phases() hands out what was recorded since it was last asked, so each check covers just the
    // tap before it.
    EXPECT_EQ(interact.phases(), "");
    tap("<Keyboard>/e");
    EXPECT_EQ(interact.phases(), "started performed canceled");

    // The mask has to go before the device list is tried: with keyboard bindings only and the
    // gamepad as the only device, neither tap could drive the action.
    asset->setBindingMask(std::nullopt);
    // The id is the one given to connectGamepad above. The keyboard is not listed, so its key no
    // longer reaches the action.
    asset->setDevices(std::vector<InputDeviceRef>{{DeviceKind::Gamepad, 4}});
    tap("<Keyboard>/e");
    EXPECT_EQ(interact.phases(), "");
    tap("<Gamepad>/buttonSouth");
    EXPECT_EQ(interact.phases(), "started performed canceled");
}

/// A fault put into the game's description, and what the message must name.
struct Fault {
    // Also becomes the test's name, so it must be unique among the rows and hold only letters,
    // digits and spaces.
    const char* what;
    // Changes the parsed description in place, before it is turned back into text.
    std::function<void(nlohmann::json&)> inject;
    // Each piece must occur somewhere in the message; their order is not checked.
    std::vector<const char*> mentions;
};

// GoogleTest finds this overload through Fault's namespace and prints the row's name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const Fault& f, std::ostream* out) { *out << f.what; }

class InputActionFaults : public ::testing::TestWithParam<Fault> {};

// Every row starts from a freshly parsed copy of the game's description, so rows do not affect
// each other and a refusal comes from the injected change.
TEST_P(InputActionFaults, AreRefusedWithAMessageNamingThem) {
    const Fault& f = GetParam();
    // With exceptions off, bad text gives a discarded value, which is not an object and stops the
    // test at the next check.
    nlohmann::json description = nlohmann::json::parse(testing::gameplayJson(), nullptr, false);
    ASSERT_TRUE(description.is_object());
    f.inject(description);

    auto result = InputActionAsset::fromJson(description.dump(), "gameplay.inputactions.json");
    EXPECT_FALSE(result) << f.what;
    EXPECT_EQ(result.asset, nullptr);
    // rfind from position 0 can match only at the start, so the message must open with the source
    // name passed to fromJson.
    EXPECT_EQ(result.error.rfind("gameplay.inputactions.json: ", 0), 0u) << result.error;
    for (const char* m : f.mentions) EXPECT_NE(result.error.find(m), std::string::npos) << result.error;
}

using nlohmann::json;
// Returns a reference into the description, so assigning through it edits the document. The index
// is the one messages quote: binding(j, 17) is reported as "bindings[17]".
json& binding(json& j, int i) { return j["maps"][0]["bindings"][i]; }
// Indices follow the map's order: 0 is Move, 1 Interact, 4 Run.
json& action(json& j, int i) { return j["maps"][0]["actions"][i]; }

INSTANTIATE_TEST_SUITE_P(
    Input, InputActionFaults,
    ::testing::Values(
        Fault{"unknown action", [](json& j) { binding(j, 17)["action"] = "Atack"; },
              {"map 'Gameplay'", "bindings[17]", "field 'action'", "unknown action 'Atack'"}},
        Fault{"unknown control", [](json& j) { binding(j, 16)["path"] = "<Gamepad>/buttonSoth"; },
              {"bindings[16]", "field 'path'", "unknown control '<Gamepad>/buttonSoth'"}},
        Fault{"unknown layout", [](json& j) { binding(j, 1)["path"] = "<Joystick>/up"; },
              {"bindings[1]", "unknown control '<Joystick>/up'"}},
        Fault{"unknown composite", [](json& j) { binding(j, 5)["path"] = "3DVector"; },
              {"bindings[5]", "field 'path'", "unknown composite '3DVector'"}},
        Fault{"unknown part", [](json& j) { binding(j, 7)["name"] = "forward"; },
              {"bindings[7]", "field 'name'", "'forward'"}},
        Fault{"part without composite",
              [](json& j) {
                  // Binding 0 is normally a composite's head. Turned into a part, it has nothing
                  // before it that could own it.
                  binding(j, 0)["isComposite"] = false;
                  binding(j, 0)["isPartOfComposite"] = true;
              },
              {"bindings[0]", "no composite comes before"}},
        Fault{"field of the wrong type", [](json& j) { binding(j, 10)["isComposite"] = "yes"; },
              {"bindings[10]", "'isComposite'", "true or false"}},
        Fault{"unknown action type", [](json& j) { action(j, 1)["type"] = "Toggle"; },
              {"action 'Interact'", "field 'type'", "unknown action type 'Toggle'"}},
        Fault{"unknown control type", [](json& j) { action(j, 0)["expectedControlType"] = "Quaternion"; },
              {"action 'Move'", "'Quaternion'"}},
        Fault{"interaction", [](json& j) { binding(j, 21)["interactions"] = "hold"; },
              {"bindings[21]", "'hold' is not supported"}},
        Fault{"two actions of one name", [](json& j) { action(j, 4)["name"] = "Move"; },
              {"action 'Move'", "another action has this name"}},
        Fault{"unknown device", [](json& j) { j["controlSchemes"][1]["devices"][0]["devicePath"] = "<Wheel>"; },
              {"control scheme 'XBoxGameplay'", "devices[0]", "unknown device '<Wheel>'"}},
        Fault{"no maps", [](json& j) { j.erase("maps"); }, {"'maps'", "expected an array"}}),
    [](const ::testing::TestParamInfo<Fault>& row) {
        // "unknown action" names the case UnknownAction.
        std::string name;
        // Starts true so that the first letter is raised too. Spaces are dropped because
        // GoogleTest does not allow them in test names.
        bool upper = true;
        for (char c : std::string_view(row.param.what)) {
            if (c == ' ') {
                upper = true;
                continue;
            }
            // toupper is undefined for negative values other than EOF, and plain char may be
            // signed, hence the cast to unsigned char first.
            name += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
            upper = false;
        }
        return name;
    });

TEST(InputActionAsset, TextThatIsNotJsonIsRefused) {
    // Kept in a local because the halved view below points into it.
    std::string text = testing::gameplayJson();
    // Empty text, and a description cut in half so that its outer object is never closed.
    for (std::string_view bad : {std::string_view{}, std::string_view(text).substr(0, text.size() / 2)}) {
        auto result = InputActionAsset::fromJson(bad, "gameplay.inputactions.json");
        EXPECT_FALSE(result);
        // Compared whole, unlike the messages above: the text carries no position or parser
        // detail.
        EXPECT_EQ(result.error, "gameplay.inputactions.json: not valid JSON");
    }
}

}  // namespace
}  // namespace vk
