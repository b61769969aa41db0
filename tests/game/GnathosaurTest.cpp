// The gnathosaur of deviant 19: it warns before it can reach, wakes when the player comes into
// its zone, stalks what it sees, bites within range, and is hurt and killed by the spray.
#include <algorithm>
#include <cmath>
#include <limits>
#include <ostream>

#include "GnathosaurFloor.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "game/run/DeathCount.h"
#include "game/run/Menu_Restart.h"

namespace {

using vktest::GnathosaurFloor;

class Gnathosaur : public GnathosaurFloor {
protected:
    /// Whether a world point shows on the screen now.
    static bool onScreen(vk::Vec3 world) {
        vk::Vec3 p = vk::Camera::main()->worldToScreenPoint(world);
        return p.x >= 0 && p.x <= float(vk::Screen::width());
    }
    /// The tip of its snout as it crouches.
    vk::Vec3 snout() {
        vk::Vec3 at = creature().transform().position();
        return {at.x - 1.7f, at.y + 0.4f, 0};
    }
    /// The player's distance to the creature, as the creature measures it.
    float gap() {
        vk::Vec2 d = creature().transform().position().xy() - player().transform().position().xy();
        return d.length();
    }
    double clipLength(const char* clip) { return vk::Resources::load<vk::AudioClip>(clip)->length(); }
    int saves() { return static_cast<int>(std::count(vk::Log::lines().begin(), vk::Log::lines().end(), "save")); }
};

// Walking in from the stairs, the creature shows and growls well before it wakes; a player who
// turns back the moment it rises walks away from it, and it gives up the chase.
TEST_F(Gnathosaur, WarnsLongBeforeItWakesAndTurningBackEscapesIt) {
    enter();
    float seenAt = std::numeric_limits<float>::quiet_NaN(), wokeAt = seenAt;
    bool growled = false;
    input().press("<Keyboard>/rightArrow");
    for (int i = 0; i < 60 * 15 && !creature().inRange; ++i) {
        frames(1);
        if (std::isnan(seenAt) && onScreen(snout())) seenAt = playerX();
        growled = growled || creatureSounds("gnathosaur_idle");
    }
    ASSERT_TRUE(creature().inRange) << "it never woke";
    wokeAt = playerX();
    EXPECT_TRUE(growled) << "no growl before it woke";
    EXPECT_GE(wokeAt - seenAt, 4.0f) << "in view from x " << seenAt << ", awake at x " << wokeAt;
    EXPECT_GT(gap(), creature().attackDistance + 2.0f);

    input().release("<Keyboard>/rightArrow");
    input().press("<Keyboard>/leftArrow");
    float closest = gap();
    bool chased = false;
    for (int i = 0; i < 60 * 6; ++i) {
        frames(1);
        closest = std::min(closest, gap());
        chased = chased || creatureAnim().getBool("Move");
    }
    EXPECT_TRUE(chased) << "it never came after the player";
    EXPECT_TRUE(player().live);
    EXPECT_GT(closest, creature().attackDistance);
    EXPECT_FALSE(creature().inRange) << "still watching a player " << gap() << " away";
    EXPECT_FALSE(creatureAnim().getBool("Move"));
}

// A player who goes on into it is bitten, walking or running: the bite death, death 0 marked and
// saved only the first time, and the restart menu two seconds later.
struct BiteCase {
    const char* name;
    bool running;
    bool bittenBefore;  ///< death 0 is marked already, from an earlier run
};
void PrintTo(const BiteCase& c, std::ostream* os) { *os << c.name; }

class Bitten : public Gnathosaur, public ::testing::WithParamInterface<BiteCase> {};

TEST_P(Bitten, GoingOnIntoItKillsAndTheRestartMenuFollowsTwoSecondsLater) {
    const BiteCase& c = GetParam();
    const bool bittenBefore = c.bittenBefore;
    DeathCount::death[0] = bittenBefore;
    enter();
    const int savesBefore = saves();
    place(creatureX() - 5.5f);
    if (c.running) input().press("<Keyboard>/leftShift");
    input().press("<Keyboard>/rightArrow");
    int frame = 0;
    for (; frame < 60 * 8 && player().live; ++frame) frames(1);
    ASSERT_FALSE(player().live) << "not bitten after " << frame << " frames";
    EXPECT_TRUE(creatureAnim().getBool("Hit"));
    EXPECT_TRUE(playerAnim().getBool("Dead"));
    EXPECT_TRUE(DeathCount::death[0]);
    EXPECT_EQ(saves() - savesBefore, bittenBefore ? 0 : 1);
    for (std::size_t slot = 1; slot < DeathCount::death.size(); ++slot) EXPECT_FALSE(DeathCount::death[slot]) << slot;

    seconds(1.95);
    EXPECT_FALSE(Menu_Restart::gameover);
    seconds(0.1);
    EXPECT_TRUE(Menu_Restart::gameover);
    // Its prey is dead: it holds still, frozen on its catch, and bites no more.
    EXPECT_EQ(creatureAnim().currentStateName(), "m-gnathosaur-hit");
    EXPECT_EQ(creatureAnim().speed, 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Approaches, Bitten, ::testing::Values(
    BiteCase{"WalkingTheFirstTime", false, false},
    BiteCase{"RunningAfterAnEarlierBite", true, true}),
    [](const auto& test) { return std::string(test.param.name); });

// Bite or walk, by the straight-line distance in x and y. The creature and the player float at
// exact positions so that "exactly at the bite range" is exact.
struct RangeCase {
    const char* name;
    float dx, dy;  ///< where the player stands from the creature
    bool bites;
};
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

class BiteRange : public Gnathosaur, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(BiteRange, BitesAtOrWithinItsRangeAndWalksBeyond) {
    const RangeCase& c = GetParam();
    enter();
    gnathosuarBehavior& g = creature();
    g.attackDistance = 2.5f;
    g.transform().setPosition({16.0f, 0.5f, 0});
    // Its sight line at the player's middle, whatever the player's height.
    g.rayCast->localPosition.y = 0.8f + c.dy;
    hover(16.0f - c.dx, 0.5f + c.dy);
    frames(3);
    ASSERT_TRUE(g.inRange);
    EXPECT_EQ(creatureAnim().getBool("Bite"), c.bites);
    EXPECT_EQ(creatureAnim().getBool("Move"), !c.bites);
    EXPECT_EQ(g.attackMode, c.bites);
    if (c.bites) {
        EXPECT_EQ(g.transform().position().x, 16.0f);
    } else {
        EXPECT_LT(g.transform().position().x, 16.0f) << "it should be walking towards the player";
    }
}

INSTANTIATE_TEST_SUITE_P(Distances, BiteRange, ::testing::Values(
    RangeCase{"ExactlyAtItsRange", 2.5f, 0, true},
    RangeCase{"WellWithin", 1.8f, 0, true},
    RangeCase{"JustBeyond", 2.75f, 0, false},
    RangeCase{"WithinAcrossButHigherUp", 2.0f, 1.75f, false}),
    [](const auto& test) { return std::string(test.param.name); });

// The damage check: a hit that leaves health plays the hurt once; one that uses it up plays the
// death and no hurt, and the death freezes on its last frame.
struct DamageCase {
    const char* name;
    int damage;
    int hurts;
    bool dies;
};
void PrintTo(const DamageCase& c, std::ostream* os) { *os << c.name; }

class Damage : public Gnathosaur, public ::testing::WithParamInterface<DamageCase> {};

TEST_P(Damage, HurtsWhileHealthIsLeftAndDiesWhenItIsUsedUp) {
    const DamageCase& c = GetParam();
    enter();
    const int health = creature().health;
    ASSERT_GT(health, 1);
    creature().TakeDamage(c.damage);
    // Entries into the hurt animation, a restart of it included; how long its death cries sound.
    int hurts = 0, roarFrames = 0, fallFrames = 0;
    std::string last = creatureAnim().currentStateName();
    float lastTime = creatureAnim().normalizedTime();
    for (int i = 0; i < 60 * 3; ++i) {
        frames(1);
        const std::string now = creatureAnim().currentStateName();
        const float time = creatureAnim().normalizedTime();
        if (now == "m-gnathosaur-hurt" && (now != last || time <= lastTime)) ++hurts;
        last = now;
        lastTime = time;
        roarFrames += creatureSounds("gnathosaur_death");
        fallFrames += creatureSounds("gnathosaur_death2");
    }
    EXPECT_EQ(creature().health, health - c.damage);
    EXPECT_EQ(hurts, c.hurts);
    EXPECT_EQ(creature().live, !c.dies);
    if (c.dies) {
        EXPECT_EQ(creatureAnim().currentStateName(), "m-gnathosaur-death");
        EXPECT_EQ(creatureAnim().speed, 0.0f) << "the death should freeze on its last frame";
        // The freeze is an animation event, and the creature's audio source answers to the
        // same name: it must come after the cries have played out, not cut them short.
        EXPECT_GE(roarFrames, int(clipLength("gnathosaur_death") * 60) - 2);
        EXPECT_GE(fallFrames, int(clipLength("gnathosaur_death2") * 60) - 2);
    }
}

INSTANTIATE_TEST_SUITE_P(Hits, Damage, ::testing::Values(
    DamageCase{"LeavesHealth", 1, 1, false},
    DamageCase{"UsesItUpExactly", 3, 0, true},
    DamageCase{"FarBelowZero", 50, 0, true}),
    [](const auto& test) { return std::string(test.param.name); });

// A creature placed with no health is dead from its first frame: the player can stand in its
// jaws unharmed.
TEST_F(Gnathosaur, WithNoHealthItIsDeadFromItsFirstFrame) {
    load();
    creature().health = 0;
    frames(1);
    EXPECT_FALSE(creature().live);
    place(creatureX() - 2.0f);
    seconds(3);
    EXPECT_TRUE(player().live);
    EXPECT_FALSE(creatureAnim().getBool("Bite"));
    EXPECT_FALSE(DeathCount::death[0]);
}

}  // namespace

namespace {

// Killed by the spray, the creature lies where it fell and the player walks through it to the
// doors and the down stairs beyond.
TEST_F(Gnathosaur, DeadItBlocksNothing) {
    enter();
    creature().TakeDamage(creature().health);
    seconds(3);
    ASSERT_FALSE(creature().live);
    const float from = creatureX() - 3.0f, beyond = creatureX() + 2.0f;
    place(from);
    frames(2);
    input().press("<Keyboard>/rightArrow");
    for (int i = 0; i < 60 * 4 && playerX() < beyond; ++i) frames(1);
    input().release("<Keyboard>/rightArrow");
    EXPECT_GE(playerX(), beyond) << "stopped at " << playerX() << " by the body at " << creatureX();
    EXPECT_TRUE(player().live);
}

}  // namespace
