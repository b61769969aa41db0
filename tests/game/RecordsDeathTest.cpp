// The death flags and the secrets they feed: each way to die is marked and saved once, the ninth
// earns its secret in the same frame, and a secret is earned, saved and presented only once.
#include "EndOfRunTestSupport.h"
#include "RunTestSupport.h"
#include "game/achievements/AchievementRecorder.h"
#include "game/achievements/Secrets_Unlock.h"
#include "game/run/DeathCount.h"

namespace {

using vktest::logged;
using vktest::objectAt;

class Records : public vktest::CorridorFixture {
protected:
    void enterCorridor() {
        start("Scene0");
        frames(2);
    }
    static bool badgeShown(int k) { return objectAt("Overlays/Secret" + std::to_string(k))->activeSelf(); }
};

TEST_F(Records, ADeathIsMarkedAndSavedOnlyTheFirstTime) {
    enterCorridor();
    const int saves = logged("save");
    DeathCount::mark(DeathSlot::Shade);
    EXPECT_TRUE(DeathCount::death[6]);
    EXPECT_EQ(logged("save"), saves + 1);
    DeathCount::mark(DeathSlot::Shade);
    frames(1);
    EXPECT_EQ(logged("save"), saves + 1);
    EXPECT_EQ(DeathCount::death, (std::array<bool, 9>{false, false, false, false, false, false, true, false, false}));
}

TEST_F(Records, TheNinthWayToDieEarnsItsSecretInTheSameFrame) {
    enterCorridor();
    for (int slot = 0; slot < 8; ++slot) DeathCount::mark(static_cast<DeathSlot>(slot));
    EXPECT_FALSE(AchievementRecorder::secrets[2]);
    const int saves = logged("save");

    DeathCount::mark(DeathSlot::Face);
    EXPECT_TRUE(AchievementRecorder::secrets[2]);
    EXPECT_EQ(logged("save"), saves + 2) << "the death's save, then the secret's";
    EXPECT_EQ(Secrets_Unlock::a, 0.8f);
    EXPECT_TRUE(badgeShown(3));
    EXPECT_EQ(vktest::sharedSourceClips(), std::vector<std::string>{"piano1"});

    seconds(1.7);
    EXPECT_LT(Secrets_Unlock::a, 0.0f) << "the flash has faded";
    EXPECT_TRUE(badgeShown(3));
    seconds(1.3);
    EXPECT_FALSE(badgeShown(3));
}

TEST_F(Records, ASecretIsEarnedOnceAndTwoEarnedTogetherShareTheirBadgeTime) {
    enterCorridor();
    const int saves = logged("save");
    EXPECT_TRUE(earnSecret(0));
    EXPECT_TRUE(earnSecret(1));
    EXPECT_EQ(logged("save"), saves + 2);
    EXPECT_TRUE(badgeShown(1));
    EXPECT_TRUE(badgeShown(2));
    // Secret 2's badge comes without the note: the one who earns it plays her own.
    EXPECT_EQ(vktest::sharedSourceClips(), std::vector<std::string>{"piano1"});

    seconds(2);
    EXPECT_FALSE(earnSecret(0));
    EXPECT_EQ(logged("save"), saves + 2);
    EXPECT_LT(Secrets_Unlock::a, 0.8f) << "no second flash";
    seconds(1);
    EXPECT_FALSE(badgeShown(1));
    EXPECT_FALSE(badgeShown(2));
}

}  // namespace
