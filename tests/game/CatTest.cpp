// The corridor's cat and the black cat of deviant 41: petting purrs every time and counts once a
// floor visit; thirteen counted visits earn the first secret, after which petting shows a heart.
// On id 40 the cushion is empty. The black cat bristles at every approach and can be touched once.
#include <algorithm>
#include <ostream>

#include "DeviantFloor.h"
#include "engine/render/SpriteRenderer.h"
#include "game/achievements/AchievementRecorder.h"
#include "game/achievements/Secrets_Unlock.h"
#include "game/deviants/scenery/Kitty.h"
#include "game/deviants/scenery/Kittyfalse.h"

namespace {

constexpr const char* kCat = "Props/Kitty";
constexpr const char* kBlackCat = "Deviants/a41/Deviant41";

class Cat : public vktest::DeviantFloor {
protected:
    Kitty& cat() { return *component<Kitty>(kCat); }
    vk::Animator& catAnim() { return *component<vk::Animator>(kCat); }
    void standByCat() {
        standAt(xOf(kCat) + 0.5f);
        ASSERT_TRUE(cat().isPlayerEnter) << "the player is not at the cat";
    }
    int index(const std::string& line) {
        const auto& lines = vk::Log::lines();
        return static_cast<int>(std::find(lines.begin(), lines.end(), line) - lines.begin());
    }
};

TEST_F(Cat, PettingPurrsEveryTimeButCountsOncePerVisit) {
    enter(3);
    standByCat();
    EXPECT_TRUE(active("Props/Kitty/E"));
    EXPECT_TRUE(interactButtonShown());
    for (int i = 0; i < 3; ++i) {
        SoundsController::AudioStop();
        pressE();
        frames(1);
        EXPECT_TRUE(sharedSounds("Kitty_Comfort")) << "petting " << i;
        EXPECT_EQ(catAnim().currentStateName(), "purr") << "petting " << i;
        seconds(0.5);
    }
    EXPECT_EQ(Kitty::count, 1);
    EXPECT_FALSE(Kitty::countEnable);
    EXPECT_EQ(logged("1"), 1);
    EXPECT_FALSE(active("Props/Kitty/Love")) << "the heart needs the secret";
    seconds(3);
    EXPECT_EQ(catAnim().currentStateName(), "idle");
}

// The thirteenth counted petting earns the secret in its own frame, saved before the badge.
TEST_F(Cat, TheThirteenthCountedVisitEarnsTheSecretAtOnce) {
    Kitty::count = Kitty::kVisitsForSecret - 1;
    enter(7);
    standByCat();
    const int savesBefore = logged("save");
    pressE();
    EXPECT_TRUE(AchievementRecorder::secrets[0]);
    EXPECT_EQ(Kitty::count, 13);
    EXPECT_EQ(logged("save") - savesBefore, 1);
    EXPECT_LT(index("13"), index("true"));
    EXPECT_LT(index("true"), index("save"));
    EXPECT_NEAR(Secrets_Unlock::a, Secrets_Unlock::kFlashAlpha, 0.02f) << "no flash";
    EXPECT_FALSE(active("Props/Kitty/Love")) << "the heart shows from the next petting on";

    Kitty::countEnable = true;  // as the next stair would
    seconds(3);
    pressE();
    EXPECT_EQ(Kitty::count, 13);
    EXPECT_TRUE(active("Props/Kitty/Love"));
    EXPECT_EQ(logged("save") - savesBefore, 1);
}

TEST_F(Cat, WithTheSecretEarnedPettingShowsTheHeartAndNeverCounts) {
    enter(2);
    AchievementRecorder::secrets[0] = true;  // from a loaded record
    Kitty::count = 12;
    standByCat();
    pressE();
    frames(1);
    EXPECT_EQ(Kitty::count, 12);
    EXPECT_TRUE(Kitty::countEnable);
    EXPECT_TRUE(active("Props/Kitty/Love"));
    EXPECT_TRUE(sharedSounds("Kitty_Comfort"));
}

// Counting stops short of the secret on a count that passed 13 without landing on it.
TEST_F(Cat, OnlyAnExactThirteenEarnsTheSecret) {
    Kitty::count = 14;
    enter(2);
    frames(2);
    EXPECT_FALSE(AchievementRecorder::secrets[0]);
}

TEST_F(Cat, OnIdFortyTheCushionIsEmptyAndNothingCanBePetted) {
    enter(40);
    EXPECT_FALSE(active(kCat));
    EXPECT_TRUE(active("Deviants/a40/Deviant40"));
    EXPECT_EQ(component<vk::SpriteRenderer>("Deviants/a40/Deviant40")->sprite.name(), "cat/cushion_empty");
    standAt(11.5f);
    EXPECT_FALSE(interactButtonShown());
    pressE();
    frames(1);
    EXPECT_EQ(Kitty::count, 0);
    EXPECT_FALSE(sharedSounds("Kitty_Comfort"));
}

class BlackCat : public vktest::DeviantFloor {
protected:
    Kittyfalse& cat() { return *component<Kittyfalse>(kBlackCat); }
    vk::Animator& anim() { return *cat().anim; }
    bool hears(const char* clip) { return sounding(cat().audioSrc.get(), clip); }
};

// It bristles and hisses at every approach; one touch makes it lash out and glass break, and
// afterwards it offers nothing more, though it goes on bristling.
TEST_F(BlackCat, BristlesAtEveryApproachAndCanBeTouchedOnce) {
    enter(41);
    const float at = xOf(kBlackCat) + 0.9f;  // its zone, right of the elevator
    standAt(at - 4);
    EXPECT_FALSE(anim().getBool("Angry"));
    EXPECT_EQ(anim().currentStateName(), "calm");

    standAt(at);
    EXPECT_TRUE(anim().getBool("Angry"));
    frames(10);
    EXPECT_EQ(anim().currentStateName(), "hiss");
    EXPECT_TRUE(hears("CatHiss"));
    EXPECT_TRUE(active(std::string(kBlackCat) + "/E"));

    pressE();
    EXPECT_FALSE(cat().available);
    bool yowled = false, glass = false;
    for (int i = 0; i < 40; ++i) {
        frames(1);
        yowled = yowled || hears("CatYowl");
        glass = glass || hears("GlassBreak");
    }
    EXPECT_TRUE(yowled);
    EXPECT_TRUE(glass);
    EXPECT_FALSE(active(std::string(kBlackCat) + "/E")) << "prompt after the touch";
    EXPECT_TRUE(interactButtonShown()) << "the button stays until the player leaves";

    standAt(at - 4);
    EXPECT_FALSE(anim().getBool("Angry"));
    EXPECT_FALSE(interactButtonShown());
    seconds(1.5);
    EXPECT_EQ(anim().currentStateName(), "calm");

    standAt(at);
    EXPECT_TRUE(anim().getBool("Angry"));
    frames(2);
    EXPECT_FALSE(active(std::string(kBlackCat) + "/E"));
    EXPECT_FALSE(interactButtonShown());
    pressE();
    frames(2);
    EXPECT_NE(anim().currentStateName(), "swipe") << "touched a second time";
}

}  // namespace
