// The stairs, as a player uses them: stand in a stairs' zone, press E, and the next floor loads
// with its floor number, its deviant id drawn and logged, and the per-visit state re-armed.
#include <algorithm>
#include <array>
#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "RunTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/deviants/girl/CryGirl.h"
#include "game/deviants/scenery/Kitty.h"
#include "game/run/Stairs.h"

namespace {

using vktest::objectAt;

constexpr int kUnset = -7;  // a value no writer stores: marks the Deviants entries left alone

/// Seeds the generator so that the next draw of the stairs gives `id`.
void seedSoNextDrawIs(int id) {
    for (std::uint64_t s = 1;; ++s) {
        vk::Random::seed(s);
        if (vk::Random::range(0, 46) == id) {
            vk::Random::seed(s);
            return;
        }
    }
}

class Stairs : public vktest::CorridorFixture {
protected:
    /// Puts the player in the named stairs' zone, as a script's teleport, and lets physics see it.
    void standAt(const char* stairs) {
        placePlayer(xOf(stairs));
        frames(3);
        ASSERT_TRUE(zoneOf(stairs).isPlayerEnter) << stairs << " does not hold the player";
    }
    InteractionZone& zoneOf(const char* stairs) {
        return *objectAt(stairs)->getComponent<InteractionZone>();
    }
    /// The one frame in which E arrives.
    void pressE() {
        input().press("<Keyboard>/e");
        frames(1);
        input().release("<Keyboard>/e");
    }
    /// Per-visit state as a floor visit leaves it, so the stairs' resets show.
    static void dirtyVisitState() {
        GlobalVar::GuiRoom = false;
        GlobalVar::possessInsecticide = true;
        Kitty::countEnable = false;
        Kitty::count = 5;
        CryGirl::first = false;
    }
    /// Which floor labels are up, e.g. "Floor12".
    static std::string shownLabels() {
        std::string shown;
        for (int f = 1; f <= 13; ++f) {
            std::string name = "Floor" + std::to_string(f);
            if (objectAt("FloorLabels/" + name)->activeSelf()) shown += (shown.empty() ? "" : " ") + name;
        }
        return shown;
    }
};

struct StairsCase {
    const char* name;
    const char* scene;  ///< where the floor is shown
    int level, r;
    const char* stairs;
    int draw;  ///< the id the generator gives next: what a floor without a draw must not show
    int toLevel, toR;
    bool countReset;  ///< a wrong choice or the floor-1 reset clears the cat's count
    const char* toScene;
};
void PrintTo(const StairsCase& c, std::ostream* os) { *os << c.name; }

const StairsCase kStairsCases[] = {
    {"Floor13DownIsRight", "Scene0", 13, 0, "Downstair", 5, 12, 5, false, "Scene0"},
    {"Floor13UpIsWrongAndStaysOn13", "Scene0", 13, 0, "upstair", 30, 13, 0, true, "Scene0"},
    {"NormalFloorDownIsRight", "Scene0", 7, 4, "Downstair", 30, 6, 30, false, "Scene0"},
    {"NormalFloorUpIsWrong", "Scene0", 7, 4, "upstair", 30, 13, 0, true, "Scene0"},
    {"Id10IsStillNormal", "Scene0", 9, 10, "Downstair", 11, 8, 11, false, "Scene0"},
    {"Id10UpIsWrong", "Scene0", 9, 10, "upstair", 11, 13, 0, true, "Scene0"},
    {"Id11IsADeviantUpIsRight", "Scene0", 9, 11, "upstair", 10, 8, 10, false, "Scene0"},
    {"Id11DownIsWrong", "Scene0", 9, 11, "Downstair", 10, 13, 0, true, "Scene0"},
    {"DeviantFloorUpIsRight", "Scene0", 5, 33, "upstair", 0, 4, 0, false, "Scene0"},
    {"DeviantFloorDownIsWrong", "Scene0", 5, 33, "Downstair", 0, 13, 0, true, "Scene0"},
    {"Id45UpIsRight", "Scene0", 4, 45, "upstair", 45, 3, 45, false, "Scene0"},
    {"Id27StairsStandElsewhereAndStillJudge", "Scene0", 6, 27, "upstair", 2, 5, 2, false, "Scene0"},
    {"Id27DownIsWrong", "Scene0", 6, 27, "Downstair", 2, 13, 0, true, "Scene0"},
    {"Floor12WrongGoesBackTo13", "Scene0", 12, 20, "Downstair", 8, 13, 0, true, "Scene0"},
    {"DrawOf17ShowsTheDarkCorridor", "Scene0", 3, 2, "Downstair", 17, 2, 17, false, "Scene5"},
    {"Floor2RightReachesFloor1WithoutADraw", "Scene0", 2, 3, "Downstair", 40, 1, 0, false, "Scene0"},
    {"Floor2DeviantUpReachesFloor1WithoutADraw", "Scene0", 2, 25, "upstair", 40, 1, 0, false, "Scene0"},
    {"Floor2WrongGoesBackTo13", "Scene0", 2, 25, "Downstair", 40, 13, 0, true, "Scene0"},
    {"Floor1DownGoesBackTo13", "Scene0", 1, 0, "Downstair", 40, 13, 0, true, "Scene0"},
    {"Floor1UpGoesBackTo13", "Scene0", 1, 0, "upstair", 40, 13, 0, true, "Scene0"},
    {"DarkCorridorUpIsRight", "Scene5", 8, 17, "upstair", 9, 7, 9, false, "Scene0"},
    {"DarkCorridorWrongShowsTheCorridorAgain", "Scene5", 8, 17, "Downstair", 9, 13, 0, true, "Scene0"},
};

class StairsTable : public Stairs, public ::testing::WithParamInterface<StairsCase> {};

TEST_P(StairsTable, OnePressTakesThePlayerToTheNextFloor) {
    const StairsCase& c = GetParam();
    GlobalVar::Deviants.fill(kUnset);
    onFloor(c.level, c.r);
    start(c.scene);
    ASSERT_EQ(scene(), c.scene);
    frames(2);
    standAt(c.stairs);

    dirtyVisitState();
    seedSoNextDrawIs(c.draw);
    vk::Ref<PlayerController> before = PlayerController::instance;
    const std::size_t logged = vk::Log::lines().size();
    pressE();

    EXPECT_EQ(GlobalVar::level, c.toLevel);
    EXPECT_EQ(GlobalVar::r, c.toR);
    EXPECT_EQ(scene(), c.toScene);
    EXPECT_FALSE(before) << "the floor's scene was not loaded again";
    ASSERT_EQ(vk::Log::lines().size(), logged + 1);
    EXPECT_EQ(vk::Log::lines().back(), std::to_string(c.toR));

    // Only the entry of the floor reached is written: floors 13 and 1 get 0, others the draw.
    std::array<int, 13> expected;
    expected.fill(kUnset);
    expected[static_cast<std::size_t>(c.level - 1)] = c.r;
    expected[static_cast<std::size_t>(c.toLevel - 1)] = c.toR;
    EXPECT_EQ(GlobalVar::Deviants, expected);

    // Every use re-arms the visit, right or wrong.
    EXPECT_TRUE(GlobalVar::GuiRoom);
    EXPECT_FALSE(GlobalVar::possessInsecticide);
    EXPECT_TRUE(Kitty::countEnable);
    EXPECT_TRUE(CryGirl::first);
    EXPECT_EQ(Kitty::count, c.countReset ? 0 : 5);

    frames(1);
    EXPECT_EQ(shownLabels(), "Floor" + std::to_string(c.toLevel));
    EXPECT_FLOAT_EQ(playerX(), xOf("Markers/BirthPoint"));
}

INSTANTIATE_TEST_SUITE_P(Floors, StairsTable, ::testing::ValuesIn(kStairsCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Stairs, WhileTheGateIsClosedThePromptStaysHiddenAndEDoesNothing) {
    onFloor(9, 4);
    start("Scene0");
    frames(2);
    GlobalVar::E = false;  // as the pause menu or a note leaves it
    standAt("Downstair");
    dirtyVisitState();
    vk::Ref<PlayerController> before = PlayerController::instance;
    const std::size_t logged = vk::Log::lines().size();
    pressE();
    frames(2);

    EXPECT_TRUE(before) << "the scene was reloaded";
    EXPECT_EQ(GlobalVar::level, 9);
    EXPECT_EQ(GlobalVar::r, 4);
    EXPECT_EQ(vk::Log::lines().size(), logged);
    EXPECT_FALSE(GlobalVar::GuiRoom);
    EXPECT_TRUE(GlobalVar::possessInsecticide);
    EXPECT_EQ(Kitty::count, 5);
    EXPECT_FALSE(objectAt("Downstair/E")->activeSelf());
    EXPECT_FALSE(objectAt("Canvas/Buttons/Interact")->activeSelf());

    GlobalVar::E = true;  // the menu closes
    frames(1);
    EXPECT_TRUE(objectAt("Downstair/E")->activeSelf());

    // Closing the gate again leaves the prompt up, but E still does nothing.
    GlobalVar::E = false;
    pressE();
    frames(1);
    EXPECT_TRUE(objectAt("Downstair/E")->activeSelf());
    EXPECT_TRUE(before);
    EXPECT_EQ(GlobalVar::level, 9);

    GlobalVar::E = true;
    frames(1);
    pressE();
    EXPECT_FALSE(before);
    EXPECT_EQ(GlobalVar::level, 8);
}

TEST_F(Stairs, WalkingInShowsThePromptAndButtonAndWalkingOutHidesThem) {
    start("Scene0");
    frames(2);
    vk::GameObject* prompt = objectAt("upstair/E");
    vk::GameObject* button = objectAt("Canvas/Buttons/Interact");
    EXPECT_FALSE(prompt->activeSelf());
    EXPECT_FALSE(button->activeSelf());

    input().press("<Keyboard>/leftArrow");
    for (int i = 0; i < 240 && !zoneOf("upstair").isPlayerEnter; ++i) frames(1);
    input().release("<Keyboard>/leftArrow");
    ASSERT_TRUE(zoneOf("upstair").isPlayerEnter) << "the player never reached the up stairs";
    frames(2);
    EXPECT_TRUE(prompt->activeSelf());
    EXPECT_TRUE(button->activeSelf());
    EXPECT_EQ(GlobalVar::level, 13) << "standing there does nothing by itself";

    input().press("<Keyboard>/rightArrow");
    for (int i = 0; i < 240 && zoneOf("upstair").isPlayerEnter; ++i) frames(1);
    input().release("<Keyboard>/rightArrow");
    ASSERT_FALSE(zoneOf("upstair").isPlayerEnter);
    frames(1);
    EXPECT_FALSE(prompt->activeSelf());
    EXPECT_FALSE(button->activeSelf());
}

// Keys held while the next floor loads: the held direction walks on and the held run runs on at
// once, but a held interact key counts only once pressed again, so it takes no stairs there.
TEST_F(Stairs, KeysHeldThroughTheLoadWalkAndRunOnButDoNotInteract) {
    onFloor(9, 3);
    start("Scene0");
    frames(2);
    standAt("Downstair");
    input().press("<Keyboard>/rightArrow");
    input().press("<Keyboard>/leftShift");
    frames(2);
    seedSoNextDrawIs(27);
    input().press("<Keyboard>/e");
    frames(1);
    ASSERT_EQ(GlobalVar::r, 27);
    vk::Ref<PlayerController> arrived = PlayerController::instance;

    frames(2);
    EXPECT_EQ(player().moveAct, (vk::Vec2{1, 0}));
    EXPECT_TRUE(player().runMode);
    frames(10);
    EXPECT_TRUE(arrived) << "the held E took the stairs again";
    EXPECT_EQ(GlobalVar::level, 8);
    EXPECT_FLOAT_EQ(body().velocity().x, 5.0f);

    input().release("<Keyboard>/leftShift");
    frames(3);
    EXPECT_FLOAT_EQ(body().velocity().x, 2.6f);
}

// A double tap at the stairs: the second press lands on the new floor, where the player stands
// in no zone, so it uses nothing (on id 27 the moved down stairs stood on the spawn point and
// sent the run back to floor 13 unseen). The draws after it are tried as a table.
TEST_F(Stairs, ADoubleTapTakesTheStairsOnce) {
    for (int draw : {27, 11, 5}) {
        SCOPED_TRACE("floor 12 drawn as " + std::to_string(draw));
        onFloor(13, 0);
        start("Scene0");
        frames(2);
        standAt("Downstair");
        seedSoNextDrawIs(draw);
        tap("<Keyboard>/e");
        tap("<Keyboard>/e");
        frames(10);
        EXPECT_EQ(GlobalVar::level, 12);
        EXPECT_EQ(GlobalVar::r, draw);
    }
}

TEST_F(Stairs, PressingEAwayFromTheStairsDoesNothing) {
    onFloor(10, 3);
    start("Scene0");
    frames(3);
    vk::Ref<PlayerController> before = PlayerController::instance;
    pressE();
    frames(1);
    EXPECT_TRUE(before);
    EXPECT_EQ(GlobalVar::level, 10);
}

// Wherever the player stands, at most one interactable holds it: on the floors where the stairs
// stand at other markers, on floor 1 with its exit door and on id 42 with the false exit. Two
// zones at one spot would both act on one press, one after the other.
TEST_F(Stairs, NoSpotHoldsThePlayerInTwoInteractionZones) {
    const std::pair<int, int> floors[] = {{6, 0}, {6, 11}, {6, 27}, {1, 0}, {6, 42}};
    for (auto [level, id] : floors) {
        SCOPED_TRACE("floor " + std::to_string(level) + ", id " + std::to_string(id));
        onFloor(level, id);
        start("Scene0");
        frames(2);
        std::vector<InteractionZone*> zones;
        for (vk::Behaviour* b : engine.world().behaviours())
            if (auto* z = dynamic_cast<InteractionZone*>(b); z && z->isActiveAndEnabled()) zones.push_back(z);
        for (float x = -21.0f; x <= 21.0f; x += 0.1f) {
            placePlayer(x);
            frames(2);
            std::string holding;
            for (InteractionZone* z : zones)
                if (z->isPlayerEnter) holding += z->gameObject().path() + " ";
            EXPECT_LE(std::count(holding.begin(), holding.end(), ' '), 1) << "at x = " << x << ": " << holding;
        }
    }
}

// The draw itself: uniform over the 46 ids, every one of them reachable and nothing beyond.
TEST_F(Stairs, DrawsCoverTheIds0To45AndNothingElse) {
    start("Scene0");
    vk::Random::seed(2024);
    std::set<int> seen;
    int deviants = 0;
    const int kDraws = 4600;
    for (int i = 0; i < kDraws; ++i) {
        GlobalVar::level = 12;
        GlobalVar::r = 0;
        stairs::take(false);
        ASSERT_GE(GlobalVar::r, 0);
        ASSERT_LE(GlobalVar::r, 45);
        seen.insert(GlobalVar::r);
        deviants += GlobalVar::r >= 11;
    }
    EXPECT_EQ(seen.size(), 46u);
    // 35 in 46 floors hold a deviant: 3500 expected, a standard deviation of about 29.
    EXPECT_NEAR(deviants, 3500, 150);
}

}  // namespace
