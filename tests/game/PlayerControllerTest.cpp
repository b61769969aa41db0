// The player in the corridor, driven by keyboard, gamepad and the on-screen buttons: walking,
// running, facing, the one-frame interact and pause pulses, the spray's glide, the animator's
// walk and run, the gamepad watch, and the four deaths.
#include <cmath>
#include <string>
#include <vector>

#include "RunTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/core/Time.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/UiRect.h"
#include "game/controls/TouchButtons.h"
#include "game/player/HandleDetect.h"
#include "game/run/Menu_Restart.h"
#include "support/EngineFixture.h"

namespace {

using vktest::objectAt;

// These have to match the scene's values, since the tests compare velocities with them almost
// exactly.
constexpr float kWalk = 2.6f, kRun = 5.0f;  // the player's speeds in the corridor scene

/// Sees the pulses as every per-frame step of the frame sees them.
class PulseProbe : public vk::Behaviour {
public:
    // One entry per Update and vector, so the two stay in step and an index counts the frames
    // since the probe was made or last cleared.
    std::vector<bool> interactSeen, pauseSeen;
    // The pulses are cleared before frames() returns, so a test cannot read them from outside.
    // Copying them during Update catches them while they are up.
    void Update() override {
        interactSeen.push_back(PlayerController::interacting);
        pauseSeen.push_back(PlayerController::pausing);
    }
};

enum class Source { Keyboard, Stick, Dpad, Touch };

// Input goes in through simulated devices or the interface's pointer, and results are read from
// the player's body, transform and animator. Tests call enterCorridor first, because the other
// helpers need the scene's objects.
class Player : public vktest::CorridorFixture {
protected:
    /// The corridor on floor 13, the player settled on the floor at the start.
    void enterCorridor() {
        start("Scene0");
        frames(5);
    }
    vk::Animator& anim() { return *player().gameObject().getComponent<vk::Animator>(); }
    // Read from the physics body, so it shows what the player really does, while moveAct shows
    // what the input asks for.
    float vx() { return body().velocity().x; }
    // The yaw in degrees: 0 when facing right, 180 when facing left.
    float facing() { return player().transform().localEulerAngles.y; }
    // Made on the first call, so the record starts there and not at the scene's start. The probe
    // belongs to the scene: call this after enterCorridor, and do not use it again after another
    // load.
    PulseProbe& probe() {
        if (!probe_) probe_ = vk::GameObject::create("PulseProbe")->addComponent<PulseProbe>();
        return *probe_;
    }

    vk::InterfaceSystem& ui() { return *engine.get<vk::InterfaceSystem>(); }
    /// The centre of an on-screen button, in screen pixels.
    vk::Vec2 buttonAt(const std::string& name) {
        // Lays the interface out first, so that the rectangle read below fits the buttons as they
        // are now and not as the last frame left them.
        ui().layout();
        vk::GameObject* b = objectAt("Canvas/Buttons/" + name);
        EXPECT_NE(b, nullptr) << name;
        return vk::screenRectOf(*b).center();
    }
    /// The on-screen buttons show once the screen is touched: while they are hidden, a first
    /// touch in a corner brings them up, as a player's would.
    void revealTouchButtons() {
        if (TouchButtons::shown()) return;
        ui().pointerDown(0, {1, 1});
        frames(1);
        // The finger is lifted, and a frame run, before returning, so the caller can put the same
        // finger 0 down on a button.
        ui().pointerUp(0, {1, 1});
        frames(1);
    }
    /// A finger on an on-screen button.
    void touchDown(int finger, const std::string& button) {
        // This may run two frames while the buttons are still hidden. A test that counts frames
        // must therefore reveal them beforehand, as the pulse test does.
        revealTouchButtons();
        ui().pointerDown(finger, buttonAt(button));
    }
    // Released at the button's centre, so the finger comes up over the button it pressed.
    void touchUp(int finger, const std::string& button) { ui().pointerUp(finger, buttonAt(button)); }

    /// Holds a direction (-1 left, 1 right) on a device.
    void hold(Source s, int dir) {
        switch (s) {
            case Source::Keyboard: input().press(dir > 0 ? "<Keyboard>/rightArrow" : "<Keyboard>/leftArrow"); break;
            // Neither a full push nor quite level. The walking test still expects moveAct to be
            // exactly (1, 0) or (-1, 0), so an analog push has to end up as a plain direction.
            case Source::Stick: input().setStick("<Gamepad>/leftStick", {0.8f * float(dir), 0.1f}); break;
            case Source::Dpad: input().press(dir > 0 ? "<Gamepad>/dpad/right" : "<Gamepad>/dpad/left"); break;
            case Source::Touch: touchDown(0, dir > 0 ? "Right" : "Left"); break;
        }
    }
    // Undoes hold, and needs the same source and direction: a different pair would leave the first
    // control pressed.
    void letGo(Source s, int dir) {
        switch (s) {
            case Source::Keyboard: input().release(dir > 0 ? "<Keyboard>/rightArrow" : "<Keyboard>/leftArrow"); break;
            case Source::Stick: input().setStick("<Gamepad>/leftStick", {0, 0}); break;
            case Source::Dpad: input().release(dir > 0 ? "<Gamepad>/dpad/right" : "<Gamepad>/dpad/left"); break;
            case Source::Touch: touchUp(0, dir > 0 ? "Right" : "Left"); break;
        }
    }

private:
    PulseProbe* probe_ = nullptr;
};

// ---- walking, from every device ----

struct WalkCase {
    const char* name;
    Source source;
    int dir;
};
void PrintTo(const WalkCase& c, std::ostream* os) { *os << c.name; }

const WalkCase kWalkCases[] = {
    {"KeyboardRight", Source::Keyboard, 1}, {"KeyboardLeft", Source::Keyboard, -1},
    {"StickRight", Source::Stick, 1},       {"StickLeft", Source::Stick, -1},
    {"DpadRight", Source::Dpad, 1},         {"DpadLeft", Source::Dpad, -1},
    {"TouchRight", Source::Touch, 1},       {"TouchLeft", Source::Touch, -1},
};

class PlayerWalks : public Player, public ::testing::WithParamInterface<WalkCase> {};

TEST_P(PlayerWalks, HoldingADirectionWalksAndFacesThatWayAndLettingGoStops) {
    const WalkCase& c = GetParam();
    enterCorridor();
    if (c.source == Source::Stick || c.source == Source::Dpad) {
        // Only the pad rows plug one in. The frame lets the game take notice of it before the
        // stick or the pad's buttons are used.
        input().connectGamepad(0);
        frames(1);
    }
    const float x0 = playerX();
    hold(c.source, c.dir);
    frames(30);
    EXPECT_EQ(player().moveAct, (vk::Vec2{float(c.dir), 0}));
    EXPECT_FLOAT_EQ(vx(), kWalk * float(c.dir));
    // 30 frames at 2.6 units a second make about 1.3 units. The bound of 0.8 leaves room for the
    // start, and multiplying by the direction makes a walk to the left count as positive too.
    EXPECT_GT((playerX() - x0) * float(c.dir), 0.8f) << "half a second of walking";
    EXPECT_FLOAT_EQ(facing(), c.dir > 0 ? 0.0f : 180.0f);
    EXPECT_EQ(player().turnback, c.dir < 0);

    letGo(c.source, c.dir);
    frames(3);
    EXPECT_EQ(player().moveAct, (vk::Vec2{0, 0}));
    EXPECT_FLOAT_EQ(vx(), 0.0f);
    EXPECT_FLOAT_EQ(facing(), c.dir > 0 ? 0.0f : 180.0f) << "standing still keeps the facing";
    const float x1 = playerX();
    frames(10);
    EXPECT_NEAR(playerX(), x1, 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(Devices, PlayerWalks, ::testing::ValuesIn(kWalkCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Player, OnlyTheHorizontalPartOfMoveMovesThePlayer) {
    enterCorridor();
    input().press("<Keyboard>/upArrow");
    frames(5);
    // The vertical input does arrive in moveAct, but neither the velocity nor the animator's Move
    // flag takes any notice of it.
    EXPECT_EQ(player().moveAct, (vk::Vec2{0, 1}));
    EXPECT_FLOAT_EQ(vx(), 0.0f);
    EXPECT_FALSE(anim().getBool("Move"));
}

TEST_F(Player, TouchTheLastPressOrReleaseWins) {
    enterCorridor();
    touchDown(0, "Right");
    frames(5);
    touchDown(1, "Left");
    frames(5);
    EXPECT_FLOAT_EQ(vx(), -kWalk);
    // Touch keeps one direction that each press or release overwrites, not a set of held buttons:
    // 1 after Right, -1 after Left, then 0 on this release, although a finger is still on Right.
    touchUp(1, "Left");  // the right button is still held
    frames(5);
    EXPECT_EQ(player().moveAct, (vk::Vec2{0, 0}));
    EXPECT_FLOAT_EQ(vx(), 0.0f);
}

// ---- running ----

struct RunCase {
    const char* name;
    const char* control;  ///< a key or button path, or "touch"
};
void PrintTo(const RunCase& c, std::ostream* os) { *os << c.name; }

// The order matters: PlayerRunsOn picks the first three rows by index, so a new row belongs after
// them.
const RunCase kRunCases[] = {
    {"LeftShift", "<Keyboard>/leftShift"},
    {"RightShift", "<Keyboard>/rightShift"},
    {"GamepadRightTrigger", "<Gamepad>/rightTrigger"},
    {"TouchRunButton", "touch"},
};

class PlayerRuns : public Player, public ::testing::WithParamInterface<RunCase> {};

TEST_P(PlayerRuns, HoldingRunWhileWalkingRunsAndLettingGoWalks) {
    const std::string control = GetParam().control;
    enterCorridor();
    // The pad is plugged in for all the rows while the arrow comes from the keyboard, so running
    // also has to work with walking and run on different devices.
    input().connectGamepad(0);
    input().press("<Keyboard>/rightArrow");
    frames(3);
    EXPECT_FLOAT_EQ(vx(), kWalk);

    if (control == "touch")
        touchDown(1, "Run");
    else
        input().press(control);
    // The velocity changes sooner than the picture: 20 frames also give the animator time to move
    // from one state to the other.
    frames(20);
    EXPECT_TRUE(player().runMode);
    EXPECT_FLOAT_EQ(vx(), kRun);
    EXPECT_EQ(anim().currentStateName(), "run");

    if (control == "touch")
        touchUp(1, "Run");
    else
        input().release(control);
    frames(20);
    EXPECT_FALSE(player().runMode);
    EXPECT_FLOAT_EQ(vx(), kWalk);
    EXPECT_EQ(anim().currentStateName(), "walk");
}

INSTANTIATE_TEST_SUITE_P(Controls, PlayerRuns, ::testing::ValuesIn(kRunCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Run and the arrow held through the stairs: the next floor starts running, as it starts walking.
class PlayerRunsOn : public Player, public ::testing::WithParamInterface<RunCase> {};

TEST_P(PlayerRunsOn, ThroughAFloorChange) {
    const char* control = GetParam().control;
    onFloor(2, 0);  // the next floor is floor 1, never a drawn deviant
    enterCorridor();
    input().connectGamepad(0);
    placePlayer(xOf("Downstair"));
    frames(3);
    // Both keys go down before the stairs and stay down. The next floor's player gets no new press
    // for either, so it has to pick up what is already held.
    input().press("<Keyboard>/rightArrow");
    input().press(control);
    frames(3);
    tap("<Keyboard>/e");
    frames(5);
    ASSERT_EQ(GlobalVar::level, 1);
    EXPECT_TRUE(player().runMode);
    EXPECT_FLOAT_EQ(vx(), kRun);
    // The new player must also notice the release of a key that was pressed on the floor before.
    input().release(control);
    frames(3);
    EXPECT_FLOAT_EQ(vx(), kWalk);
}
// Leaves out the touch row: this test hands the control straight to press(), and "touch" is not a
// control path.
INSTANTIATE_TEST_SUITE_P(Controls, PlayerRunsOn,
                         ::testing::Values(kRunCases[0], kRunCases[1], kRunCases[2]),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Player, TheRightTriggerRunsOnlyOncePulledPastItsPressPoint) {
    enterCorridor();
    input().connectGamepad(0);
    input().press("<Keyboard>/rightArrow");
    // The trigger is analog. At 0.3 it has moved but does not count as pressed, so the player
    // keeps walking; at 0.9 it does.
    input().setAxis("<Gamepad>/rightTrigger", 0.3f);
    frames(5);
    EXPECT_FLOAT_EQ(vx(), kWalk);
    input().setAxis("<Gamepad>/rightTrigger", 0.9f);
    frames(5);
    EXPECT_FLOAT_EQ(vx(), kRun);
}

// ---- the one-frame pulses ----

struct PulseCase {
    const char* name;
    const char* control;  ///< a key or button path, or "touch" for the on-screen pause button
    bool interact;        ///< the interact pulse, else the pause pulse
};
void PrintTo(const PulseCase& c, std::ostream* os) { *os << c.name; }

const PulseCase kPulseCases[] = {
    {"InteractByE", "<Keyboard>/e", true},
    {"InteractByGamepadSouth", "<Gamepad>/buttonSouth", true},
    {"PauseByP", "<Keyboard>/p", false},
    {"PauseByGamepadStart", "<Gamepad>/start", false},
    {"PauseByTouch", "touch", false},
};

class PlayerPulses : public Player, public ::testing::WithParamInterface<PulseCase> {};

TEST_P(PlayerPulses, APressIsSeenByTheUpdatesOfItsFrameOnly) {
    const PulseCase& c = GetParam();
    const std::string control = c.control;
    enterCorridor();
    input().connectGamepad(0);
    frames(1);
    // Done before the probe exists, because revealing the buttons runs frames of its own that
    // would shift the record.
    if (control == "touch") revealTouchButtons();
    PulseProbe& seen = probe();
    frames(2);

    if (control == "touch")
        touchDown(0, "Pause");
    else
        input().press(control);
    frames(1);
    // After the frame's end the pulse is gone, though the control is still held.
    EXPECT_FALSE(PlayerController::interacting);
    EXPECT_FALSE(PlayerController::pausing);
    frames(3);
    if (control == "touch")
        touchUp(0, "Pause");
    else
        input().release(control);
    frames(2);

    // One entry per frame: two before the press, then the frame of the press, then three with the
    // control held and two after its release, eight in all. A pulse that lasted while held would
    // show true in the fourth entry as well.
    const std::vector<bool> once = {false, false, true, false, false, false, false, false};
    // The other pulse must stay down throughout, so a control wired to both would fail here.
    const std::vector<bool> never(once.size(), false);
    EXPECT_EQ(seen.interactSeen, c.interact ? once : never);
    EXPECT_EQ(seen.pauseSeen, c.interact ? never : once);
    if (control == "touch") {
        EXPECT_EQ(player().canvas->sortingOrder, -1) << "the buttons go behind the menu";
    }
}

INSTANTIATE_TEST_SUITE_P(Controls, PlayerPulses, ::testing::ValuesIn(kPulseCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Player, TheOnScreenInteractButtonShowsAtTheStairsAndTakesThem) {
    start("Scene0");
    frames(2);
    EXPECT_FALSE(objectAt("Canvas/Buttons/Interact")->activeSelf());
    placePlayer(xOf("Downstair"));
    frames(3);
    ASSERT_TRUE(objectAt("Canvas/Buttons/Interact")->activeSelf());
    // A Ref turns false once its object is destroyed, so it can tell a newly loaded corridor from
    // the old one, which a raw pointer could not.
    vk::Ref<PlayerController> before = PlayerController::instance;
    touchDown(0, "Interact");
    frames(1);
    EXPECT_FALSE(before) << "the corridor was not loaded again";
    EXPECT_EQ(GlobalVar::level, 12);
}

// ---- the spray's glide ----

class PlayerAttack : public Player {
protected:
    /// Walking right at full speed, the can carried or not.
    void walkRight(bool carrying) {
        // Set before the scene loads, so the player and its buttons find it in place from their
        // first frame.
        GlobalVar::possessInsecticide = carrying;
        enterCorridor();
        input().press("<Keyboard>/rightArrow");
        frames(5);
        ASSERT_FLOAT_EQ(vx(), kWalk);
    }
};

TEST_F(PlayerAttack, WithoutTheInsecticideAttackDoesNothing) {
    walkRight(false);
    EXPECT_FALSE(objectAt("Canvas/Buttons/Attack")->activeSelf());
    tap("<Keyboard>/f");
    EXPECT_FLOAT_EQ(vx(), kWalk);
    // At most zero, not exactly zero: what matters is that no cooldown is running.
    EXPECT_LE(player().attackCD, 0.0f) << "no cooldown started";
}

TEST_F(PlayerAttack, WithTheInsecticideThePlayerGlidesAtHalfSpeedFor07Seconds) {
    walkRight(true);
    EXPECT_TRUE(objectAt("Canvas/Buttons/Attack")->activeSelf());
    input().press("<Keyboard>/f");
    frames(1);
    input().release("<Keyboard>/f");
    // Half of 2.6 is 1.3, in the direction the player was walking.
    EXPECT_NEAR(vx(), kWalk / 2, 1e-3f);
    EXPECT_GT(player().attackCD, 0.6f);

    // Steering is ignored during the glide, and a second press within 0.7 s does nothing.
    input().release("<Keyboard>/rightArrow");
    input().press("<Keyboard>/leftArrow");
    frames(15);
    // Taken about a quarter of a second into the glide, when roughly 0.44 of the 0.7 s is left.
    // Had the second press counted, the value would jump back up near 0.7 and fail the comparison
    // below.
    const float cooldown = player().attackCD;
    tap("<Keyboard>/f");
    EXPECT_NEAR(vx(), kWalk / 2, 1e-3f);
    EXPECT_LT(player().attackCD, cooldown) << "the second press restarted the cooldown";
    frames(20);  // 0.6 s after the first press
    EXPECT_NEAR(vx(), kWalk / 2, 1e-3f);
    EXPECT_FALSE(player().turnback) << "no turning while gliding";

    frames(9);  // 0.75 s
    // The left key has been down since early in the glide, so steering comes back by itself when
    // the glide ends, with no new press.
    EXPECT_FLOAT_EQ(vx(), -kWalk);
    EXPECT_TRUE(player().turnback);
}

TEST_F(PlayerAttack, TheOnScreenAttackButtonDoesTheSame) {
    walkRight(true);
    touchDown(0, "Attack");
    frames(1);
    EXPECT_NEAR(vx(), kWalk / 2, 1e-3f);
    EXPECT_GT(player().attackCD, 0.6f);
}

TEST_F(PlayerAttack, AfterDeathAttackDoesNothing) {
    walkRight(true);
    // sendMessage calls the handler by its name, as the deviants' deaths arrive in these tests.
    // The player is still moving at this point, so a spray would have some speed to halve.
    player().gameObject().sendMessage("BiteDeath");
    frames(1);
    const float v = vx();
    const float cooldown = player().attackCD;
    tap("<Keyboard>/f");
    // The fallen body only slows as on a floor: no halving by a spray.
    EXPECT_GT(vx(), 0.75f * v);
    EXPECT_FLOAT_EQ(player().attackCD, cooldown);
}

TEST_F(PlayerAttack, AFallenPlayerComesToRestInsteadOfSliding) {
    walkRight(true);
    player().gameObject().sendMessage("BiteDeath");
    // Half a second is enough to stop completely. The position is then compared over a whole
    // further second, which would reveal even a slow slide.
    seconds(0.5);
    EXPECT_FLOAT_EQ(vx(), 0.0f);
    const float x = player().transform().position().x;
    seconds(1.0);
    EXPECT_FLOAT_EQ(player().transform().position().x, x);
}

// ---- what the animator shows ----

struct AnimCase {
    const char* name;
    // Written over the scene's own speeds once the corridor is loaded, so a row can sit right on
    // the animator's threshold.
    float moveSpeed, runSpeed;
    bool running;
    bool move, run;
    const char* state;
};
void PrintTo(const AnimCase& c, std::ostream* os) { *os << c.name; }

// The run picture starts above a speed of 3, and 3 itself still walks. It follows the speed and
// not the run key: a run at 2 or 3 shows the walk, while a plain walk at 3.5 shows the run.
const AnimCase kAnimCases[] = {
    {"Walking", kWalk, kRun, false, true, false, "walk"},
    {"Running", kWalk, kRun, true, true, true, "run"},
    {"RunSpeedOf3NeverShowsRun", kWalk, 3.0f, true, true, false, "walk"},
    {"RunSpeedBelow3NeverShowsRun", kWalk, 2.0f, true, true, false, "walk"},
    {"WalkSpeedOf3IsStillAWalk", 3.0f, kRun, false, true, false, "walk"},
    {"WalkSpeedAbove3ShowsRun", 3.5f, kRun, false, true, true, "run"},
};

class PlayerAnimation : public Player, public ::testing::WithParamInterface<AnimCase> {};

TEST_P(PlayerAnimation, MoveAndRunFollowTheSpeed) {
    const AnimCase& c = GetParam();
    enterCorridor();
    EXPECT_FALSE(anim().getBool("Move"));
    EXPECT_FALSE(anim().getBool("Run"));
    EXPECT_EQ(anim().currentStateName(), "idle");

    // Has to come after enterCorridor, because loading the scene creates the player with the
    // scene's values.
    player().moveSpeed = c.moveSpeed;
    player().runSpeed = c.runSpeed;
    input().press("<Keyboard>/leftArrow");
    if (c.running) input().press("<Keyboard>/leftShift");
    frames(20);
    EXPECT_EQ(anim().getBool("Move"), c.move);
    EXPECT_EQ(anim().getBool("Run"), c.run);
    EXPECT_EQ(anim().currentStateName(), c.state);

    // In the running row the shift key is still held here, yet Run must go off as well: a player
    // who stands still has no speed to show.
    input().release("<Keyboard>/leftArrow");
    frames(5);
    EXPECT_FALSE(anim().getBool("Move"));
    EXPECT_FALSE(anim().getBool("Run"));
    EXPECT_EQ(anim().currentStateName(), "idle");
}

INSTANTIATE_TEST_SUITE_P(Speeds, PlayerAnimation, ::testing::ValuesIn(kAnimCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Player, TurnbackLatchesAtTheFirstLeftFacingUntilTheNextScene) {
    enterCorridor();
    EXPECT_FALSE(player().turnback);
    input().press("<Keyboard>/rightArrow");
    frames(10);
    EXPECT_FALSE(player().turnback);
    input().release("<Keyboard>/rightArrow");
    input().press("<Keyboard>/leftArrow");
    frames(5);
    EXPECT_TRUE(player().turnback);
    input().release("<Keyboard>/leftArrow");
    input().press("<Keyboard>/rightArrow");
    frames(10);
    EXPECT_FLOAT_EQ(facing(), 0.0f);
    EXPECT_TRUE(player().turnback) << "facing right again does not clear it";

    // Loading the scene again makes a new player, and this is the way the flag gets back to false.
    start("Scene0");
    frames(2);
    EXPECT_FALSE(player().turnback);
}

// ---- the gamepad watch ----

// On its own, without the pause menu that takes its requests.
class GamepadWatch : public vktest::EngineFixture {
protected:
    // The request is a static that outlives a test's engine, so it is reset before the watch is
    // made. Otherwise a request left by an earlier test would pass for a new one.
    GamepadWatch() : input(engine.add<vk::InputSystem>()) {
        game::resetStatics();
        vk::GameObject::create("player")->addComponent<HandleDetect>();
    }
    vk::InputSystem& input;
};

TEST_F(GamepadWatch, UnpluggingTheGamepadAsksForOnePausePerUnplug) {
    // The absence of a pad is not a loss. The watch asks for a pause only when a pad it has seen
    // goes away.
    frames(5);
    EXPECT_FALSE(HandleDetect::padAutoPause) << "no pad was ever there";

    input.connectGamepad(0);
    frames(3);
    EXPECT_FALSE(HandleDetect::padAutoPause);
    input.disconnectGamepad(0);
    frames(1);
    EXPECT_TRUE(HandleDetect::padAutoPause);

    HandleDetect::padAutoPause = false;  // the pause menu takes the request
    frames(10);
    EXPECT_FALSE(HandleDetect::padAutoPause) << "one unplug, one request";

    // Plugging in asks for nothing by itself, but it readies the watch, so the next unplug counts
    // again.
    input.connectGamepad(0);
    frames(3);
    EXPECT_FALSE(HandleDetect::padAutoPause);
    input.disconnectGamepad(0);
    frames(1);
    EXPECT_TRUE(HandleDetect::padAutoPause);
}

TEST_F(GamepadWatch, OnePadOfTwoUnpluggedIsNoRequest) {
    input.connectGamepad(0);
    input.connectGamepad(1);
    frames(2);
    // What counts is whether any pad is left, not which one went. The request comes only with the
    // last of them.
    input.disconnectGamepad(1);
    frames(2);
    EXPECT_FALSE(HandleDetect::padAutoPause) << "a pad is still there";
    input.disconnectGamepad(0);
    frames(1);
    EXPECT_TRUE(HandleDetect::padAutoPause);
}

// ---- deaths ----

struct TimedDeathCase {
    // The name of the method that sendMessage calls, which also serves as the test's suffix.
    const char* handler;
    // Seconds of game time between the handler and the restart menu.
    double delay;
};
void PrintTo(const TimedDeathCase& c, std::ostream* os) { *os << c.handler; }

class PlayerTimedDeath : public Player, public ::testing::WithParamInterface<TimedDeathCase> {};

TEST_P(PlayerTimedDeath, TheRestartMenuOpensAfterItsDelayOfGameTime) {
    const TimedDeathCase& c = GetParam();
    enterCorridor();
    player().gameObject().sendMessage(c.handler);
    // Checked before any frame runs: the handler itself marks the player dead and tells the
    // animator.
    EXPECT_FALSE(player().live);
    EXPECT_TRUE(anim().getBool("Dead"));
    frames(2);
    EXPECT_EQ(anim().currentStateName(), "p-GG");

    seconds(0.5);
    vk::Time::setTimeScale(0);  // a menu stops the game for a while
    // seconds() goes on counting while game time stands still. Ten seconds is longer than either
    // delay, so a timer running on real time would open the menu here.
    seconds(10);
    EXPECT_FALSE(Menu_Restart::gameover);
    vk::Time::setTimeScale(1);
    // For a delay of 2 s, game time is now two frames, 0.5 s and 1.4 s, about 1.93 s, so the menu
    // is still closed. The next 0.15 s brings it to about 2.08 s, just past the delay.
    seconds(c.delay - 0.5 - 0.1);
    EXPECT_FALSE(Menu_Restart::gameover) << "opened before " << c.delay << " s of game time";
    seconds(0.15);
    EXPECT_TRUE(Menu_Restart::gameover);
}

INSTANTIATE_TEST_SUITE_P(Handlers, PlayerTimedDeath,
                         ::testing::Values(TimedDeathCase{"BiteDeath", 2.0}, TimedDeathCase{"GuiDeath", 4.0}),
                         [](const auto& row) { return std::string(row.param.handler); });

struct AnimatedDeathCase {
    const char* handler;
    // The animator state the death plays, whose event calls callRestart.
    const char* state;
};
void PrintTo(const AnimatedDeathCase& c, std::ostream* os) { *os << c.handler; }

class PlayerAnimatedDeath : public Player, public ::testing::WithParamInterface<AnimatedDeathCase> {};

TEST_P(PlayerAnimatedDeath, TheRestartMenuWaitsForTheDeathAnimationsCall) {
    const AnimatedDeathCase& c = GetParam();
    enterCorridor();
    player().gameObject().sendMessage(c.handler);
    EXPECT_FALSE(player().live);
    frames(2);
    EXPECT_EQ(anim().currentStateName(), c.state);
    seconds(1.0);
    EXPECT_FALSE(Menu_Restart::gameover);
    // 3.5 s after the handler in all, by which time the animation must have reached its call.
    seconds(2.5);
    EXPECT_TRUE(Menu_Restart::gameover) << "the animation's callRestart did not arrive";
}

TEST_P(PlayerAnimatedDeath, WithoutTheAnimationsCallNoRestartMenuOpens) {
    enterCorridor();
    player().gameObject().sendMessage("Stop");  // the pose freezes: no more animation events
    player().gameObject().sendMessage(GetParam().handler);
    // Far longer than the animation needs, so this also shows that no timer stands in for the
    // missing call. Sending callRestart by hand then opens the menu at once.
    seconds(10);
    EXPECT_FALSE(Menu_Restart::gameover);
    player().gameObject().sendMessage("callRestart");
    EXPECT_TRUE(Menu_Restart::gameover);
}

INSTANTIATE_TEST_SUITE_P(Handlers, PlayerAnimatedDeath,
                         ::testing::Values(AnimatedDeathCase{"BugsDeath", "p-bughit"},
                                           AnimatedDeathCase{"GirlDeath", "p-scream"}),
                         [](const auto& row) { return std::string(row.param.handler); });

TEST_F(Player, TheCryingGirlStopsAWalkingPlayerOnTheSpot) {
    enterCorridor();
    input().press("<Keyboard>/rightArrow");
    frames(10);
    player().gameObject().sendMessage("GirlDeath");
    // No frame has run since the message, so the handler itself must have stopped the body. The
    // arrow is still held, and the 30 frames below show that it does not set the player walking
    // again.
    EXPECT_FLOAT_EQ(vx(), 0.0f);
    const float x = playerX();
    frames(30);
    EXPECT_NEAR(playerX(), x, 1e-3f);
}

// A slow-motion moment for the animations: a tenth of the speed for 0.1 s of game time, which is
// a second of real time.
TEST_F(Player, TimeStopSlowsTheGameForOneRealSecond) {
    enterCorridor();
    player().gameObject().sendMessage("timeStop");
    EXPECT_FLOAT_EQ(vk::Time::timeScale(), 0.1f);
    // At a tenth of the speed, 0.9 s of real time is 0.09 s of game time, just short of the 0.1 s.
    // Another 0.2 s makes 0.11 s, and the normal speed is back.
    seconds(0.9);
    EXPECT_FLOAT_EQ(vk::Time::timeScale(), 0.1f);
    seconds(0.2);
    EXPECT_FLOAT_EQ(vk::Time::timeScale(), 1.0f);
}

// The fall behind the false exit: the player is still alive, but while the fall plays the
// controls no longer steer, and its animation opens the restart menu.
TEST_F(Player, DuringThePushedFallMovementInputIsIgnored) {
    enterCorridor();
    input().press("<Keyboard>/rightArrow");
    frames(10);
    // Sets the animator's trigger directly, which starts the fall without going through the false
    // exit.
    anim().setTrigger("Push");
    frames(2);
    ASSERT_EQ(anim().currentStateName(), "p-falldeath");
    EXPECT_TRUE(player().live);

    input().release("<Keyboard>/rightArrow");
    input().press("<Keyboard>/leftArrow");
    frames(10);
    // The input is still read into moveAct. It is the velocity, the facing and turnback that must
    // ignore it while the fall plays.
    EXPECT_EQ(player().moveAct, (vk::Vec2{-1, 0}));
    // The player was walking right, so the body may keep some of that speed or lose it, but it
    // must not go left.
    EXPECT_GE(vx(), 0.0f) << "the fall was steered";
    EXPECT_FLOAT_EQ(facing(), 0.0f);
    EXPECT_FALSE(player().turnback);
    EXPECT_FALSE(Menu_Restart::gameover);
    seconds(3.0);
    EXPECT_TRUE(Menu_Restart::gameover);
}

TEST_F(Player, AfterDeathInputRaisesPulsesButNeitherMovesNorTurns) {
    enterCorridor();
    player().gameObject().sendMessage("BiteDeath");
    PulseProbe& seen = probe();
    const float x = playerX();

    // Both keys stay down to the end of the test, so the pulses below are raised on top of held
    // movement input.
    input().press("<Keyboard>/leftArrow");
    input().press("<Keyboard>/leftShift");
    frames(30);
    EXPECT_NEAR(playerX(), x, 1e-3f);
    EXPECT_FLOAT_EQ(vx(), 0.0f);
    EXPECT_FLOAT_EQ(facing(), 0.0f);
    EXPECT_FALSE(player().turnback);

    // Drops the 30 frames recorded so far. After one more frame each vector then holds exactly one
    // entry, which can be compared as a whole.
    seen.interactSeen.clear();
    seen.pauseSeen.clear();
    input().press("<Keyboard>/e");
    input().press("<Keyboard>/p");
    frames(1);
    EXPECT_EQ(seen.interactSeen, std::vector<bool>{true});
    EXPECT_EQ(seen.pauseSeen, std::vector<bool>{true});
}

}  // namespace
