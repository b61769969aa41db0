// Device state built from queued events: presence, pads by id, analog press points, per-frame
// queries, touches, menu navigation, the device in use; and when the mouse cursor shows.
#include <gtest/gtest.h>

#include <functional>

#include "engine/input/InputSystem.h"
#include "engine/platform/CursorVisibility.h"
#include "tests/engine/InputTestSupport.h"

namespace vk {
namespace {

using testing::ActionRecorder;

// Connecting, pressing and disconnecting only queue events; readInput applies them in order. The
// repeated connect of pad 3 and the disconnect of pad 9 change no state, so the two steps that add
// pads and the two that remove them leave four notifications.
TEST(InputDevices, GamepadsAreTrackedByIdWithNotifications) {
    InputSystem input;
    std::vector<std::string> changes;
    input.deviceChanged.subscribe([&](const DeviceChange& c) {
        // Writes a change as a sign and the pad's id, so pad 3 arriving becomes "+3" and leaving
        // becomes "-3".
        changes.push_back((c.connected ? "+" : "-") + std::to_string(c.id));
    });
    EXPECT_TRUE(input.keyboardPresent());
    EXPECT_FALSE(input.gamepadPresent());

    input.connectGamepad(3);
    input.connectGamepad(7);
    input.connectGamepad(3);  // already there
    EXPECT_FALSE(input.gamepadPresent());  // nothing before the input step
    input.readInput();
    EXPECT_EQ(input.gamepadCount(), 2);

    // The id sends the press to pad 7 alone. A query by path names no pad and still sees it, while
    // pad 3's own state stays up.
    ASSERT_TRUE(input.press("<Gamepad>/buttonNorth", 7));
    input.readInput();
    EXPECT_TRUE(input.isPressed("<Gamepad>/buttonNorth"));
    EXPECT_FALSE(input.devices().gamepad(3)->isPressed(GamepadButton::North));

    // The pad leaves with its button still held and no release queued, so the button reading as up
    // below comes from the removal itself.
    input.disconnectGamepad(7);
    input.disconnectGamepad(9);  // never connected
    input.readInput();
    EXPECT_FALSE(input.isPressed("<Gamepad>/buttonNorth"));
    EXPECT_EQ(input.gamepadCount(), 1);
    input.disconnectGamepad(3);
    input.readInput();
    EXPECT_FALSE(input.gamepadPresent());
    EXPECT_EQ(changes, (std::vector<std::string>{"+3", "+7", "-7", "-3"}));
}

// Removing a pad has a fixed order within the step: its held controls are let go and the actions
// cancelled first, then the pad goes. A cancel handler can therefore still ask about the pad.
TEST(InputDevices, UnpluggingCancelsWhatThePadHeldBeforeItGoes) {
    InputSystem input;
    auto asset = testing::loadGameplay();
    ASSERT_NE(asset, nullptr);
    asset->enable();
    ActionRecorder run(*asset->findAction("Run"));
    // Starts false, so the check for true at the end also proves that the cancel handler ran.
    bool presentWhenCancelled = false;
    asset->findAction("Run")->canceled.subscribe(
        [&](const CallbackContext&) { presentWhenCancelled = input.gamepadPresent(); });
    input.connectGamepad(2);
    // Shares a step with the connect queued before it. The trigger lands because events apply in
    // queue order and the pad already exists by then.
    input.setAxis("<Gamepad>/rightTrigger", 1.0f, 2);
    input.readInput();
    EXPECT_EQ(run.phases(), "started performed");

    input.disconnectGamepad(2);
    input.readInput();
    // phases() hands over what was recorded since its last call and clears it, so only the cancel
    // is left here.
    EXPECT_EQ(run.phases(), "canceled");
    EXPECT_TRUE(presentWhenCancelled);
    EXPECT_FALSE(input.gamepadPresent());
}

// The result of press tells whether the path names a writable control, not whether a pad is there.
// With no pad the event is dropped in its step and is not kept for a pad that connects later.
TEST(InputDevices, EventsForAMissingPadGoNowhere) {
    InputSystem input;
    EXPECT_TRUE(input.press("<Gamepad>/start"));
    input.readInput();
    input.connectGamepad(1);
    input.readInput();
    EXPECT_FALSE(input.isPressed("<Gamepad>/start"));
    // No release is needed before this second press, because the first one never reached a pad.
    input.press("<Gamepad>/start");
    input.readInput();
    EXPECT_TRUE(input.isPressed("<Gamepad>/start"));
}

// No pad is connected here, yet valid gamepad paths are accepted: the check looks at the path and
// the kind of value only.
TEST(InputDevices, QueueRefusesPathsThatNameNoWritableControl) {
    InputSystem input;
    EXPECT_FALSE(input.press("<Keyboard>/hyper"));
    // The device name must stand in angle brackets.
    EXPECT_FALSE(input.press("Keyboard/e"));
    EXPECT_FALSE(input.press("<Keyboard>/shift"));        // follows the two shift keys
    EXPECT_FALSE(input.press("<Gamepad>/leftStick"));     // a stick takes a vector
    EXPECT_FALSE(input.setStick("<Gamepad>/buttonSouth", {1, 0}));
    EXPECT_FALSE(input.press("<Gamepad>/dpad"));          // follows the four d-pad buttons
    EXPECT_TRUE(input.press("<keyboard>/LEFTSHIFT"));     // case is ignored
    EXPECT_TRUE(input.press("<Gamepad>/leftStick/left"));  // moves the stick
}

// The rows run in order on one stick, and each starts from the state the last one left. 0.49 does
// not press, 0.5 does, 0.4 then stays pressed though it is below 0.49, and 0.375 releases.
// Reordering the rows changes the expected results.
TEST(InputDevices, StickDirectionsHaveThePressAndReleasePoints) {
    InputSystem input;
    input.connectGamepad(1);
    struct Row {
        Vec2 stick;
        bool up, down, left, right;
    };
    const Row rows[] = {
        {{0, 0.49f}, false, false, false, false},
        {{0, 0.5f}, true, false, false, false},
        {{0, 0.4f}, true, false, false, false},
        {{0, 0.375f}, false, false, false, false},
        {{-0.6f, -0.6f}, false, true, true, false},
        {{1, 0}, false, false, false, true},
    };
    for (const Row& r : rows) {
        ASSERT_TRUE(input.setStick("<Gamepad>/leftStick", r.stick));
        input.readInput();
        SCOPED_TRACE(::testing::Message() << "stick " << r.stick.x << "," << r.stick.y);
        EXPECT_EQ(input.isPressed("<Gamepad>/leftStick/up"), r.up);
        EXPECT_EQ(input.isPressed("<Gamepad>/leftStick/down"), r.down);
        EXPECT_EQ(input.isPressed("<Gamepad>/leftStick/left"), r.left);
        EXPECT_EQ(input.isPressed("<Gamepad>/leftStick/right"), r.right);
        // The stick's own value comes back exactly as set; the press and release points shape only
        // the four directions.
        EXPECT_EQ(input.readValue("<Gamepad>/leftStick"), r.stick);
    }
    // The last row leaves the left stick pushed right, which must not show on the other stick.
    EXPECT_FALSE(input.isPressed("<Gamepad>/rightStick/right"));
}

// Each readInput is one frame. It clears the pressed and released marks of the step before, while
// the held state lasts until a release arrives.
TEST(InputDevices, PressedThisFrameLastsOneInputStep) {
    InputSystem input;
    input.press("<Keyboard>/enter");
    input.readInput();
    EXPECT_TRUE(input.wasPressedThisFrame("<Keyboard>/enter"));
    EXPECT_TRUE(input.wasPressedThisFrame("<Keyboard>/anyKey"));
    // A step without events: the press mark goes, the key stays down.
    input.readInput();
    EXPECT_FALSE(input.wasPressedThisFrame("<Keyboard>/enter"));
    EXPECT_TRUE(input.isPressed("<Keyboard>/enter"));
    input.release("<Keyboard>/enter");
    input.readInput();
    EXPECT_TRUE(input.wasReleasedThisFrame("<Keyboard>/enter"));
    // Enter was the only key down, so its release also lets anyKey go.
    EXPECT_FALSE(input.isPressed("<Keyboard>/anyKey"));

    // A tap within one step is still seen as a press.
    input.press("<Keyboard>/space");
    input.release("<Keyboard>/space");
    // Both events fall in this step. The key ends up released, but the press mark survives, so
    // code that polls once a frame does not miss the tap.
    input.readInput();
    EXPECT_TRUE(input.wasPressedThisFrame("<Keyboard>/space"));
    EXPECT_FALSE(input.isPressed("<Keyboard>/space"));
}

// The recorder is read once at the end, so one string holds the whole run from press to cancel.
TEST(InputDevices, ReleasingAllKeysCancelsHeldActions) {
    InputSystem input;
    auto asset = testing::loadGameplay();
    ASSERT_NE(asset, nullptr);
    asset->enable();
    ActionRecorder run(*asset->findAction("Run"));
    input.press("<Keyboard>/rightShift");
    input.readInput();
    input.releaseAllKeys();
    input.readInput();
    EXPECT_EQ(run.phases(), "started performed canceled");
    // The combined shift control follows both shift keys, so it reads up only if neither is still
    // held.
    EXPECT_FALSE(input.isPressed("<Keyboard>/shift"));
}

// Each row sets the stick again, so no row inherits the last one's push. A stick at (0.9, -0.2)
// gives (1, 0): the strong axis counts as a full step and the weak one as none. The up arrow
// against a stick held down gives 1 - 1 = 0.
TEST(InputDevices, NavigationCombinesArrowsDpadAndLeftStick) {
    InputSystem input;
    input.connectGamepad(1);
    struct Row {
        const char* press;
        Vec2 stick;
        Vec2 expected;
    };
    const Row rows[] = {
        {nullptr, {}, {0, 0}},
        {"<Keyboard>/leftArrow", {}, {-1, 0}},
        {"<Gamepad>/dpad/up", {}, {0, 1}},
        {nullptr, {0.9f, -0.2f}, {1, 0}},
        {nullptr, {0.3f, -0.7f}, {0, -1}},
        {"<Keyboard>/upArrow", {0, -1}, {0, 0}},  // opposite directions cancel out
    };
    for (const Row& r : rows) {
        if (r.press) input.press(r.press);
        input.setStick("<Gamepad>/leftStick", r.stick);
        input.readInput();
        EXPECT_EQ(input.navigationDirection(), r.expected) << (r.press ? r.press : "stick");
        // Only queued here; it takes effect in the next row's readInput, together with that row's
        // own input.
        if (r.press) input.release(r.press);
    }
}

TEST(InputDevices, TouchesHaveAPhaseEachFrameAndEndedOnesLastOneFrame) {
    InputSystem input;
    input.touch(5, TouchPhase::Began, 0.25f, 0.5f);
    input.readInput();
    ASSERT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touchscreen().find(5)->phase, TouchPhase::Began);

    // A step without an event for a finger that is down turns its phase to Stationary.
    input.readInput();
    EXPECT_EQ(input.touchscreen().find(5)->phase, TouchPhase::Stationary);

    input.touch(5, TouchPhase::Moved, 0.3f, 0.6f);
    input.touch(8, TouchPhase::Began, 0.9f, 0.1f);
    input.readInput();
    EXPECT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touchscreen().find(5)->phase, TouchPhase::Moved);
    EXPECT_EQ(input.touchscreen().find(5)->position, (Vec2{0.3f, 0.6f}));
    // The start position stays where the finger went down while the position follows each move.
    EXPECT_EQ(input.touchscreen().find(5)->startPosition, (Vec2{0.25f, 0.5f}));

    input.touch(5, TouchPhase::Ended, 0.3f, 0.6f);
    input.readInput();
    // The lifted finger still counts in the step that ends it, so its last phase can be read; the
    // next step drops it.
    EXPECT_EQ(input.touchCount(), 2);
    EXPECT_EQ(input.touchscreen().find(5)->phase, TouchPhase::Ended);
    input.readInput();
    EXPECT_EQ(input.touchCount(), 1);
    EXPECT_EQ(input.touchscreen().find(5), nullptr);

    // Down and up within one frame: the touch shows as ended, the events keep both.
    input.touch(9, TouchPhase::Began, 0.5f, 0.5f);
    input.touch(9, TouchPhase::Ended, 0.5f, 0.5f);
    input.touch(4, TouchPhase::Moved, 0.5f, 0.5f);  // never began: ignored
    input.readInput();
    EXPECT_EQ(input.touchscreen().find(9)->phase, TouchPhase::Ended);
    // Just the two events of touch 9: the move of touch 4, which never began, leaves neither a
    // touch nor an event.
    ASSERT_EQ(input.touchscreen().eventsThisFrame().size(), 2u);
    EXPECT_EQ(input.touchscreen().eventsThisFrame()[0].phase, TouchPhase::Began);
    EXPECT_EQ(input.touchscreen().find(4), nullptr);
}


// The steps build on each other in one InputSystem: the pad plugged in by the second step serves
// the later ones. Connecting, a small stick offset of 0.2 and a button release leave the device in
// use alone. A mouse click is reported as DeviceKind::Keyboard, so it takes over from the pad used
// just before.
TEST(InputDevices, TheDeviceInUseIsTheOneThatLastDidSomething) {
    struct Step {
        const char* what;
        std::function<void(InputSystem&)> act;
        // The device in use once the step's events have been read.
        DeviceKind expected;
    };
    const Step steps[] = {
        {"nothing yet", [](InputSystem&) {}, DeviceKind::Keyboard},
        {"a pad plugged in is not yet used", [](InputSystem& in) { in.connectGamepad(4); }, DeviceKind::Keyboard},
        {"a stick resting near the middle", [](InputSystem& in) { in.setStick("<Gamepad>/leftStick", {0.2f, 0}); },
         DeviceKind::Keyboard},
        {"a pad button", [](InputSystem& in) { in.press("<Gamepad>/buttonSouth"); }, DeviceKind::Gamepad},
        {"its release changes nothing", [](InputSystem& in) { in.release("<Gamepad>/buttonSouth"); }, DeviceKind::Gamepad},
        {"a finger", [](InputSystem& in) { in.touch(1, TouchPhase::Began, 0.5f, 0.5f); }, DeviceKind::Touchscreen},
        {"the finger lifts", [](InputSystem& in) { in.touch(1, TouchPhase::Ended, 0.5f, 0.5f); }, DeviceKind::Touchscreen},
        {"a stick pushed", [](InputSystem& in) { in.setStick("<Gamepad>/leftStick", {0.9f, 0}); }, DeviceKind::Gamepad},
        {"a key", [](InputSystem& in) { in.press("<Keyboard>/e"); }, DeviceKind::Keyboard},
        {"a trigger pulled", [](InputSystem& in) { in.setAxis("<Gamepad>/rightTrigger", 0.8f); }, DeviceKind::Gamepad},
        {"a mouse click", [](InputSystem& in) { in.noteDeviceUsed(DeviceKind::Keyboard); }, DeviceKind::Keyboard},
    };
    InputSystem input;
    for (const Step& s : steps) {
        s.act(input);
        input.readInput();
        EXPECT_EQ(input.deviceInUse(), s.expected) << s.what;
    }
}

// The caller passes in the time, so the test needs no waiting. The last move is at 10.0: the
// cursor still shows 1.9 later and is hidden 2.1 later, which puts the limit between the two.
TEST(CursorVisibility, HidesInPlayWhenTheMouseIsStillAndShowsForMenus) {
    vk::CursorVisibility cursor;
    cursor.mouseMoved(10.0);
    EXPECT_TRUE(cursor.visible(11.9));
    EXPECT_FALSE(cursor.visible(12.1)) << "a still mouse hides after a moment";
    cursor.setMenuShowing(true);
    EXPECT_TRUE(cursor.visible(30.0)) << "a menu shows it however long the mouse was still";
    cursor.setMenuShowing(false);
    // Closing the menu does not count as a mouse move. The last one is still at 10.0, so the
    // cursor hides at once.
    EXPECT_FALSE(cursor.visible(30.0));
    cursor.mouseMoved(30.0);
    EXPECT_TRUE(cursor.visible(30.5)) << "moving the mouse shows it again";
}

}  // namespace
}  // namespace vk
