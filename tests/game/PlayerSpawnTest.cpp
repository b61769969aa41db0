// Where the player appears when the corridor loads: the marker of the way it came in (stairs or
// menu, men's toilet, women's toilet, ghost room), with the toilets swapped on id 26.
#include <ostream>
#include <string>

#include "RunTestSupport.h"

namespace {

constexpr float kPlacedByScene = 1.0f;  // where the test puts the player before its first frame

struct SpawnCase {
    const char* name;
    int enterMode, r;
    const char* marker;  ///< nullptr: the player stays where the scene placed it
};
void PrintTo(const SpawnCase& c, std::ostream* os) { *os << c.name; }

const SpawnCase kSpawnCases[] = {
    {"ByTheStairs", 0, 5, "Markers/BirthPoint"},
    {"ByTheStairsOnId26", 0, 26, "Markers/BirthPoint"},
    {"BackFromTheMensToilet", 1, 5, "Markers/BirthPoint1"},
    {"BackFromTheMensToiletOnId26", 1, 26, "Markers/BirthPoint2"},
    {"BackFromTheWomensToilet", 2, 5, "Markers/BirthPoint2"},
    {"BackFromTheWomensToiletOnId26", 2, 26, "Markers/BirthPoint2"},
    {"BackFromTheGhostRoom", 3, 5, "Markers/BirthPoint3"},
    {"BackFromTheGhostRoomOnId26", 3, 26, "Markers/BirthPoint3"},
    {"UnknownModeLeavesThePlayerBe", 4, 5, nullptr},
    {"NegativeModeLeavesThePlayerBe", -1, 26, nullptr},
};

class PlayerSpawn : public vktest::CorridorFixture, public ::testing::WithParamInterface<SpawnCase> {};

TEST_P(PlayerSpawn, ThePlayerStartsAtTheMarkerOfItsEntry) {
    const SpawnCase& c = GetParam();
    onFloor(8, c.r);
    GlobalVar::enterMode = c.enterMode;
    GlobalVar::E = false;
    start("Scene0");
    placePlayer(kPlacedByScene);
    frames(1);

    EXPECT_FLOAT_EQ(playerX(), c.marker ? xOf(c.marker) : kPlacedByScene);
    EXPECT_EQ(GlobalVar::enterMode, 0) << "the entry is used once";
    EXPECT_TRUE(GlobalVar::E) << "a scene with the player opens the interaction gate";
}

INSTANTIATE_TEST_SUITE_P(Entries, PlayerSpawn, ::testing::ValuesIn(kSpawnCases),
                         [](const auto& row) { return std::string(row.param.name); });

class PlayerEntry : public vktest::CorridorFixture {};

TEST_F(PlayerEntry, TheNextLoadAfterAnEntryStartsByTheStairsAgain) {
    GlobalVar::enterMode = 3;
    start("Scene0");
    frames(1);
    EXPECT_FLOAT_EQ(playerX(), xOf("Markers/BirthPoint3"));
    start("Scene0");
    frames(1);
    EXPECT_FLOAT_EQ(playerX(), xOf("Markers/BirthPoint"));
}

}  // namespace
