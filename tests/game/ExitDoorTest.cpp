// The exit door of floor 1: one press closes the interaction gate, flashes the screen, records
// the run's deviants, tests the fast run, ends the run timer, saves, and 3 s later the ending.
#include <nlohmann/json.hpp>

#include "EndOfRunTestSupport.h"
#include "RunTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/ui/Image.h"
#include "game/achievements/AchievementRecorder.h"
#include "game/deviants/scenery/Kitty.h"
#include "game/run/Exitdoor.h"
#include "game/run/TimeCounter.h"

namespace {

using vktest::logged;
using vktest::objectAt;

class ExitDoor : public vktest::CorridorFixture {
protected:
    /// Floor 1 of a run whose floors drew `deviants` (entry k: floor k + 1), the player at the door.
    void atTheDoor(const std::array<int, 13>& deviants) {
        GlobalVar::Deviants = deviants;
        onFloor(1, 0);
        start("Scene0");
        frames(2);
        placePlayer(xOf("FloorLabels/Floor1/Exitdoor"));
        frames(3);
        ASSERT_TRUE(door().isPlayerEnter);
    }
    Exitdoor& door() { return *objectAt("FloorLabels/Floor1/Exitdoor")->getComponent<Exitdoor>(); }
    /// The one frame in which E arrives.
    void pressE() {
        input().press("<Keyboard>/e");
        frames(1);
        input().release("<Keyboard>/e");
    }
};

TEST_F(ExitDoor, OnePressEndsTheRunAndTheEndingLoadsThreeSecondsLater) {
    vktest::SaveFolder folder;
    // Floors 12 to 2 met ids 12, 30 (twice), 45 and 11; the others were normal.
    atTheDoor({0, 12, 30, 5, 30, 45, 10, 11, 0, 3, 0, 7, 0});
    GlobalVar::possessDoll = true;
    Kitty::countEnable = false;
    Kitty::count = 6;
    ASSERT_NE(vk::GameObject::find("TimeCounter"), nullptr);
    const int savesBefore = logged("save");

    pressE();
    EXPECT_FALSE(GlobalVar::E);
    EXPECT_EQ(door().img->color, door().flashColor);
    EXPECT_EQ(objectAt("Overlays/ExitFlash")->getComponent<vk::Image>(), door().img.get());
    EXPECT_EQ(vktest::sharedSourceClips(), (std::vector<std::string>{"ExitDoorOpen", "piano1"}));
    EXPECT_EQ(player().myAnim->speed, 0.0f);
    std::array<bool, 35> rd{};
    for (int id : {12, 30, 45, 11}) rd[static_cast<std::size_t>(id - 11)] = true;
    EXPECT_EQ(AchievementRecorder::rd, rd);
    EXPECT_FALSE(GlobalVar::possessDoll);
    EXPECT_TRUE(Kitty::countEnable);
    EXPECT_EQ(Kitty::count, 0);
    EXPECT_TRUE(AchievementRecorder::secrets[4]) << "a run of a few seconds is a fast run";
    EXPECT_TRUE(TimeCounter::unique);
    EXPECT_EQ(TimeCounter::timer, 0.0f);
    EXPECT_EQ(vk::GameObject::find("TimeCounter"), nullptr);
    EXPECT_TRUE(GlobalVar::FirstWin);
    // The fast-run secret's save, then the first win's: both already hold this run's records.
    EXPECT_EQ(logged("save"), savesBefore + 2);
    const auto stored = nlohmann::json::parse(vktest::readText(folder.record()));
    EXPECT_EQ(stored["rd"], nlohmann::json(rd));
    EXPECT_EQ(stored["secrets"][4], true);
    EXPECT_EQ(stored["firstWin"], true);

    // A second press while the gate is closed does nothing.
    input().press("<Keyboard>/e");
    frames(1);
    input().release("<Keyboard>/e");
    frames(178);
    EXPECT_EQ(scene(), "Scene0");
    EXPECT_FALSE(GlobalVar::E);
    EXPECT_EQ(logged("save"), savesBefore + 2);
    frames(1);  // 180 frames after the press
    EXPECT_EQ(scene(), "ED");
    EXPECT_TRUE(GlobalVar::E);
    EXPECT_EQ(logged("save"), savesBefore + 3);
}

TEST_F(ExitDoor, ALaterWinSavesOnlyBeforeTheEndingAndStillStoresItsDeviants) {
    atTheDoor({0, 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    GlobalVar::FirstWin = true;
    AchievementRecorder::secrets[4] = true;
    const int savesBefore = logged("save");
    pressE();
    EXPECT_TRUE(AchievementRecorder::rd[20 - 11]);
    EXPECT_EQ(logged("save"), savesBefore) << "neither the first win nor the fast run saves again";
    frames(180);
    EXPECT_EQ(scene(), "ED");
    EXPECT_EQ(logged("save"), savesBefore + 1);
}

TEST_F(ExitDoor, TheFastRunIsJudgedByTheTimerAtThePress) {
    atTheDoor({});
    TimeCounter::timer = 200.0f;
    pressE();
    EXPECT_FALSE(AchievementRecorder::secrets[4]);
    EXPECT_EQ(TimeCounter::timer, 0.0f) << "the timer ends after it was judged";
}

}  // namespace
