// The guards of the booth: the common guard and the four variants that take or share his seat,
// each reacting to the player's zones, and the monster guard of id 16, who chases, catches and
// eats, marks his death once and keeps the men's toilet shut.
#include <algorithm>
#include <ostream>
#include <string>

#include "DeviantFloor.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/SoundsController.h"
#include "game/deviants/guards/GuardMBehavior.h"
#include "game/deviants/guards/GuardMSound.h"
#include "game/doors/Wcm.h"
#include "game/run/DeathCount.h"
#include "game/run/Menu_Restart.h"

namespace {

using vktest::objectAt;

constexpr const char* kCommon = "Props/Booth/c-guard";
constexpr const char* kMonster = "Deviants/a16/Deviant16/m-guard";

class Guards : public vktest::DeviantFloor {
protected:
    vk::Animator& animOf(const char* path) {
        vk::GameObject* o = objectAt(path);
        EXPECT_NE(o, nullptr) << path;
        return *o->getComponent<vk::Animator>();
    }
    bool active(const std::string& path) {
        vk::GameObject* o = objectAt(path);
        return o && o->activeInHierarchy();
    }
    static int saves() { return logged("save"); }
};

// Who sits in the booth on each floor: the common guard leaves his seat to the headless, the
// upside-down, the watching and the monster guard, and stays for the one who looks back (15).
struct SeatCase {
    int r;
    const char* inBooth;  ///< the guard who shows; the others are away
};
void PrintTo(const SeatCase& c, std::ostream* os) { *os << "id " << c.r; }

class Seat : public Guards, public ::testing::WithParamInterface<SeatCase> {};

TEST_P(Seat, OneGuardSitsInTheBooth) {
    const SeatCase& c = GetParam();
    enter(c.r);
    const std::string guards[] = {kCommon, "Deviants/a12/Deviant12/h-guard", "Deviants/a13/Deviant13/i-guard",
                                  "Deviants/a14/Deviant14/w-guard", kMonster};
    for (const std::string& g : guards) EXPECT_EQ(active(g), g == c.inBooth) << g;
    EXPECT_EQ(active("Deviants/a15/Deviant15/LookZone"), c.r == 15);
}

INSTANTIATE_TEST_SUITE_P(Floors, Seat, ::testing::Values(
    SeatCase{0, kCommon}, SeatCase{11, kCommon}, SeatCase{12, "Deviants/a12/Deviant12/h-guard"},
    SeatCase{13, "Deviants/a13/Deviant13/i-guard"}, SeatCase{14, "Deviants/a14/Deviant14/w-guard"},
    SeatCase{15, kCommon}, SeatCase{16, kMonster}),
    [](const auto& test) { return "Id" + std::to_string(test.param.r); });

// Each zone holds its guard's bool while the player stands in it and lets go when the player
// walks on; the animation follows. x are world positions: the booth's guard sits at x -0.9.
struct ReactionCase {
    const char* name;
    int r;
    const char* guard;
    const char* param;
    float inside, outside;
    const char* stateInside;
    const char* stateAfter = nullptr;  ///< the state he keeps once the player walked on; nullptr: back to idle
};
void PrintTo(const ReactionCase& c, std::ostream* os) { *os << c.name; }

class Reaction : public Guards, public ::testing::WithParamInterface<ReactionCase> {};

TEST_P(Reaction, TheZoneHoldsTheBoolWhileThePlayerIsInside) {
    const ReactionCase& c = GetParam();
    enter(c.r);
    vk::Animator& anim = animOf(c.guard);
    const std::string idle = anim.currentStateName();
    standAt(c.outside);
    EXPECT_FALSE(anim.getBool(c.param));
    standAt(c.inside);
    EXPECT_TRUE(anim.getBool(c.param));
    frames(20);
    EXPECT_EQ(anim.currentStateName(), c.stateInside);
    standAt(c.outside);
    EXPECT_FALSE(anim.getBool(c.param));
    frames(30);
    EXPECT_EQ(anim.currentStateName(), c.stateAfter ? c.stateAfter : idle);
    // Coming back repeats it.
    standAt(c.inside);
    EXPECT_TRUE(anim.getBool(c.param));
}

INSTANTIATE_TEST_SUITE_P(Zones, Reaction, ::testing::Values(
    ReactionCase{"CommonGuardGlancesUp", 0, kCommon, "Enter", -2.2f, -6.0f, "c-guard-peek"},
    ReactionCase{"UpsideDownGuardGlancesUp", 13, "Deviants/a13/Deviant13/i-guard", "Enter", -2.2f, -6.0f, "i-guard-peek"},
    ReactionCase{"WatcherLooksLeft", 14, "Deviants/a14/Deviant14/w-guard", "Left", -3.2f, -6.0f, "guard-left"},
    ReactionCase{"WatcherLooksRoundToTheRight", 14, "Deviants/a14/Deviant14/w-guard", "Right", 1.7f, 5.0f, "guard-right"},
    // Having turned to look after the player, paper lowered, he keeps watching them go.
    ReactionCase{"CommonGuardLooksBackOn15", 15, kCommon, "Right", 1.7f, 5.0f, "c-guard-look", "c-guard-look"}),
    [](const auto& test) { return std::string(test.param.name); });

// On a normal floor nothing makes the common guard look back, however the player passes.
TEST_F(Guards, TheCommonGuardOnlyLooksBackOnItsDeviant) {
    enter(0);
    vk::Animator& anim = animOf(kCommon);
    for (float x : {-2.2f, 0.5f, 1.7f, 3.0f}) {
        standAt(x);
        frames(10);
        EXPECT_FALSE(anim.getBool("Right")) << x;
        EXPECT_NE(anim.currentStateName(), "c-guard-look") << x;
    }
}

// The watcher's two zones are independent: leaving the left one clears only "Left".
TEST_F(Guards, TheWatchersTwoBoolsAreIndependent) {
    enter(14);
    vk::Animator& anim = animOf("Deviants/a14/Deviant14/w-guard");
    standAt(-3.2f);
    standAt(1.7f);
    EXPECT_FALSE(anim.getBool("Left"));
    EXPECT_TRUE(anim.getBool("Right"));
    frames(10);
    EXPECT_EQ(anim.currentStateName(), "guard-right");
}

// The headless guard's blood spreads in three steps, 0.5 s after the entry and then a second
// apart, and the booth's light changes with it; a second entry a second later starts another
// run of the same steps and ends on the same picture.
struct BloodCase {
    const char* name;
    bool twice;
};
void PrintTo(const BloodCase& c, std::ostream* os) { *os << c.name; }

class Headless : public Guards, public ::testing::WithParamInterface<BloodCase> {};

TEST_P(Headless, BloodSpreadsInThreeStepsAndTheLightTurnsRed) {
    enter(12);
    const std::string root = "Deviants/a12/Deviant12/";
    auto shown = [&] {
        std::string s;
        for (const char* o : {"Blood1", "Blood2", "Blood3", "Light1", "Light2", "Light3"})
            s += active(root + o) ? '1' : '0';
        return s;
    };
    auto* drip = objectAt(root + "h-guard")->getComponent<vk::AudioSource>();
    vk::Animator& anim = animOf((root + "h-guard").c_str());
    EXPECT_EQ(shown(), "000100");
    EXPECT_FALSE(drip->enabled());
    standAt(-2.2f);  // the zone heard the player in the first of these frames
    EXPECT_TRUE(drip->enabled());
    EXPECT_TRUE(sounding(drip, "GuardHeadless"));
    frames(2);
    EXPECT_EQ(anim.currentStateName(), "headless-slump");
    seconds(0.4);
    EXPECT_EQ(shown(), "000100");
    seconds(0.15);
    EXPECT_EQ(shown(), "100100");
    if (GetParam().twice) {
        // Out and in again, a second after the first entry; both runs play out to the end.
        standAt(-6.0f);
        seconds(0.4);
        standAt(-2.2f);
        EXPECT_EQ(shown(), "100100");
        seconds(3.0);
        EXPECT_EQ(shown(), "111001");
        return;
    }
    seconds(1.0);
    EXPECT_EQ(shown(), "110010");
    seconds(1.0);
    EXPECT_EQ(shown(), "111001");
    seconds(2.0);
    EXPECT_EQ(shown(), "111001");
}

INSTANTIATE_TEST_SUITE_P(Entries, Headless, ::testing::Values(BloodCase{"Once", false}, BloodCase{"TwiceASecondApart", true}),
                         [](const auto& test) { return std::string(test.param.name); });

class MonsterGuard : public Guards {
protected:
    GuardMBehavior& monster() { return *objectAt(kMonster)->getComponent<GuardMBehavior>(); }
    GuardMSound& voice() { return *objectAt(kMonster)->getComponent<GuardMSound>(); }
    vk::Animator& anim() { return animOf(kMonster); }
    float monsterX() { return monster().transform().position().x; }
    bool voiced(std::string_view clip) {
        return sounding(objectAt(kMonster)->getComponent<vk::AudioSource>(), clip);
    }
    /// Runs frames until the monster's animator is in `state`, at most `limit` seconds.
    bool until(const char* state, double limit) {
        for (int i = 0; i < int(limit * 60) && !anim().isName(state); ++i) frames(1);
        return anim().isName(state);
    }
};

// A player who walks into his zone and stays is warned by the paper and the raised head, then
// run down and eaten: the bite death, death 1 marked and saved once, the restart menu after it.
struct CatchCase {
    const char* name;
    bool caughtBefore;  ///< death 1 is marked already, from an earlier run
};
void PrintTo(const CatchCase& c, std::ostream* os) { *os << c.name; }

class Caught : public MonsterGuard, public ::testing::WithParamInterface<CatchCase> {};

TEST_P(Caught, HeWakesChasesCatchesAndEats) {
    const bool before = GetParam().caughtBefore;
    DeathCount::death.fill(false);
    DeathCount::death[1] = before;
    Wcm::disable = false;
    enter(16);
    const int savesBefore = saves();
    standAt(-6.0f);
    EXPECT_EQ(anim().currentStateName(), "m-guard-idle");
    EXPECT_FALSE(Wcm::disable);

    standAt(-4.0f);
    EXPECT_TRUE(Wcm::disable) << "his zone shuts the men's toilet";
    ASSERT_TRUE(until("m-guard-newsdown", 0.2));
    EXPECT_TRUE(voiced("GuardNewsDown"));
    ASSERT_TRUE(until("m-guard-headup", 1.0));
    ASSERT_TRUE(until("m-guard-chase", 1.0));
    frames(2);
    EXPECT_TRUE(voiced("GuardChase"));
    EXPECT_TRUE(player().live) << "caught before he even ran";

    // He runs down the corridor towards -x at his speed.
    const float from = monsterX();
    frames(12);
    EXPECT_NEAR(from - monsterX(), monster().moveSpeed * 12 / 60.0f, 0.05f);

    ASSERT_TRUE(until("m-guard-gameover", 2.0)) << "never caught the player";
    EXPECT_FALSE(player().live);
    EXPECT_TRUE(anim().getBool("Hit"));
    EXPECT_TRUE(DeathCount::death[1]);
    EXPECT_EQ(saves() - savesBefore, before ? 0 : 1);
    for (std::size_t slot : {0u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) EXPECT_FALSE(DeathCount::death[slot]) << slot;
    frames(2);
    EXPECT_FALSE(voiced("GuardChase")) << "the catch stops the running loop";
    EXPECT_TRUE(voiced("GuardCaught"));

    // He slides to a halt over his catch, eats and freezes; the restart menu opens.
    seconds(1.0);
    EXPECT_TRUE(voiced("Chew"));
    const float slid = monsterX();
    seconds(1.5);
    EXPECT_NEAR(monsterX(), slid, 0.01f);
    EXPECT_EQ(anim().speed, 0.0f);
    EXPECT_TRUE(Menu_Restart::gameover);
    EXPECT_TRUE(active(std::string("Deviants/a16/Deviant16/Blood")));
}

INSTANTIATE_TEST_SUITE_P(Deaths, Caught, ::testing::Values(CatchCase{"TheFirstTime", false}, CatchCase{"AfterAnEarlierCatch", true}),
                         [](const auto& test) { return std::string(test.param.name); });

// Turning back and running for the up stairs the moment he lowers the paper escapes him.
TEST_F(MonsterGuard, RunningBackToTheUpStairsEscapesHim) {
    enter(16);
    input().press("<Keyboard>/rightArrow");
    for (int i = 0; i < 60 * 10 && !anim().isName("m-guard-newsdown"); ++i) frames(1);
    input().release("<Keyboard>/rightArrow");
    ASSERT_TRUE(anim().isName("m-guard-newsdown"));
    input().press("<Keyboard>/leftShift");
    input().press("<Keyboard>/leftArrow");
    for (int i = 0; i < 60 * 6 && playerX() > -19.5f; ++i) frames(1);
    EXPECT_TRUE(player().live);
    EXPECT_LE(playerX(), -19.5f);
    EXPECT_TRUE(anim().isName("m-guard-chase"));
    EXPECT_GT(monsterX() - playerX(), 3.0f);
}

// While he still reads, a player coming past the booth from the toilets' side is not caught:
// only a running monster guard catches.
TEST_F(MonsterGuard, HeDoesNotCatchWhileStillSeated) {
    enter(16);
    standAt(-0.9f);
    frames(5);
    EXPECT_TRUE(player().live);
    EXPECT_FALSE(anim().getBool("Hit"));
}

// The running loop starts once per monster guard: after the catch cut it, another call of the
// event leaves it silent.
TEST_F(MonsterGuard, TheChaseLoopStartsOnlyOnce) {
    enter(16);
    GuardMSound& v = voice();
    EXPECT_TRUE(v.first);
    v.ChaseSound();
    frames(1);
    EXPECT_FALSE(v.first);
    EXPECT_TRUE(voiced("GuardChase"));
    v.Catch();
    frames(1);
    EXPECT_FALSE(voiced("GuardChase"));
    v.ChaseSound();
    frames(1);
    EXPECT_FALSE(voiced("GuardChase"));
    EXPECT_FALSE(objectAt(kMonster)->getComponent<vk::AudioSource>()->loop());
}

}  // namespace

namespace {

/// Whether the sprite at `front` draws over the one at `back`: a later sorting layer, or a
/// higher order in the same one.
bool drawnOver(const vk::SpriteRenderer& front, const vk::SpriteRenderer& back) {
    const auto& layers = vk::RenderSystem::defaultSortingLayers();
    auto index = [&](const std::string& name) {
        return std::find_if(layers.begin(), layers.end(), [&](const auto& l) { return l.name == name; }) - layers.begin();
    };
    const auto f = index(front.sortingLayer), b = index(back.sortingLayer);
    return f != b ? f > b : front.sortingOrder > back.sortingOrder;
}

// The booth's counter stands in front of whoever sits behind it and behind the player who walks
// past it; the monster guard leaves it once he runs, so his chase and his catch are in view.
TEST_F(MonsterGuard, TheBoothHidesOnlyWhoSitsInItAndTheCatchIsInView) {
    enter(16);
    auto* counter = objectAt("Props/Booth/BoothFront")->getComponent<vk::SpriteRenderer>();
    auto* guard = objectAt(kMonster)->getComponent<vk::SpriteRenderer>();
    auto* you = player().gameObject().getComponent<vk::SpriteRenderer>();
    auto* doll = objectAt("Decorations/Doll")->getComponent<vk::SpriteRenderer>();
    EXPECT_TRUE(drawnOver(*you, *counter)) << "the player walks inside the booth";
    EXPECT_TRUE(drawnOver(*you, *doll)) << "the doll on the counter covers the player";
    EXPECT_TRUE(drawnOver(*counter, *guard)) << "the seated guard is not behind his counter";
    standAt(-4.0f);
    ASSERT_TRUE(until("m-guard-gameover", 4.0)) << "never caught the player";
    EXPECT_TRUE(drawnOver(*guard, *counter)) << "the catch happens behind the counter";
    EXPECT_TRUE(drawnOver(*guard, *you));
}

// A player he runs past (one who came back behind him) is missed: he runs on to the end of the
// corridor, stops at its wall, catches no one there, and his running loop fades to silence.
TEST_F(MonsterGuard, MissingThePlayerHeStopsAtTheWallAndFallsSilent) {
    enter(16);
    standAt(-4.0f);
    ASSERT_TRUE(until("m-guard-chase", 3.0));
    standAt(8.0f);
    frames(2);
    ASSERT_TRUE(voiced("GuardChase"));
    seconds(9.0);
    EXPECT_NEAR(monsterX(), monster().wallX, 0.01f) << "he ran through the wall";
    EXPECT_GT(monsterX(), -21.3f);
    EXPECT_FALSE(voiced("GuardChase")) << "the running loop plays on";
    seconds(2.0);
    EXPECT_NEAR(monsterX(), monster().wallX, 0.01f);
    standAt(xOf("upstair"));
    seconds(1.0);
    EXPECT_TRUE(player().live) << "caught at the up stairs by a guard who stands still";
}

// The loop fades rather than stops: half-way through its fade it is still heard, more softly.
TEST_F(MonsterGuard, HisRunningLoopFadesOut) {
    enter(16);
    GuardMSound& v = voice();
    auto* source = objectAt(kMonster)->getComponent<vk::AudioSource>();
    const float loud = source->volume();
    v.ChaseSound();
    frames(2);
    v.fadeOut();
    seconds(v.fadeSeconds / 2);
    EXPECT_TRUE(voiced("GuardChase"));
    EXPECT_LT(source->volume(), loud * 0.7f);
    EXPECT_GT(source->volume(), loud * 0.3f);
    seconds(v.fadeSeconds / 2 + 0.1);
    EXPECT_FALSE(voiced("GuardChase"));
}

}  // namespace
