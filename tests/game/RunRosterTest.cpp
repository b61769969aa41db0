// How the corridor dresses itself for the floor: which deviant groups and props show for each of
// the 46 ids, where the stairs and the men's-toilet spawn stand, and which floor plate is up.
#include <string>
#include <vector>

#include "RunTestSupport.h"

namespace {

using vktest::objectAt;

enum class Kind { Show, Hide };
struct Selector {
    const char* path;
    int id;
    Kind kind;
};

// Every selector of the corridor, by the object that carries it.
const Selector kSelectors[] = {
    {"Deviants/a11", 11, Kind::Show}, {"Deviants/a12", 12, Kind::Show}, {"Deviants/a13", 13, Kind::Show},
    {"Deviants/a14", 14, Kind::Show}, {"Deviants/a15", 15, Kind::Show}, {"Deviants/a16", 16, Kind::Show},
    {"Deviants/a17", 17, Kind::Show}, {"Deviants/a18", 18, Kind::Show}, {"Deviants/a19", 19, Kind::Show},
    {"Deviants/a20", 20, Kind::Show}, {"Deviants/a21", 21, Kind::Show}, {"Deviants/a22", 22, Kind::Show},
    {"Deviants/a23", 23, Kind::Show}, {"Deviants/a24", 24, Kind::Show}, {"Deviants/a25", 25, Kind::Show},
    {"Deviants/a27", 27, Kind::Show}, {"Deviants/a28", 28, Kind::Show}, {"Deviants/a29", 29, Kind::Show},
    {"Deviants/a30", 30, Kind::Show}, {"Deviants/a33", 33, Kind::Show}, {"Deviants/a35", 35, Kind::Show},
    {"Deviants/a36", 36, Kind::Show}, {"Deviants/a38", 38, Kind::Show}, {"Deviants/a39", 39, Kind::Show},
    {"Deviants/a40", 40, Kind::Show}, {"Deviants/a41", 41, Kind::Show}, {"Deviants/a42", 42, Kind::Show},
    {"upstair/UpSign", 11, Kind::Hide},       {"Props/Bench", 20, Kind::Hide},
    {"Props/Painting", 31, Kind::Hide},       {"Props/Extinguisher", 37, Kind::Hide},
    {"Props/Door2/Plate", 43, Kind::Hide},    {"Props/Wcw/SignWomen", 44, Kind::Hide},
};

/// The selector objects that are up, by path, in table order.
std::vector<std::string> activeSelectors() {
    std::vector<std::string> up;
    for (const Selector& s : kSelectors) {
        vk::GameObject* o = objectAt(s.path);
        if (!o) {
            ADD_FAILURE() << "the corridor has no " << s.path;
            continue;
        }
        if (o->activeSelf()) up.emplace_back(s.path);
    }
    return up;
}

std::vector<std::string> expectedSelectors(int r) {
    std::vector<std::string> up;
    for (const Selector& s : kSelectors)
        if ((s.kind == Kind::Show) == (s.id == r)) up.emplace_back(s.path);
    return up;
}

class Roster : public vktest::CorridorFixture, public ::testing::WithParamInterface<int> {};

TEST_P(Roster, TheFloorShowsExactlyTheObjectsOfItsId) {
    const int r = GetParam();
    onFloor(7, r);
    start("Scene0");
    frames(1);

    EXPECT_EQ(activeSelectors(), expectedSelectors(r));

    // The stairs stand at the false markers on 11 (up only) and 27 (both).
    const bool upMoved = r == 11 || r == 27, downMoved = r == 27;
    EXPECT_FLOAT_EQ(xOf("upstair"), upMoved ? xOf("Markers/falseUpstair") : -20.0f);
    EXPECT_FLOAT_EQ(xOf("Downstair"), downMoved ? xOf("Markers/falseDownstair") : 20.0f);
    // On 26 the toilet doors swap, and the men's-toilet spawn moves with them.
    EXPECT_FLOAT_EQ(xOf("Markers/BirthPoint1"), r == 26 ? xOf("Markers/BirthPoint2") : 5.9f);
    EXPECT_EQ(GlobalVar::r, r) << "dressing the floor changes no run state";
}

INSTANTIATE_TEST_SUITE_P(Ids0To45, Roster, ::testing::Range(0, 46),
                         [](const auto& row) { return "Id" + std::to_string(row.param); });

// The selectors act once, at the start of their scene: a later change of the id shows nothing
// until the next floor loads.
class Selectors : public vktest::CorridorFixture {};

TEST_F(Selectors, ActOnlyAtSceneStart) {
    onFloor(7, 15);
    start("Scene0");
    frames(1);
    GlobalVar::r = 31;
    frames(3);
    EXPECT_TRUE(objectAt("Deviants/a15")->activeSelf());
    EXPECT_TRUE(objectAt("Props/Painting")->activeSelf());
}

class FloorLabels : public vktest::CorridorFixture {
protected:
    static std::vector<std::string> shownPlates() {
        std::vector<std::string> shown;
        for (int f = 1; f <= 13; ++f) {
            std::string path = "FloorLabels/Floor" + std::to_string(f);
            if (objectAt(path)->activeSelf()) shown.push_back(path);
        }
        return shown;
    }
};

TEST_F(FloorLabels, AtProgramStartTheCorridorIsFloor13WithNoDeviant) {
    start("Scene0");
    frames(1);
    EXPECT_EQ(shownPlates(), std::vector<std::string>{"FloorLabels/Floor13"});
    EXPECT_EQ(activeSelectors(), expectedSelectors(0));
}

TEST_F(FloorLabels, EachFloorShowsOnlyItsOwnPlateAndOnlyFloor1HasTheExit) {
    for (int level = 1; level <= 13; ++level) {
        SCOPED_TRACE("floor " + std::to_string(level));
        onFloor(level, 0);
        start("Scene0");
        frames(1);
        EXPECT_EQ(shownPlates(), std::vector<std::string>{"FloorLabels/Floor" + std::to_string(level)});
        EXPECT_EQ(vk::GameObject::find("Exitdoor") != nullptr, level == 1);
    }
}

}  // namespace
