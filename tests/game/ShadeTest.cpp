// The shade of deviant 23: dormant at the far right until the player comes near, then it wakes
// with its sound and glides at the player; the screen darkens with the player's distance to it,
// and its touch kills, marking the shade's death once.
#include <cmath>
#include <ostream>
#include <string>

#include "ShadeFloors.h"
#include "engine/anim/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/deviants/shade/mshade.h"
#include "game/deviants/shade/mshadeHitbox.h"
#include "game/run/DeathCount.h"
#include "game/run/Menu_Restart.h"

namespace {

constexpr const char* kShade = "Deviants/a23/Deviant23/shade";
constexpr const char* kHitbox = "Deviants/a23/Deviant23/shade/Hitbox";
constexpr const char* kVeil = "Deviants/a23/Deviant23/Darkness/Veil";

class Shade : public vktest::ShadeFixture {
protected:
    void SetUp() override {
        onFloor(5, 23);
        start("Scene0");
        frames(2);
    }
    mshade& shade() { return at<mshade>(kShade); }
    vk::Animator& anim() { return at<vk::Animator>(kShade); }
    const vk::AudioSource* voice() { return at<vk::AudioSource>(kShade).gameObject().getComponent<vk::AudioSource>(); }
    float shadeX() { return shade().transform().position().x; }
};

// It stands still while the player is far off; near, it wakes with its sound, holds still while
// it rises, then glides at the player by its speed a frame. Its sound plays once, whatever its
// animation calls later.
TEST_F(Shade, WakesNearThePlayerThenGlidesAtItAndSoundsOnce) {
    const float home = shadeX();
    placePlayer(home - 12);
    framesListening(60, voice(), "Shade");
    EXPECT_EQ(anim().currentStateName(), "m-shade-dormant");
    EXPECT_EQ(shadeX(), home);
    EXPECT_TRUE(started.empty());

    hover(home - 6.0f);
    framesListening(3, voice(), "Shade");
    EXPECT_EQ(anim().currentStateName(), "m-shade-wake");
    EXPECT_EQ(shadeX(), home) << "it moved before its chase";
    EXPECT_EQ(started.size(), 1u);

    for (int i = 0; i < 120 && !anim().isName(mshade::kChaseState); ++i) framesListening(1, voice(), "Shade");
    ASSERT_TRUE(anim().isName(mshade::kChaseState));
    const float before = shadeX();
    framesListening(30, voice(), "Shade");
    EXPECT_NEAR(before - shadeX(), shade().moveSpeed * 0.5f, 0.02f);
    EXPECT_EQ(shade().transform().position().z, 0.0f);

    shade().ShadeSound();
    framesListening(2, voice(), "Shade");
    EXPECT_EQ(started.size(), 1u) << "the shade sound played again";
}

// The darkness by the player's distance to the catch zone: (6 - d) x 0.15 within 6 units, kept
// as it was beyond. The shade is held in place so that the distances are exact.
struct DarkStep {
    float distance;
    float alpha;
};
struct DarkCase {
    const char* name;
    std::vector<DarkStep> steps;
};
void PrintTo(const DarkCase& c, std::ostream* os) { *os << c.name; }

class Darkening : public Shade, public ::testing::WithParamInterface<DarkCase> {};

TEST_P(Darkening, FollowsTheDistanceWithinSixUnitsAndKeepsItBeyond) {
    shade().moveSpeed = 0;
    const float zone = at<mshadeHitbox>(kHitbox).transform().position().x;
    for (const DarkStep& s : GetParam().steps) {
        hover(zone - s.distance);
        frames(2);
        EXPECT_NEAR(veil(kVeil), s.alpha, 1e-4f) << "at " << s.distance;
    }
    const vk::Color c = at<vk::Image>(kVeil).color;
    const vk::Color set = at<mshadeHitbox>(kHitbox).darkness;
    EXPECT_EQ(c.r, set.r);
    EXPECT_EQ(c.b, set.b);
}

INSTANTIATE_TEST_SUITE_P(Distances, Darkening, ::testing::Values(
    DarkCase{"AtThreeUnits", {{3.0f, 0.45f}}},
    DarkCase{"FarOffStaysClear", {{9.0f, 0.0f}}},
    DarkCase{"BackingAwayKeepsTheEdgeValue", {{5.5f, 0.075f}, {6.5f, 0.075f}, {11.0f, 0.075f}}},
    DarkCase{"ComingBackFollowsAgain", {{2.0f, 0.6f}, {8.0f, 0.6f}, {4.0f, 0.3f}}}),
    [](const auto& test) { return std::string(test.param.name); });

// Walking on into it kills: the ghost death, the screen fully dark from then on, death 6 marked
// and saved only the first time, and the restart menu after the ghost death's delay.
class ShadeCaught : public Shade, public ::testing::WithParamInterface<bool> {};

TEST_P(ShadeCaught, ItsTouchKillsAndMarksTheShadesDeathOnce) {
    const bool caughtBefore = GetParam();
    DeathCount::death[6] = caughtBefore;
    const int savesBefore = saves();
    placePlayer(shadeX() - 9);
    input().press("<Keyboard>/rightArrow");
    int frame = 0;
    for (; frame < 60 * 10 && player().live; ++frame) frames(1);
    ASSERT_FALSE(player().live) << "not caught after " << frame << " frames";
    EXPECT_GT(veil(kVeil), 0.8f) << "the darkness should be near full at the touch";
    frames(1);
    EXPECT_EQ(veil(kVeil), 1.0f);
    EXPECT_TRUE(at<vk::Animator>("player").getBool("Dead"));
    EXPECT_TRUE(DeathCount::death[6]);
    EXPECT_EQ(saves() - savesBefore, caughtBefore ? 0 : 1);
    for (std::size_t slot = 0; slot < DeathCount::death.size(); ++slot)
        if (slot != 6) {
            EXPECT_FALSE(DeathCount::death[slot]) << slot;
        }
    seconds(4.1);
    EXPECT_TRUE(Menu_Restart::gameover);
    EXPECT_EQ(veil(kVeil), 1.0f) << "backing off after the touch must not lift the dark";
}

INSTANTIATE_TEST_SUITE_P(Deaths, ShadeCaught, ::testing::Bool(),
                         [](const auto& test) { return std::string(test.param ? "AfterAnEarlierCatch" : "TheFirstTime"); });

// The fair way out: walking in from the stairs, the figure is in view well before it wakes; a
// player who turns back as it wakes walks away from it alive.
TEST_F(Shade, ShowsLongBeforeItWakesAndTurningBackEscapesIt) {
    float seenAt = NAN;
    input().press("<Keyboard>/rightArrow");
    for (int i = 0; i < 60 * 20 && anim().isName("m-shade-dormant"); ++i) {
        frames(1);
        vk::Vec3 head = vk::Camera::main()->worldToScreenPoint({shadeX() - 0.3f, 1.9f, 0});
        if (std::isnan(seenAt) && head.x <= float(vk::Screen::width())) seenAt = playerX();
    }
    ASSERT_FALSE(anim().isName("m-shade-dormant")) << "it never woke";
    EXPECT_GE(playerX() - seenAt, 3.0f) << "in view from x " << seenAt << ", awake at x " << playerX();
    input().release("<Keyboard>/rightArrow");
    input().press("<Keyboard>/leftArrow");
    seconds(8);
    EXPECT_TRUE(player().live);
    EXPECT_FALSE(DeathCount::death[6]);
    EXPECT_TRUE(anim().isName(mshade::kChaseState)) << "it should still be after the player";
}

}  // namespace
