// The insecticide: the can picked up from the floor, the hint that blinks after it, and the
// spray that hurts each creature in its reach once per spray, on a cooldown, while the player
// carries the can and lives.
#include <ostream>

#include "GnathosaurFloor.h"
#include "engine/physics/PolygonCollider2D.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using vktest::GnathosaurFloor;

class Insecticide : public GnathosaurFloor {
protected:
    vk::SpriteRenderer& hint() { return *component<vk::SpriteRenderer>("player/InsecticideButton/Hint/Can"); }
    vk::PolygonCollider2D& hitbox() { return *spray().coll2D; }
    /// Holds the creature where it stands, so that only the spray and the test move things.
    void rootCreature() { creature().moveSpeed = 0; }
    /// Puts the player `gap` to the creature's left, facing it.
    void standBefore(float gap) { place(creatureX() - gap); }
};

// The blink shows three times after a pick-up, and not in a scene entered with the can.
struct BlinkCase {
    const char* name;
    bool carriedOnEntry;
    int blinks;
};
void PrintTo(const BlinkCase& c, std::ostream* os) { *os << c.name; }

class Pickup : public Insecticide, public ::testing::WithParamInterface<BlinkCase> {};

TEST_P(Pickup, TheHintBlinksThreeTimesAfterAPickUpOnly) {
    const BlinkCase& c = GetParam();
    enter(c.carriedOnEntry);
    vk::GameObject* can = vktest::objectAt(kCan);
    if (!c.carriedOnEntry) {
        place(can->transform().position().x);
        frames(3);
        ASSERT_TRUE(player().InteractBtn->activeSelf()) << "no interact button at the can";
        tap("<Keyboard>/e");
        EXPECT_TRUE(GlobalVar::possessInsecticide);
        EXPECT_FALSE(can->activeSelf());
        frames(1);
        EXPECT_FALSE(player().InteractBtn->activeSelf()) << "the button stays up after the can is gone";
    }
    int blinks = 0, shownFrames = 0;
    bool was = hint().enabled();
    for (int i = 0; i < 60 * 3; ++i) {
        frames(1);
        bool on = hint().enabled();
        blinks += on && !was;
        shownFrames += on;
        was = on;
    }
    EXPECT_EQ(blinks, c.blinks);
    if (c.blinks) {
        EXPECT_NEAR(shownFrames, 3 * 18, 3) << "each blink holds 0.3 s";
    }
    EXPECT_FALSE(hint().enabled());
    EXPECT_TRUE(GlobalVar::possessInsecticide);
}

INSTANTIATE_TEST_SUITE_P(Entries, Pickup, ::testing::Values(
    BlinkCase{"PickedUpHere", false, 3},
    BlinkCase{"BackFromAToiletWithIt", true, 0}),
    [](const auto& test) { return std::string(test.param.name); });

// One spray, one hit for every creature its hitbox touches: whether the creature stands in its
// reach when it switches on, or comes into it while it is on. Its watch zone and jaws are in
// reach too, and must not count.
struct HitCase {
    const char* name;
    float gap;         ///< the player's distance to the creature at the press
    float movedInTo;   ///< where the creature is put while the hitbox is on (0: left alone)
    int hits;
};
void PrintTo(const HitCase& c, std::ostream* os) { *os << c.name; }

class SprayHits : public Insecticide, public ::testing::WithParamInterface<HitCase> {};

TEST_P(SprayHits, EachSprayHitsACreatureInItsReachOnce) {
    const HitCase& c = GetParam();
    enter(true);
    rootCreature();
    standBefore(c.gap);
    frames(3);
    const int health = creature().health;
    tap("<Keyboard>/f");
    EXPECT_TRUE(sharedSounds("mist_spray1"));
    seconds(spray().startTime + 0.05);
    ASSERT_TRUE(hitbox().enabled());
    if (c.movedInTo > 0) {
        place(playerX());
        vk::Vec3 at = creature().transform().position();
        creature().transform().setPosition({playerX() + c.movedInTo, at.y, 0});
    }
    seconds(spray().time);
    EXPECT_FALSE(hitbox().enabled());
    EXPECT_EQ(health - creature().health, c.hits * spray().damage);
}

INSTANTIATE_TEST_SUITE_P(Reach, SprayHits, ::testing::Values(
    HitCase{"StandingInReach", 3.4f, 0, 1},
    HitCase{"OutOfReach", 5.5f, 0, 0},
    HitCase{"ComingIntoReachWhileItIsOn", 5.5f, 3.4f, 1}),
    [](const auto& test) { return std::string(test.param.name); });

// Sprays that must not start: without the can, after the player's death, and within the
// cooldown of the last one. None sounds, sets the player's spray animation, or hurts.
enum class Blocked { NoCan, PlayerDead, TooSoon };
struct BlockedCase {
    const char* name;
    Blocked why;
};
void PrintTo(const BlockedCase& c, std::ostream* os) { *os << c.name; }

class NoSpray : public Insecticide, public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(NoSpray, APressThatMayNotSprayDoesNothing) {
    const BlockedCase& c = GetParam();
    enter(c.why != Blocked::NoCan);
    rootCreature();
    standBefore(3.4f);
    frames(3);
    int health = creature().health;
    if (c.why == Blocked::PlayerDead) player().BiteDeath();
    if (c.why == Blocked::TooSoon) {
        tap("<Keyboard>/f");
        seconds(0.5);
        --health;  // the first spray's hit
        ASSERT_EQ(creature().health, health);
    }
    const float cooldown = spray().attackCD;
    const bool soundingBefore = sharedSounds("mist_spray1");
    const bool sprayingBefore = playerAnim().isName("p-attack");
    tap("<Keyboard>/f");
    EXPECT_EQ(sharedSounds("mist_spray1"), soundingBefore) << "a new spray sound";
    EXPECT_LT(spray().attackCD, cooldown) << "the cooldown was set again";
    EXPECT_FALSE(playerAnim().getTrigger("Attack"));
    if (!sprayingBefore) {
        EXPECT_FALSE(playerAnim().isName("p-attack"));
    }
    seconds(0.6);
    EXPECT_EQ(creature().health, health);
    EXPECT_FALSE(hitbox().enabled());
}

INSTANTIATE_TEST_SUITE_P(Presses, NoSpray, ::testing::Values(
    BlockedCase{"WithoutTheCan", Blocked::NoCan},
    BlockedCase{"AfterThePlayersDeath", Blocked::PlayerDead},
    BlockedCase{"WithinTheCooldown", Blocked::TooSoon}),
    [](const auto& test) { return std::string(test.param.name); });

// Spraying steadily as it comes kills it before it can bite.
TEST_F(Insecticide, SprayingAsItComesKillsItBeforeItBites) {
    enter(true);
    standBefore(creature().attackDistance + 2.5f);
    for (int i = 0; i < 60 * 5 && creature().live; ++i) {
        if (i % 45 == 0) tap("<Keyboard>/f");
        frames(1);
    }
    EXPECT_FALSE(creature().live);
    EXPECT_TRUE(player().live);
    seconds(3);
    EXPECT_TRUE(player().live) << "a dead creature bit";
}

}  // namespace
