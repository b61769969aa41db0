// The player's own controls: the changeable slots as the shipped map holds them, binding a
// control (a live wrapper follows at once), a control taken from another slot swaps, reset, the
// command line's changes for one run only, and the stored changes surviving a restart.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputSystem.h"
#include "game/GameModule.h"
#include "game/options/ControlBindings.h"
#include "game/options/GameOptions.h"
#include "game/options/OptionsFile.h"
#include "game/player/PlayerInputAction.h"
#include "support/EngineFixture.h"

namespace {

using Row = ControlBindings::Row;
using Device = ControlBindings::Device;

// A missing slot is recorded as a failure and the test then goes on with slot 0, so later failures
// in the same test may only be its consequence. ASSERT_TRUE cannot be used because the function
// returns a value.
std::size_t slot(Row row, Device device, int index) {
    std::optional<std::size_t> s = ControlBindings::find(row, device, index);
    EXPECT_TRUE(s) << "no slot";
    return s.value_or(0);
}

class Bindings : public ::testing::Test {
protected:
    // The bindings are static state, so each test starts by clearing whatever an earlier one left.
    // The members are built before this body runs, so input already exists when the resets happen.
    Bindings() {
        vktest::resetEngineStatics();
        game::resetStatics();
    }
    // Clears the game's statics again, so that changed bindings do not reach the tests that run
    // after this fixture.
    ~Bindings() override { game::resetStatics(); }
    /// One input step with a key held, then released; what Move and Interact heard.
    std::vector<std::string> pressAndRelease(const char* path) {
        // Emptied first, so the result holds only what this one key caused.
        heard.clear();
        input.press(path);
        // Press and release each need their own step: with both before a single read, the action
        // might never see the key down.
        input.readInput();
        input.release(path);
        input.readInput();
        return heard;
    }
    // The handlers capture the fixture and write to heard. The wrapper is a local of the test body
    // and so is gone before the fixture is destroyed.
    void listen(PlayerInputAction& controls) {
        auto g = controls.Gameplay();
        g.Move().performed.subscribe([this](const vk::CallbackContext& c) {
            heard.push_back("move " + std::to_string(int(c.readValue<vk::Vec2>().x)));
        });
        g.Interact().started.subscribe([this](const vk::CallbackContext&) { heard.push_back("interact"); });
        g.Pause().started.subscribe([this](const vk::CallbackContext&) { heard.push_back("pause"); });
        controls.Enable();
        // One step with nothing held, so the enabled actions start from rest before the first key.
        input.readInput();
    }

    vk::InputSystem input;
    std::vector<std::string> heard;
};

TEST_F(Bindings, EveryRowHasTwoKeyAndTwoPadSlotsAsShipped) {
    struct Case {
        Row row;
        const char* key1;
        const char* pad1;
    };
    const Case cases[] = {
        {Row::MoveLeft, "<Keyboard>/leftArrow", "<Gamepad>/leftStick/left"},
        {Row::MoveRight, "<Keyboard>/rightArrow", "<Gamepad>/leftStick/right"},
        {Row::Run, "<Keyboard>/shift", "<Gamepad>/rightTrigger"},
        {Row::Interact, "<Keyboard>/e", "<Gamepad>/buttonSouth"},
        {Row::Spray, "<Keyboard>/f", "<Gamepad>/buttonWest"},
        {Row::Pause, "<Keyboard>/p", "<Gamepad>/start"},
    };
    // Six rows, two devices and two slots for each device: 6 x 2 x 2 = 24.
    ASSERT_EQ(ControlBindings::slots().size(), 24u);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(ControlBindings::rowName(c.row)));
        EXPECT_EQ(ControlBindings::path(slot(c.row, Device::Keyboard, 0)), c.key1);
        EXPECT_EQ(ControlBindings::path(slot(c.row, Device::Gamepad, 0)), c.pad1);
    }
    EXPECT_EQ(ControlBindings::path(slot(Row::MoveLeft, Device::Gamepad, 1)), "<Gamepad>/dpad/left");
}

TEST_F(Bindings, ABoundKeyDrivesItsActionInAWrapperAlreadyMadeAndTheOldKeyNoLonger) {
    PlayerInputAction controls;
    listen(controls);
    ControlBindings::Outcome done = ControlBindings::bind(slot(Row::Interact, Device::Keyboard, 0), "<Keyboard>/q");
    EXPECT_TRUE(done.changed);
    // No other slot held Q, so there is nothing to swap with.
    EXPECT_FALSE(done.swapped);
    EXPECT_EQ(pressAndRelease("<Keyboard>/q"), (std::vector<std::string>{"interact"}));
    EXPECT_TRUE(pressAndRelease("<Keyboard>/e").empty());

    // Index 1 is the second key slot, so the left arrow in index 0 keeps working beside A and both
    // move by -1.
    ControlBindings::bind(slot(Row::MoveLeft, Device::Keyboard, 1), "<Keyboard>/a");
    EXPECT_EQ(pressAndRelease("<Keyboard>/a"), (std::vector<std::string>{"move -1"}));
    EXPECT_EQ(pressAndRelease("<Keyboard>/leftArrow"), (std::vector<std::string>{"move -1"})) << "slot 1 kept";

    PlayerInputAction later;  // a wrapper made afterwards (the next floor) starts with the changes
    // Reads the path from the new wrapper's own asset without pressing anything, which shows that
    // the change is kept outside the wrappers and applied when one is made.
    EXPECT_EQ(later.asset().findAction("Interact")->bindings()[0]->path, "<Keyboard>/q");
}

TEST_F(Bindings, AControlTakenFromAnotherSlotSwapsAndTheWrongDeviceIsRefused) {
    PlayerInputAction controls;
    listen(controls);
    std::size_t interact = slot(Row::Interact, Device::Keyboard, 0);
    std::size_t pause = slot(Row::Pause, Device::Keyboard, 0);
    // P belongs to Pause and Interact holds E, so the two trade places and no action is left
    // without a key. The outcome names the slot that gave up its control.
    ControlBindings::Outcome done = ControlBindings::bind(interact, "<Keyboard>/p");
    ASSERT_TRUE(done.swapped);
    EXPECT_EQ(*done.swapped, pause);
    EXPECT_EQ(ControlBindings::path(interact), "<Keyboard>/p");
    EXPECT_EQ(ControlBindings::path(pause), "<Keyboard>/e");
    EXPECT_EQ(pressAndRelease("<Keyboard>/p"), (std::vector<std::string>{"interact"}));
    EXPECT_EQ(pressAndRelease("<Keyboard>/e"), (std::vector<std::string>{"pause"}));

    const std::pair<const char*, const char*> refused[] = {
        {"<Gamepad>/buttonNorth", "not a keyboard control"},
        {"<Keyboard>/nokey", "unknown control"},
    };
    // A refused binding reports changed as false with a reason. Only part of the message is
    // compared, so its wording around that part is free.
    for (auto [path, why] : refused) {
        ControlBindings::Outcome r = ControlBindings::bind(interact, path);
        EXPECT_FALSE(r.changed) << path;
        EXPECT_NE(r.error.find(why), std::string::npos) << r.error;
    }
    EXPECT_FALSE(ControlBindings::bind(slot(Row::Run, Device::Gamepad, 0), "<Keyboard>/r").changed);

    ControlBindings::resetToDefaults();
    EXPECT_TRUE(ControlBindings::storedOverrides().empty());
    // The wrapper made at the start is still listening, so the reset must reach it just as a new
    // binding does.
    EXPECT_EQ(pressAndRelease("<Keyboard>/e"), (std::vector<std::string>{"interact"}));
    EXPECT_EQ(pressAndRelease("<Keyboard>/p"), (std::vector<std::string>{"pause"}));
}

TEST_F(Bindings, CommandLineChangesHoldForTheRunButAreNotStored) {
    struct Case {
        const char* assignment;
        const char* error;  // empty: accepted
    };
    // Nothing is reset between rows, so the accepted ones add up and are checked after the loop.
    // Slot numbers count from 1 here, so interact.key2 is the keyboard slot with index 1. The
    // refused captions=maybe comes after captions=on and must leave it on.
    const Case cases[] = {
        {"captions=on", ""},
        {"run-timer=off", ""},
        {"interact.key2=<Keyboard>/q", ""},
        {"pause.pad1=none", ""},
        {"captions=maybe", "expected on or off"},
        {"subtitles=on", "unknown option \"subtitles\""},
        {"interact.key3=<Keyboard>/q", "unknown option"},
        {"interact.pad1=<Keyboard>/q", "expected a gamepad control"},
        {"captions", "expected NAME=VALUE"},
    };
    for (const Case& c : cases) {
        std::string error = GameOptions::applyCommandLine(c.assignment);
        // An accepted row needs an exact comparison, because searching for an empty string
        // succeeds in any text and would let a real error pass.
        if (*c.error == '\0')
            EXPECT_EQ(error, "") << c.assignment;
        else
            EXPECT_NE(error.find(c.error), std::string::npos) << c.assignment << " -> " << error;
    }
    EXPECT_TRUE(GameOptions::captions());
    // captions() answers for this run, while stored() answers for what would be saved. The two
    // must differ after a command-line change.
    EXPECT_FALSE(GameOptions::stored(GameOptions::Option::Captions));
    EXPECT_EQ(ControlBindings::path(slot(Row::Interact, Device::Keyboard, 1)), "<Keyboard>/q");
    // The value none leaves the slot with an empty path instead of its shipped control.
    EXPECT_EQ(ControlBindings::path(slot(Row::Pause, Device::Gamepad, 0)), "");
    EXPECT_TRUE(ControlBindings::storedOverrides().empty());
    // What would be written to the options file must show neither the bindings nor the captions
    // change, or one run's choices would become permanent.
    EXPECT_EQ(OptionsFile::toJson()["bindings"].size(), 0u);
    EXPECT_FALSE(OptionsFile::toJson()["captions"].get<bool>());
}

}  // namespace
