// The two timers that feed secrets: the run timer, one object across the loads of a run that
// counts scaled time until the run ends, and the corridor's minute counter.
#include "EndOfRunTestSupport.h"
#include "RunTestSupport.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/achievements/AchievementRecorder.h"
#include "game/achievements/Secrets_Unlock.h"
#include "game/run/Menu_Restart.h"
#include "game/run/TimeCounter.h"

namespace {

using vktest::logged;
using vktest::objectAt;

// The tests write timer values by hand close to a limit and then step frames of 1/60 s, so minutes
// of play need no waiting. At time scale 1, sixty frames are one second.
class Timers : public vktest::CorridorFixture {
protected:
    void enterCorridor() {
        start("Scene0");
        frames(2);
    }
    /// Run timer objects in the world, alive or about to destroy themselves.
    static int timerObjects() {
        int n = 0;
        // Each root of that name adds 1. Counting them, rather than looking one up by name, is
        // what exposes a second timer left behind by a load.
        for (vk::GameObject* root : vk::World::current().roots()) n += root->name == "TimeCounter";
        return n;
    }
    // k counts from 1 while the secrets array counts from 0, so secrets[4] goes with Secret5.
    static bool badgeShown(int k) { return objectAt("Overlays/Secret" + std::to_string(k))->activeSelf(); }
};

TEST_F(Timers, TheFastRunSecretNeedsAtMost180Seconds) {
    struct Case {
        float timer;
        bool earned;
    };
    enterCorridor();
    for (const Case c : {Case{180.0f, true}, Case{180.01f, false}, Case{12.5f, true}, Case{0.0f, true}}) {
        SCOPED_TRACE(c.timer);
        // This state outlasts a case: without the reset, the earned 180 s case would make 180.01 s
        // look earned too.
        AchievementRecorder::secrets[4] = false;
        Secrets_Unlock::a = 0;
        objectAt("Overlays/Secret5")->setActive(false);
        const int saves = logged("save");
        TimeCounter::timer = c.timer;
        // No frame passes between this call and the checks, so they see exactly what Record left
        // behind.
        TimeCounter::Record();
        EXPECT_EQ(AchievementRecorder::secrets[4], c.earned);
        EXPECT_EQ(logged("save"), saves + (c.earned ? 1 : 0));
        EXPECT_EQ(Secrets_Unlock::a, c.earned ? 0.8f : 0.0f);
        EXPECT_EQ(badgeShown(5), c.earned);
    }
}

TEST_F(Timers, TheRunTimerCountsScaledTimeOnly) {
    enterCorridor();
    // The corridor has already run two frames, so the timer is not 0 here and the test compares
    // differences.
    const float before = TimeCounter::timer;
    vk::Time::setTimeScale(0);
    frames(120);
    EXPECT_EQ(TimeCounter::timer, before);
    vk::Time::setTimeScale(0.5f);
    frames(120);
    // 120 frames are 2 s unscaled, which at half speed add 1 s.
    EXPECT_NEAR(TimeCounter::timer - before, 1.0f, 1e-3f);
}

TEST_F(Timers, OneRunTimerLivesAcrossTheLoadsOfARunUntilARestartEndsIt) {
    enterCorridor();
    // With the two frames of enterCorridor this makes 60, hence the 1 s below. Each of the three
    // loads then adds 60 frames, giving 4 s.
    frames(58);
    EXPECT_NEAR(TimeCounter::timer, 1.0f, 1e-3f);
    for (int load = 0; load < 3; ++load) {  // wrong choices: the corridor again, same run
        vk::SceneManager::loadScene("Scene0");
        frames(60);
        EXPECT_EQ(timerObjects(), 1);
        // The flag stays false as long as the run's timer lives, and turns true once the restart
        // has ended it.
        EXPECT_FALSE(TimeCounter::unique);
    }
    EXPECT_NEAR(TimeCounter::timer, 4.0f, 1e-3f);

    Menu_Restart::gameover = true;
    frames(1);
    vk::GameObject::find("RestartMenu")->getComponent<Menu_Restart>()->Restart();
    frames(1);  // the old timer's last frame counts for nothing
    EXPECT_EQ(timerObjects(), 1);
    EXPECT_TRUE(TimeCounter::unique);
    EXPECT_EQ(TimeCounter::timer, 0.0f);
    frames(60);
    EXPECT_NEAR(TimeCounter::timer, 1.0f, 1e-3f) << "the new run's timer starts from 0";
}

TEST_F(Timers, TheMinuteCounterEarnsItsSecretAtTenMinutesAndThenOnlyCounts) {
    enterCorridor();
    MinCounter& counter = *vk::GameObject::find("MinCounter")->getComponent<MinCounter>();
    const int saves = logged("save");
    // One frame adds about 0.0167 s: 599.9 reaches only 599.917, while 599.99 below reaches
    // 600.007 and passes the ten minutes.
    counter.timer = 599.9f;
    frames(1);
    EXPECT_FALSE(AchievementRecorder::secrets[3]);
    counter.timer = 599.99f;
    frames(1);
    EXPECT_TRUE(AchievementRecorder::secrets[3]);
    EXPECT_EQ(logged("save"), saves + 1);
    EXPECT_TRUE(badgeShown(4));
    frames(60);
    // 61 frames, because the one that earned the secret counts as well. The counter runs on past
    // the limit without a second save.
    EXPECT_NEAR(counter.timer, 599.99f + 61.0f / 60.0f, 1e-3f);
    EXPECT_EQ(logged("save"), saves + 1);
}

}  // namespace
