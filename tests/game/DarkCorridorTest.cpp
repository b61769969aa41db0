// The dark corridor of deviant 17 ("Scene5"): its flickering lamps, the sign in the player's
// language, the start-up hold, the shades that follow a player who walks on and catch them back
// into the ordinary corridor, and the apparition that a player who turns back gets instead.
#include <ostream>
#include <string>

#include "ShadeFloors.h"
#include "engine/anim/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/darkcorridor/DTB_lightControl.h"
#include "game/darkcorridor/DTB_shade.h"
#include "game/darkcorridor/DTB_shadeCheck.h"
#include "game/run/DeathCount.h"

namespace {

constexpr const char* kRoot = "Deviants/a17/Deviant17";

std::string path(const char* rest) { return std::string(kRoot) + "/" + rest; }

class DarkCorridor : public vktest::ShadeFixture {
protected:
    void enter(int language = 2) {
        GlobalVar::languageMode = language;
        onFloor(5, 17);
        start("Scene5");
    }
    vk::GameObject* object(const char* rest) { return vktest::objectAt(path(rest)); }
    bool active(const char* rest) { return object(rest) && object(rest)->activeInHierarchy(); }
};

// The sign takes the sprite of the player's language; a code outside 0 to 3 keeps the scene's.
struct SignCase {
    const char* name;
    int language;
    const char* sprite;
};
void PrintTo(const SignCase& c, std::ostream* os) { *os << c.name; }

constexpr const char* kSceneSprite = "shade/apparition0";

class Sign : public DarkCorridor, public ::testing::WithParamInterface<SignCase> {};

TEST_P(Sign, ShowsTheWordsInThePlayersLanguage) {
    enter(GetParam().language);
    // What the scene set, made distinct from every language's frame before the sign starts.
    at<vk::SpriteRenderer>(path("Sign")).sprite = vk::Resources::load<vk::Sprite>(kSceneSprite);
    frames(2);
    EXPECT_EQ(at<vk::SpriteRenderer>(path("Sign")).sprite.name(), GetParam().sprite);
}

INSTANTIATE_TEST_SUITE_P(Languages, Sign, ::testing::Values(
    SignCase{"SimplifiedChinese", 0, "sign_look_back/cns"}, SignCase{"TraditionalChinese", 1, "sign_look_back/cnt"},
    SignCase{"English", 2, "sign_look_back/eng"}, SignCase{"Japanese", 3, "sign_look_back/jpy"},
    SignCase{"UnknownCodeKeepsTheScenesSprite", 7, kSceneSprite},
    SignCase{"NegativeCodeKeepsTheScenesSprite", -1, kSceneSprite}),
    [](const auto& test) { return std::string(test.param.name); });

// A lamp set to 0.5 s on and 0.1 s off: after its first wait it shows its light for 30 frames,
// then 6 dark ones, and the switching sound starts at each switch-off.
TEST_F(DarkCorridor, ALampFlickersByItsTimesWithAClickAtEachSwitchOff) {
    enter();
    frames(1);
    const char* lamp = "Lamps/Flicker2";
    auto& control = at<DTB_lightControl>(path(lamp));
    ASSERT_FLOAT_EQ(control.timeOn, 0.5f);
    ASSERT_FLOAT_EQ(control.timeOff, 0.1f);
    const auto* source = object(lamp)->getComponent<vk::AudioSource>();
    const double first = control.startTime + control.timeOn;
    seconds(first - 0.1);
    EXPECT_TRUE(active("Lamps/Flicker2/Light")) << "out before its first wait was over";

    // Lengths of the runs of lit and dark frames, and the clicks heard, over three cycles.
    std::vector<int> lit, dark;
    bool was = active("Lamps/Flicker2/Light");
    int run = 0, clicksAtSwitchOff = 0;
    for (int i = 0; i < 60 * 2; ++i) {
        const std::size_t heard = started.size();
        framesListening(1, source, "LampFlicker");
        const bool now = active("Lamps/Flicker2/Light");
        if (now != was) {
            (was ? lit : dark).push_back(run);
            if (!now) clicksAtSwitchOff += started.size() > heard;
            run = 0;
        }
        ++run;
        was = now;
    }
    ASSERT_GE(dark.size(), 3u);
    for (std::size_t i = 1; i < lit.size(); ++i) EXPECT_EQ(lit[i], 30) << "lit run " << i;
    for (int d : dark) EXPECT_EQ(d, 6);
    const int switchOffs = int(dark.size()) + (was ? 0 : 1);  // a dark run still going counts too
    EXPECT_EQ(clicksAtSwitchOff, switchOffs) << "a switch-off without its click";
    EXPECT_EQ(started.size(), std::size_t(clicksAtSwitchOff)) << "clicks that mark no switch-off";
}

// Left held from the first frame: the player stays put for the hold, then walks left; the turn
// is seen at once, the shades are gone and the apparition stands at the player's x from then on.
TEST_F(DarkCorridor, TurningBackAfterTheHoldBringsTheApparitionAndRemovesTheShades) {
    enter();
    input().press("<Keyboard>/leftArrow");
    frames(1);
    const float home = playerX();
    seconds(0.08);
    EXPECT_EQ(playerX(), home) << "moved during the start-up hold";
    EXPECT_FALSE(player().turnback);
    EXPECT_FALSE(active("Apparition"));
    seconds(0.1);
    ASSERT_TRUE(player().turnback);
    frames(1);
    EXPECT_LT(playerX(), home);
    EXPECT_TRUE(active("Apparition"));
    EXPECT_FALSE(active("ShadeAhead"));
    EXPECT_FALSE(active("ShadeBehind"));
    seconds(1);
    EXPECT_FLOAT_EQ(object("Apparition")->transform().position().x, playerX());
    EXPECT_EQ(object("Apparition")->transform().position().z, 0.0f);
    EXPECT_EQ(scene(), "Scene5");
}

// Walking on: the shade behind is let loose past the booth and glides after the player; the
// shade ahead wakes with its sound (once, however often its zone is touched) and follows;
// turning back near it takes it away, and its darkness with it.
TEST_F(DarkCorridor, WalkingOnSendsTheShadesAfterThePlayerAndTurningBackRemovesThem) {
    enter();
    frames(10);
    EXPECT_FALSE(active("ShadeBehind"));
    hover(xOf(path("ReleaseZone")));
    frames(3);
    EXPECT_TRUE(active("ShadeBehind")) << "not let loose";
    // It rises, then glides after the player at its speed.
    const float behind = xOf(path("ShadeBehind"));
    for (int i = 0; i < 120 && !at<vk::Animator>(path("ShadeBehind")).isName("m-shade-chase"); ++i) frames(1);
    ASSERT_TRUE(at<vk::Animator>(path("ShadeBehind")).isName("m-shade-chase"));
    EXPECT_EQ(xOf(path("ShadeBehind")), behind) << "it moved while rising";
    frames(60);
    EXPECT_NEAR(xOf(path("ShadeBehind")) - behind, at<DTB_shade>(path("ShadeBehind")).moveSpeed, 0.05f);

    auto& ahead = at<DTB_shadeCheck>(path("ShadeAhead"));
    const auto* voice = object("ShadeAhead")->getComponent<vk::AudioSource>();
    const float home = xOf(path("ShadeAhead"));
    for (float x : {home - 5.5f, home - 12.0f, home - 5.0f}) {
        hover(x);
        framesListening(4, voice, "Shade");
    }
    EXPECT_EQ(started.size(), 1u) << "its sound should play once a scene";
    for (int i = 0; i < 120 && !at<vk::Animator>(path("ShadeAhead")).isName(DTB_shadeCheck::kChaseState); ++i) frames(1);
    ASSERT_TRUE(at<vk::Animator>(path("ShadeAhead")).isName(DTB_shadeCheck::kChaseState));
    frames(30);
    EXPECT_LT(xOf(path("ShadeAhead")), home) << "it should follow the player";
    const float dark = veil(path("Darkness/Ahead"));
    EXPECT_GT(dark, 0.05f);

    body().gravityScale = 3;
    input().press("<Keyboard>/leftArrow");
    seconds(0.3);
    EXPECT_TRUE(player().turnback);
    EXPECT_FALSE(ahead.gameObject().activeInHierarchy());
    EXPECT_EQ(veil(path("Darkness/Ahead")), 0.0f) << "its darkness stayed after it vanished";
    EXPECT_TRUE(active("Apparition"));
}

// Caught: the screen goes fully dark and the player is held; nobody dies; two seconds after the
// first touch the ordinary corridor loads, with the floor and the id as they were, and without
// the dark corridor's things. A second touch within the wait changes nothing.
TEST_F(DarkCorridor, ACatchBlacksOutAndReturnsToTheCorridorTwoSecondsAfterTheFirstTouch) {
    enter();
    frames(3);
    const int savesBefore = saves();
    const float zone = xOf(path("ShadeAhead/Hitbox"));
    input().press("<Keyboard>/rightArrow");
    placePlayer(zone - 3);
    int frame = 0;
    for (; frame < 60 * 8 && veil(path("Darkness/Ahead")) < 1.0f; ++frame) frames(1);
    ASSERT_EQ(veil(path("Darkness/Ahead")), 1.0f) << "not caught after " << frame << " frames";
    const float caughtAt = playerX();
    seconds(1.0);
    EXPECT_NEAR(playerX(), caughtAt, 0.05f) << "the caught player walked on";
    EXPECT_FALSE(player().turnback);
    // Touched again halfway through the wait.
    placePlayer(zone - 2.0f);
    frames(3);
    placePlayer(xOf(path("ShadeAhead/Hitbox")));
    seconds(0.85);
    EXPECT_EQ(scene(), "Scene5");
    seconds(0.2);
    ASSERT_EQ(scene(), "Scene0");
    EXPECT_EQ(GlobalVar::level, 5);
    EXPECT_EQ(GlobalVar::r, 17);
    EXPECT_TRUE(player().live);
    EXPECT_EQ(saves(), savesBefore);
    for (bool d : DeathCount::death) EXPECT_FALSE(d);
    EXPECT_EQ(vktest::objectAt("Deviants/a17/Deviant17"), nullptr) << "the dark corridor followed into Scene0";
    seconds(2.5);
    EXPECT_EQ(scene(), "Scene0") << "the second wait loaded again";
}

}  // namespace
