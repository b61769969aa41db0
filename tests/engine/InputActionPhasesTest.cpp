// The phase machine of input actions, driven through the input system's event queue with the
// game's own action map.
#include <gtest/gtest.h>

#include "engine/input/InputSystem.h"
#include "tests/engine/InputTestSupport.h"

namespace vk {
namespace {

using testing::ActionRecorder;

enum class Op { Press, Release, Axis, Stick, Enable, Disable, Frame };

/// One row of a phase table: an operation, then what the action reports for it. Queue
/// operations are followed by an input step; enabling and disabling report what fires inside
/// the call.
struct Step {
    Op op;
    const char* path;
    Vec2 value;
    const char* expected;
};

class InputPhases : public ::testing::Test {
protected:
    void SetUp() override {
        asset = testing::loadGameplay();
        ASSERT_NE(asset, nullptr);
        input.connectGamepad(1);
        input.readInput();
        asset->enable();
    }

    InputAction& action(const char* name) { return *asset->findAction(name); }

    void run(InputAction& target, const std::vector<Step>& steps, bool withValues = false) {
        ActionRecorder recorder(target);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            const Step& s = steps[i];
            switch (s.op) {
                case Op::Press: ASSERT_TRUE(input.press(s.path)) << s.path; break;
                case Op::Release: ASSERT_TRUE(input.release(s.path)) << s.path; break;
                case Op::Axis: ASSERT_TRUE(input.setAxis(s.path, s.value.x)) << s.path; break;
                case Op::Stick: ASSERT_TRUE(input.setStick(s.path, s.value)) << s.path; break;
                case Op::Enable: target.enable(); break;
                case Op::Disable: target.disable(); break;
                case Op::Frame: break;
            }
            if (s.op != Op::Enable && s.op != Op::Disable) input.readInput();
            EXPECT_EQ(withValues ? recorder.phasesWithValues() : recorder.phases(), s.expected) << "step " << i;
        }
    }

    InputSystem input;
    std::unique_ptr<InputActionAsset> asset;
};

TEST_F(InputPhases, ButtonReportsPressOnceAndReleaseAndOnlyWhileEnabled) {
    run(action("Interact"), {
        {Op::Press, "<Keyboard>/e", {}, "started performed"},
        {Op::Press, "<Keyboard>/e", {}, ""},  // held: nothing more
        {Op::Release, "<Keyboard>/e", {}, "canceled"},
        {Op::Press, "<Gamepad>/buttonSouth", {}, "started performed"},
        {Op::Press, "<Keyboard>/e", {}, ""},  // a second control while the first is held
        {Op::Release, "<Gamepad>/buttonSouth", {}, ""},
        {Op::Release, "<Keyboard>/e", {}, "canceled"},
        {Op::Disable, "", {}, ""},
        {Op::Press, "<Keyboard>/e", {}, ""},  // pressed while disabled
        {Op::Enable, "", {}, ""},
        {Op::Frame, "", {}, ""},  // the press began before enabling: not reported
        {Op::Press, "<Keyboard>/q", {}, ""},  // nor when the keyboard changes otherwise
        {Op::Release, "<Keyboard>/e", {}, ""},
        {Op::Press, "<Keyboard>/e", {}, "started performed"},
    });
}

TEST_F(InputPhases, TriggerPressesAtHalfAndReleasesAtOrBelowThreeEighths) {
    run(action("Run"), {
        {Op::Axis, "<Gamepad>/rightTrigger", {0.4f, 0}, ""},
        {Op::Axis, "<Gamepad>/rightTrigger", {0.5f, 0}, "started performed"},
        {Op::Axis, "<Gamepad>/rightTrigger", {0.9f, 0}, ""},
        {Op::Axis, "<Gamepad>/rightTrigger", {0.4f, 0}, ""},  // still pressed
        {Op::Axis, "<Gamepad>/rightTrigger", {0.375f, 0}, "canceled"},
        {Op::Axis, "<Gamepad>/rightTrigger", {0.45f, 0}, ""},  // below the press point again
        {Op::Axis, "<Gamepad>/rightTrigger", {1.0f, 0}, "started performed"},
    });
}

TEST_F(InputPhases, EitherShiftHoldsRun) {
    run(action("Run"), {
        {Op::Press, "<Keyboard>/leftShift", {}, "started performed"},
        {Op::Press, "<Keyboard>/rightShift", {}, ""},
        {Op::Release, "<Keyboard>/leftShift", {}, ""},  // the right one still holds it
        {Op::Release, "<Keyboard>/rightShift", {}, "canceled"},
        {Op::Press, "<Keyboard>/rightShift", {}, "started performed"},
    });
}

TEST_F(InputPhases, CompositeReportsEveryNewVectorNormalisedAndCancelsAtZero) {
    run(action("Move"), {
        {Op::Press, "<Keyboard>/upArrow", {}, "started(0.00,1.00) performed(0.00,1.00)"},
        {Op::Press, "<Keyboard>/rightArrow", {}, "performed(0.71,0.71)"},
        {Op::Release, "<Keyboard>/upArrow", {}, "performed(1.00,0.00)"},
        {Op::Release, "<Keyboard>/rightArrow", {}, "canceled(0.00,0.00)"},
        // The stick's directions count past the press point, then drive the same action.
        {Op::Stick, "<Gamepad>/leftStick", {-0.4f, 0}, ""},
        {Op::Stick, "<Gamepad>/leftStick", {-0.8f, 0.1f}, "started(-1.00,0.00) performed(-1.00,0.00)"},
        {Op::Press, "<Keyboard>/leftArrow", {}, ""},  // the same vector from another composite
        {Op::Stick, "<Gamepad>/leftStick", {0, 0}, ""},
        // As strong as the arrows: the composite bound first keeps driving until it lets go.
        {Op::Press, "<Gamepad>/dpad/down", {}, ""},
        {Op::Release, "<Keyboard>/leftArrow", {}, "performed(0.00,-1.00)"},
        {Op::Release, "<Gamepad>/dpad/down", {}, "canceled(0.00,0.00)"},
    }, true);
}

TEST_F(InputPhases, DiagonalHasLengthOne) {
    ASSERT_TRUE(input.press("<Keyboard>/downArrow"));
    ASSERT_TRUE(input.press("<Keyboard>/leftArrow"));
    input.readInput();
    Vec2 v = action("Move").readValue<Vec2>();
    EXPECT_NEAR(v.length(), 1.0f, 1e-6f);
    EXPECT_LT(v.x, 0);
    EXPECT_LT(v.y, 0);
}

TEST_F(InputPhases, InitialStateCheckReportsHeldDirectionButNotHeldButton) {
    asset->disable();
    ASSERT_TRUE(input.press("<Keyboard>/rightArrow"));
    ASSERT_TRUE(input.press("<Keyboard>/e"));
    input.readInput();
    ActionRecorder move(action("Move")), interact(action("Interact"));
    asset->enable();
    EXPECT_EQ(move.phases(), "");  // not inside the call: in the next input step
    input.readInput();
    EXPECT_EQ(move.phasesWithValues(), "started(1.00,0.00) performed(1.00,0.00)");
    EXPECT_EQ(interact.phases(), "");
    EXPECT_EQ(move.controls().front(), "<Keyboard>/rightArrow");
    input.readInput();
    EXPECT_EQ(move.phases(), "");
}

TEST_F(InputPhases, DisablingCancelsInsideTheCall) {
    run(action("Move"), {
        {Op::Press, "<Keyboard>/leftArrow", {}, "started(-1.00,0.00) performed(-1.00,0.00)"},
        {Op::Disable, "", {}, "canceled(0.00,0.00)"},
        {Op::Release, "<Keyboard>/leftArrow", {}, ""},
        {Op::Disable, "", {}, ""},  // disabling twice cancels once
    }, true);
    EXPECT_EQ(action("Move").phase(), InputActionPhase::Disabled);

    // The map's and the asset's disable go through the same path.
    ActionRecorder run(action("Run"));
    ASSERT_TRUE(input.press("<Keyboard>/leftShift"));
    input.readInput();
    EXPECT_EQ(run.phases(), "started performed");
    asset->findMap("Gameplay")->disable();
    EXPECT_EQ(run.phases(), "canceled");
    EXPECT_FALSE(asset->enabled());
}

TEST_F(InputPhases, HandlerThatDisablesItsActionOnStartGetsNoPerformed) {
    InputAction& attack = action("Attack");
    ActionRecorder recorder(attack);
    attack.started.subscribe([](const CallbackContext& c) { c.action().disable(); });
    ASSERT_TRUE(input.press("<Keyboard>/f"));
    input.readInput();
    EXPECT_EQ(recorder.phases(), "started canceled");
    EXPECT_FALSE(attack.enabled());
}

TEST_F(InputPhases, PressAndReleaseInOneStepAreBothReported) {
    ActionRecorder recorder(action("Pause"));
    ASSERT_TRUE(input.press("<Keyboard>/p"));
    ASSERT_TRUE(input.release("<Keyboard>/p"));
    input.readInput();
    EXPECT_EQ(recorder.phases(), "started performed canceled");
}

TEST_F(InputPhases, UnsubscribedHandlerIsNotCalled) {
    int first = 0, second = 0;
    InputAction& attack = action("Attack");
    HandlerToken a = attack.started.subscribe([&](const CallbackContext&) { ++first; });
    attack.started.subscribe([&](const CallbackContext&) { ++second; });
    EXPECT_TRUE(attack.started.unsubscribe(a));
    EXPECT_FALSE(attack.started.unsubscribe(a));
    EXPECT_FALSE(attack.performed.unsubscribe(a));  // another signal's token removes nothing there
    ASSERT_TRUE(input.press("<Gamepad>/buttonWest"));
    input.readInput();
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(InputPhases, EveryActionSetSeesTheSamePress) {
    // The player and the insecticide each own a set made from the same description.
    auto second = testing::loadGameplay();
    second->findMap("Gameplay")->enable();
    ActionRecorder player(action("Attack")), spray(*second->findAction("Attack"));
    ASSERT_TRUE(input.press("<Gamepad>/buttonWest"));
    input.readInput();
    EXPECT_EQ(player.phases(), "started performed");
    EXPECT_EQ(spray.phases(), "started performed");
}

TEST_F(InputPhases, DestroyingASetInsideAHandlerLeavesTheOthersWorking) {
    auto survivor = testing::loadGameplay();
    survivor->enable();
    ActionRecorder interact(*survivor->findAction("Interact"));
    action("Attack").started.subscribe([&](const CallbackContext&) { asset.reset(); });
    ASSERT_TRUE(input.press("<Keyboard>/f"));
    ASSERT_TRUE(input.press("<Keyboard>/e"));
    input.readInput();
    EXPECT_EQ(asset, nullptr);
    EXPECT_EQ(interact.phases(), "started performed");
}

}  // namespace
}  // namespace vk
