// The run timer on screen and the statistics, counted from what happens in play: a scripted run
// from floor 2 to the exit, a death, and the timer's gold while ahead of the fast run's pace.
#include <gtest/gtest.h>

#include "RunTestSupport.h"
#include "engine/ui/Text.h"
#include "game/options/GameOptions.h"
#include "game/options/RunStatistics.h"
#include "game/run/RunTimerDisplay.h"
#include "game/run/TimeCounter.h"

namespace {

using vktest::objectAt;

// The tests here play the real corridor scene and then read RunStatistics, whose static counters
// change as play goes on. The floor and id are set with onFloor before start, because the scene
// loads from them.
class Statistics : public vktest::CorridorFixture {
protected:
    // Moves only the player's x, then lets three frames pass so the game sees the new place before
    // the key is pressed. A wrong path fails the test in xOf.
    void useAt(std::string_view path) {
        placePlayer(xOf(path));
        frames(3);
        tap("<Keyboard>/e");
    }
    vk::Text& timerText() { return *component<vk::Text>("Canvas/RunTimer"); }
};

TEST_F(Statistics, AScriptedWinCountsTheRunTheRightFloorsTheDeviantAndTheTime) {
    onFloor(2, 25);  // a deviant floor: up is right
    start("Scene0");
    frames(2);
    EXPECT_EQ(RunStatistics::runsStarted, 1) << "the run's timer was made";
    useAt("upstair");
    ASSERT_EQ(GlobalVar::level, 1);
    frames(2);
    seconds(2);
    // Read before the door is used, since the run ends there. The 0.1 s allowed below covers the
    // frames useAt spends on the way.
    const float atTheDoor = TimeCounter::timer;
    useAt("FloorLabels/Floor1/Exitdoor");

    EXPECT_EQ(RunStatistics::wins, 1);
    EXPECT_NEAR(RunStatistics::bestTime, atTheDoor, 0.1f);
    EXPECT_EQ(RunStatistics::bestStreak, 1);
    EXPECT_EQ(RunStatistics::runsStarted, 1) << "floor 1 is the same run";
    nlohmann::ordered_json stats = RunStatistics::toJson();
    EXPECT_EQ(stats["wins"], 1);
    EXPECT_EQ(stats["deviantsMet"], nlohmann::ordered_json::array()) << "floor 2's id came from the command line";
}

TEST_F(Statistics, ADeathIsCountedByKindAndEndsTheStreak) {
    // The best is set above the running streak, so a death that cleared both, or copied one to the
    // other, would show.
    RunStatistics::bestStreak = 3;
    RunStatistics::streak = 2;
    onFloor(6, 16);  // the monster guard
    start("Scene0");
    frames(2);
    input().press("<Keyboard>/rightArrow");
    seconds(9);
    input().release("<Keyboard>/rightArrow");
    EXPECT_FALSE(player().live);
    EXPECT_EQ(RunStatistics::deaths[static_cast<std::size_t>(DeathSlot::MonsterGuard)], 1);
    EXPECT_EQ(RunStatistics::streak, 0);
    EXPECT_EQ(RunStatistics::bestStreak, 3);
    EXPECT_EQ(RunStatistics::toJson()["deaths"]["monsterGuard"], 1);
}

TEST_F(Statistics, TheTimerShowsTheRunsTimeWhileItsOptionIsOnGoldAheadOfThePace) {
    onFloor(13, 0);
    start("Scene0");
    seconds(1);
    EXPECT_EQ(timerText().text, "") << "off by default";
    GameOptions::applyCommandLine("run-timer=on");
    // 65.4 s is one minute and five whole seconds; the fraction is dropped. The next frame redraws
    // the text.
    TimeCounter::timer = 65.4f;
    frames(1);
    EXPECT_EQ(timerText().text, "1:05");
    EXPECT_NE(timerText().color, component<RunTimerDisplay>("Canvas/RunTimer")->goldColor)
        << "65 s on the first floor is far behind 180 s for 13";

    struct Case {
        float seconds;
        int level;
        bool gold;
    };
    // The pairs agree with 180 s spread evenly over 13 floors: about 13.8 s for the first, 96.9 s
    // for seven, and exactly 180 s still counts as gold.
    const Case cases[] = {{13.0f, 13, true}, {14.0f, 13, false}, {96.0f, 7, true}, {98.0f, 7, false},
                          {180.0f, 1, true}, {180.5f, 1, false}};
    for (const Case& c : cases)
        EXPECT_EQ(RunTimerDisplay::underPace(c.seconds, c.level), c.gold) << c.seconds << " s on floor " << c.level;
    // Rounding up would give 10:00, so this holds the format to cutting the fraction off.
    EXPECT_EQ(RunTimerDisplay::format(599.9f), "9:59");
}

}  // namespace
