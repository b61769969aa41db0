// Routines and delayed calls: scaled waits, next frame, ownership.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/assets/FieldCodec.h"
#include "engine/core/Time.h"
#include "support/EngineFixture.h"
#include "support/Spy.h"

namespace {

/// Records the frame at which each step of its routine runs.
class Waiter : public vk::Behaviour {
public:
    std::vector<std::uint64_t> resumedAt;
    std::vector<std::string> log;

    // The body runs up to its first co_await when the routine is started, so "begin" is logged
    // before startRoutine() returns, while "after wait" and the frame number are recorded on
    // resumption.
    vk::Routine waitFor(double seconds) {
        log.push_back("begin");
        co_await vk::Wait(seconds);
        resumedAt.push_back(vk::Time::frameCount());
        log.push_back("after wait");
    }
    vk::Routine nextFrames(int n) {
        for (int i = 0; i < n; ++i) {
            co_await vk::NextFrame();
            resumedAt.push_back(vk::Time::frameCount());
        }
    }
    void Update() override { log.push_back("Update"); }
    void Ring() { log.push_back("Ring@" + std::to_string(vk::Time::frameCount())); }
};

// Runs during static initialisation, before any test. Registering "Ring" as an operation is what
// lets invoke() find the method by its name.
const bool waiterRegistered = vk::registerComponent<Waiter>("Waiter", [](vk::TypeBuilder<Waiter>& t) {
    t.operation("Ring", &Waiter::Ring);
});

class Routines : public vktest::EngineFixture {
protected:
    // The first call in a test builds the object and spends one frame on it, so time starts at
    // frame 1. Later calls return the same component without advancing anything.
    Waiter& waiter() {
        if (!waiter_) {
            go_ = vk::GameObject::create("W");
            waiter_ = go_->addComponent<Waiter>();
            frames(1);  // started; now at frame 1
        }
        return *waiter_;
    }
    vk::GameObject* go_ = nullptr;
    Waiter* waiter_ = nullptr;
};

TEST_F(Routines, StartingRunsUpToTheFirstWait) {
    waiter().startRoutine(waiter().waitFor(1.0));
    EXPECT_EQ(waiter().log.back(), "begin");
}

struct WaitCase {
    float timeScale;
    double seconds;
    int framesRun;
    // An empty list means the routine must still be waiting when framesRun frames have passed.
    std::vector<std::uint64_t> resumedAt;  // absolute frame numbers
};

class WaitTimes : public Routines, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(WaitTimes, ResumeInTheFirstFrameWithEnoughScaledTime) {
    const WaitCase& c = GetParam();
    vk::Time::setTimeScale(c.timeScale);
    waiter().startRoutine(waiter().waitFor(c.seconds));  // begins in frame 1
    frames(c.framesRun);
    // Worked case: 0.5 s at scale 0.1 needs 5 s of frames, which is 300 at 60 per second, so the
    // wait begun in frame 1 ends in frame 301. Running 299 frames stops at frame 300, one too
    // early. A wait of zero still yields until frame 2.
    EXPECT_EQ(waiter().resumedAt, c.resumedAt);
}

// The scale set in frame 1 applies from frame 2: 1.5 s at scale 1 is 90 frames later.
INSTANTIATE_TEST_SUITE_P(Scales, WaitTimes,
                         ::testing::Values(WaitCase{1.0f, 1.5, 200, {91}}, WaitCase{1.0f, 0.0, 3, {2}},
                                           WaitCase{0.1f, 0.5, 400, {301}}, WaitCase{0.1f, 0.5, 299, {}},
                                           WaitCase{0.0f, 0.1, 600, {}}),
                         [](const auto& param) { return "case" + std::to_string(param.index); });

TEST_F(Routines, NextFrameResumesAfterThatFramesUpdate) {
    // Drops what the setup frame logged, so the two entries expected below belong to the two
    // frames run here.
    waiter().log.clear();
    waiter().startRoutine(waiter().nextFrames(2));
    frames(2);
    EXPECT_EQ(waiter().resumedAt, (std::vector<std::uint64_t>{2, 3}));
    EXPECT_EQ(waiter().log, (std::vector<std::string>{"Update", "Update"}));
    // Next-frame routines also run while the time scale is 0.
    vk::Time::setTimeScale(0);
    waiter().startRoutine(waiter().nextFrames(1));
    frames(1);
    // Setup ended at frame 1 and two frames followed, so the next one is frame 4.
    EXPECT_EQ(waiter().resumedAt.back(), 4u);
}

TEST_F(Routines, DeactivationStopsForGoodButDisablingDoesNot) {
    waiter().startRoutine(waiter().waitFor(0.5));
    waiter().setEnabled(false);
    // 0.6 s outlasts the 0.5 s wait, so the routine of the disabled component has had time to
    // finish.
    seconds(0.6);
    ASSERT_EQ(waiter().resumedAt.size(), 1u);

    waiter().startRoutine(waiter().waitFor(0.5));
    // Off and on again within one frame is enough to drop the routine: the count stays at 1
    // although twice the wait passes.
    go_->setActive(false);
    go_->setActive(true);
    seconds(1.0);
    EXPECT_EQ(waiter().resumedAt.size(), 1u);
    EXPECT_EQ(engine.world().routines().size(), 0u);
}

TEST_F(Routines, DestroyingTheOwnerEndsItsRoutines) {
    waiter().startRoutine(waiter().waitFor(0.5));
    // go_ and waiter_ must not be used once the next frame has run, so the checks go through the
    // world instead.
    vk::destroy(go_);
    frames(1);
    EXPECT_EQ(engine.world().routines().size(), 0u);
    seconds(1.0);  // nothing resumes into the freed behaviour
}

TEST_F(Routines, InvokeCallsTheNamedOperationOnTheSameClock) {
    waiter().invoke("Ring", 0.5);
    // 0.5 s is 30 frames, so a call made in frame 1 is due in frame 31, and 29 frames reach just
    // frame 30.
    frames(29);
    EXPECT_EQ(std::count_if(waiter().log.begin(), waiter().log.end(),
                            [](const std::string& l) { return l.starts_with("Ring"); }),
              0);
    frames(1);
    // Being the last entry also shows that the delayed call runs after that frame's Update, which
    // logs too.
    EXPECT_EQ(waiter().log.back(), "Ring@31");
    waiter().invoke("Ring", 0.5);
    waiter().cancelInvoke();
    seconds(1);
    EXPECT_EQ(waiter().log.back(), "Update");
    waiter().invoke("Ring", 0.2);
    go_->setActive(false);
    go_->setActive(true);
    seconds(1);
    EXPECT_EQ(waiter().log.back(), "Update");
}

}  // namespace
