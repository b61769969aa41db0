// The order of one frame, the clock, activation and destruction.
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "support/EngineFixture.h"
#include "support/Spy.h"

using vktest::calls;
using vktest::countOf;
using vktest::Spy;

namespace {

// The call log sits behind free functions, outside the fixture, so the constructor empties it;
// otherwise calls left by an earlier test would show up in this test's exact comparisons.
class CoreFrame : public vktest::EngineFixture {
protected:
    CoreFrame() { vktest::clearCalls(); }

    // Keeps the recorded order. The dot put before the hook makes the match exact: "Update" takes
    // "A.Update" but neither "A.FixedUpdate" nor "A.LateUpdate".
    static std::vector<std::string> only(const std::string& hook) {
        std::vector<std::string> out;
        for (const auto& c : calls())
            if (c.ends_with("." + hook)) out.push_back(c);
        return out;
    }
};

// The nested B tells the visiting orders apart: depth first gives A, B, C, while going level by
// level would give A, C, B.
const char* kParentChild = R"({"objects": [
  {"name": "A", "components": [{"type": "Spy", "label": "A"}],
   "children": [{"name": "B", "components": [{"type": "Spy", "label": "B"}]}]},
  {"name": "C", "components": [{"type": "Spy", "label": "C"}]}
]})";

TEST_F(CoreFrame, LoadingAwakensEveryObjectBeforeAnyStart) {
    build(kParentChild);
    // Awake and OnEnable run as a pair per object before the next object's turn. Start is missing
    // here because it waits for the first frame.
    EXPECT_EQ(calls(), (std::vector<std::string>{"A.Awake", "A.OnEnable", "B.Awake", "B.OnEnable", "C.Awake",
                                                 "C.OnEnable"}));
    vktest::clearCalls();
    engine.frame(0.02);  // long enough for one fixed step
    // Start in scene order, then each step for all behaviours before the next step.
    std::vector<std::string> expected{"A.Start", "B.Start", "C.Start", "A.FixedUpdate", "B.FixedUpdate",
                                      "C.FixedUpdate", "A.Update", "B.Update", "C.Update",
                                      "A.LateUpdate", "B.LateUpdate", "C.LateUpdate"};
    EXPECT_EQ(calls(), expected);
}

// The counts fit frames of 1/60 s and steps of 0.02 s. At scale 1, three frames make 0.05 s: two
// steps, with 0.01 s left over. At scale 0.1, twelve frames make 0.02 s, just one step.
struct FixedCase {
    float timeScale;
    int frames;
    int fixedSteps;
};

// CoreFrame already brings the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class FixedSteps : public CoreFrame, public ::testing::WithParamInterface<FixedCase> {};

TEST_P(FixedSteps, FollowScaledTime) {
    build(R"({"objects": [{"name": "A", "components": [{"type": "Spy", "label": "A"}]}]})");
    vk::Time::setTimeScale(GetParam().timeScale);
    frames(GetParam().frames);
    EXPECT_EQ(countOf("A.FixedUpdate"), GetParam().fixedSteps);
    // Update follows frames, not scaled time: at scale 0 it still runs 120 times while FixedUpdate
    // never does.
    EXPECT_EQ(countOf("A.Update"), GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(Scales, FixedSteps,
                         ::testing::Values(FixedCase{1.0f, 60, 50}, FixedCase{1.0f, 3, 2}, FixedCase{0.1f, 12, 1},
                                           FixedCase{0.1f, 60, 5}, FixedCase{0.0f, 120, 0},
                                           FixedCase{2.0f, 60, 100}),
                         [](const auto& param) { return "case" + std::to_string(param.index); });

TEST_F(CoreFrame, DeltaTimeIsCappedScaledAndFixedInsidePhysicsSteps) {
    // A frame of a whole second is cut to a third of a second.
    engine.frame(1.0);
    EXPECT_NEAR(vk::Time::deltaTime(), 1.0 / 3.0, 1e-6);
    vk::Time::setTimeScale(0.5f);
    engine.frame(0.1);
    EXPECT_NEAR(vk::Time::deltaTime(), 0.05, 1e-6);
    EXPECT_NEAR(vk::Time::unscaledDeltaTime(), 0.1, 1e-6);
    // Inside a fixed step deltaTime gives the step length, untouched by the scale of 0.5. The flag
    // is set by hand here and must be cleared again before the paused frame is checked.
    vk::Time::setInFixedStep(true);
    EXPECT_FLOAT_EQ(vk::Time::deltaTime(), 0.02f);
    vk::Time::setInFixedStep(false);
    vk::Time::setTimeScale(0.0f);
    engine.frame(0.1);
    EXPECT_EQ(vk::Time::deltaTime(), 0.0f);
    // The paused frame counts too.
    EXPECT_EQ(vk::Time::frameCount(), 3u);
}

TEST_F(CoreFrame, InactiveAtLoadAwakensOnlyWhenFirstActivated) {
    build(R"({"objects": [{"name": "A", "active": false, "components": [{"type": "Spy", "label": "A"}]}]})");
    frames(2);
    EXPECT_TRUE(calls().empty());
    vk::GameObject* a = nullptr;
    // find does not return inactive objects, so A is taken from the roots; there is only one, and
    // the loop ends on it.
    for (auto* root : engine.world().roots()) a = root;
    a->setActive(true);
    // Both hooks run inside setActive, before any frame; Start again waits for the next one.
    EXPECT_EQ(calls(), (std::vector<std::string>{"A.Awake", "A.OnEnable"}));
    frames(1);
    EXPECT_EQ(only("Start"), std::vector<std::string>{"A.Start"});
}

TEST_F(CoreFrame, DeactivationDisablesAtOnceAndStartRunsOnce) {
    build(kParentChild);
    frames(1);
    vktest::clearCalls();
    vk::GameObject* a = vk::GameObject::find("A");
    a->setActive(false);
    // B is disabled through its parent, without a setActive call of its own.
    EXPECT_EQ(calls(), (std::vector<std::string>{"A.OnDisable", "B.OnDisable"}));
    EXPECT_EQ(vk::GameObject::find("A/B"), nullptr);
    frames(1);
    EXPECT_EQ(only("Update"), std::vector<std::string>{"C.Update"});
    vktest::clearCalls();
    a->setActive(true);
    frames(1);
    EXPECT_EQ(countOf("A.OnEnable"), 1);
    // Coming back repeats OnEnable but not Start, which ran in the first frame.
    EXPECT_EQ(countOf("A.Start"), 0);
    EXPECT_EQ(countOf("B.Update"), 1);
}

TEST_F(CoreFrame, DisabledBehaviourSkipsStepsButKeepsItsObject) {
    build(kParentChild);
    frames(1);
    Spy* b = vk::GameObject::find("A/B")->getComponent<Spy>();
    b->setEnabled(false);
    vktest::clearCalls();
    frames(1);
    EXPECT_EQ(countOf("B.Update"), 0);
    EXPECT_EQ(countOf("A.Update"), 1);
}

TEST_F(CoreFrame, DestroyTakesEffectAtTheEndOfTheFrame) {
    build(kParentChild);
    frames(1);
    vk::GameObject* a = vk::GameObject::find("A");
    vk::Ref<vk::GameObject> ref(a);
    // Only A is passed to destroy, so this reference shows that the child goes with it.
    vk::Ref<Spy> child(vk::GameObject::find("A/B")->getComponent<Spy>());
    vk::destroy(a);
    // Clearing after destroy means that the OnDisable calls expected below have to come from the
    // frame itself.
    vktest::clearCalls();
    frames(1);
    // It still ran this frame, then went: disable before destroy, children with it.
    EXPECT_EQ(countOf("A.Update"), 1);
    EXPECT_EQ(calls().back(), "B.OnDestroy");
    EXPECT_EQ(only("OnDisable"), (std::vector<std::string>{"A.OnDisable", "B.OnDisable"}));
    EXPECT_FALSE(ref);
    EXPECT_FALSE(child);
    EXPECT_EQ(vk::GameObject::find("A"), nullptr);
    vktest::clearCalls();
    frames(1);
    EXPECT_EQ(only("Update"), std::vector<std::string>{"C.Update"});
}

TEST_F(CoreFrame, BehaviourAddedDuringPlayStartsNextFrame) {
    build(kParentChild);
    frames(1);
    vktest::clearCalls();
    vk::GameObject* d = vk::GameObject::create("D");
    d->addComponent<Spy>()->label = "D";
    // The label is set after Awake; the calls carry the default label.
    EXPECT_EQ(calls(), (std::vector<std::string>{"spy.Awake", "spy.OnEnable"}));
    frames(1);
    // The label is in place by this frame, so Start is logged under D. The other objects had
    // theirs before the log was cleared.
    EXPECT_EQ(only("Start"), std::vector<std::string>{"D.Start"});
}

TEST_F(CoreFrame, ComponentsInChildrenTakeEveryObjectBelowDepthFirstActiveOrNot) {
    build(R"({"objects": [{"name": "A", "components": [{"type": "Spy", "label": "A"}], "children": [
      {"name": "B", "active": false, "components": [{"type": "Spy", "label": "B"}],
       "children": [{"name": "D", "components": [{"type": "Spy", "label": "D"}]}]},
      {"name": "C", "components": [{"type": "Spy", "label": "C1"}, {"type": "Spy", "label": "C2"}]}]}]})");
    std::vector<std::string> labels;
    // The root's own component comes first, D is found below the inactive B, and two components on
    // one object keep their listed order.
    for (Spy* s : engine.world().roots().front()->getComponentsInChildren<Spy>()) labels.push_back(s->label);
    EXPECT_EQ(labels, (std::vector<std::string>{"A", "B", "D", "C1", "C2"}));
}

}  // namespace
