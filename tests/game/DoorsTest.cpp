// The corridor's doors as a player tries them: the numbered doors are locked, the toilet doors
// lead into the toilets and back (or nowhere, or into the other toilet, by the floor's id), the
// toilet doors stand swapped or go missing on their ids, door 3 swings open by itself on id 18,
// and the false elevator of id 35 opens on a ghost that kills whoever steps in front of it.
#include <array>
#include <ostream>
#include <string>
#include <vector>

#include "EndOfRunTestSupport.h"
#include "RunTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/doors/Wcm.h"
#include "game/run/DeathCount.h"
#include "game/run/InteractionZone.h"
#include "game/run/Menu_Restart.h"

namespace {

using vktest::objectAt;
using vktest::sharedSourceClips;

using Clips = std::vector<std::string>;

class Doors : public vktest::CorridorFixture {
protected:
    void enter(int r, const char* where = "Scene0") {
        onFloor(6, r);
        start(where);
        ASSERT_EQ(scene(), where);
        frames(2);
    }
    /// Puts the player in front of the object, in the middle of its zone when it has one, and
    /// lets physics see it there.
    void standAt(const std::string& path) {
        float x = xOf(path);
        if (vk::GameObject* o = objectAt(path))
            if (auto* zone = o->getComponent<vk::BoxCollider2D>()) x += zone->offset.x;
        placePlayer(x);
        frames(3);
    }
    /// The one frame in which E arrives; the clips the shared source started in it.
    Clips pressE() {
        SoundsController::AudioStop();
        input().press("<Keyboard>/e");
        frames(1);
        input().release("<Keyboard>/e");
        return sharedSourceClips();
    }
    static bool shown(const std::string& path) {
        vk::GameObject* o = objectAt(path);
        EXPECT_NE(o, nullptr) << path;
        return o && o->activeInHierarchy();
    }
    static bool interactButtonShown() { return shown("Canvas/Buttons/Interact"); }
};

struct PressCase {
    const char* name;
    const char* scene;  ///< where the player tries the door
    int r;
    const char* door;
    Clips clips;          ///< what the press sounds
    const char* toScene;  ///< the scene shown afterwards
    const char* comeOut;  ///< where the player stands in it: nullptr, still before the door
    const char* picture;  ///< a picture the press shows, or nullptr
};
void PrintTo(const PressCase& c, std::ostream* os) { *os << c.name; }

const Clips kLocked{"Door_Lock"}, kOpen{"Door_Open"}, kNothing{};

const PressCase kPressCases[] = {
    {"Door1IsLocked", "Scene0", 0, "Props/Door1", kLocked, "Scene0", nullptr, nullptr},
    {"Door2IsLocked", "Scene0", 43, "Props/Door2", kLocked, "Scene0", nullptr, nullptr},
    {"Door3IsLocked", "Scene0", 18, "Props/Door3", kLocked, "Scene0", nullptr, nullptr},
    {"Door4IsLocked", "Scene0", 0, "Props/Door4", kLocked, "Scene0", nullptr, nullptr},
    {"TheElevatorNeverComes", "Scene0", 0, "Props/Elevator", kNothing, "Scene0", nullptr, nullptr},
    {"MensDoorLeadsIntoTheMensToilet", "Scene0", 0, "Props/Wcm", kOpen, "Scene1", "Markers/BirthPoint", nullptr},
    {"MensDoorOnId11OpensOntoBricks", "Scene0", 11, "Props/Wcm", kOpen, "Scene0", nullptr, "Deviants/a11/WcmBricks"},
    {"MensDoorOnId18OpensOntoNothing", "Scene0", 18, "Props/Wcm", kOpen, "Scene0", nullptr,
     "Deviants/a18/Deviant18/WcmDark"},
    {"MensDoorOnId45LeadsIntoTheWomensToilet", "Scene0", 45, "Props/Wcm", kOpen, "Scene2", "Markers/BirthPoint", nullptr},
    {"MensDoorOnId26StillLeadsIntoTheMensToilet", "Scene0", 26, "Props/Wcm", kOpen, "Scene1", "Markers/BirthPoint",
     nullptr},
    {"WomensDoorIsLocked", "Scene0", 0, "Props/Wcw", kLocked, "Scene0", nullptr, nullptr},
    {"WomensDoorOnId26IsStillLocked", "Scene0", 26, "Props/Wcw", kLocked, "Scene0", nullptr, nullptr},
    {"WomensDoorOnId22Opens", "Scene0", 22, "Props/Wcw", kOpen, "Scene2", "Markers/BirthPoint", nullptr},
    {"WomensDoorOnId44Opens", "Scene0", 44, "Props/Wcw", kOpen, "Scene2", "Markers/BirthPoint", nullptr},
    // The way back puts the player beside the door they went in by, wherever it stands (on 26
    // the men's marker moves with the doors), and out of its zone.
    {"OutOfTheMensToilet", "Scene1", 0, "Entrance", kOpen, "Scene0", "Markers/BirthPoint1", nullptr},
    {"OutOfTheMensToiletOnId26", "Scene1", 26, "Entrance", kOpen, "Scene0", "Markers/BirthPoint1", nullptr},
    {"OutOfTheWomensToilet", "Scene2", 22, "Entrance", kOpen, "Scene0", "Markers/BirthPoint2", nullptr},
    {"OutOfTheWomensToiletAfterId45", "Scene2", 45, "Entrance", kOpen, "Scene0", "Markers/BirthPoint2", nullptr},
};

class DoorPress : public Doors, public ::testing::WithParamInterface<PressCase> {};

TEST_P(DoorPress, OnePressDoesWhatTheDoorDoesOnThatFloor) {
    const PressCase& c = GetParam();
    enter(c.r, c.scene);
    standAt(c.door);
    const float doorX = playerX();
    ASSERT_TRUE(objectAt(std::string(c.door) + "/E")->activeSelf()) << "no prompt at " << c.door;
    if (c.picture) {
        ASSERT_FALSE(shown(c.picture)) << "shown before the press";
    }

    EXPECT_EQ(pressE(), c.clips);
    frames(2);
    EXPECT_EQ(scene(), c.toScene);
    if (c.comeOut) {
        EXPECT_FLOAT_EQ(playerX(), xOf(c.comeOut));
    } else {
        EXPECT_FLOAT_EQ(playerX(), doorX) << "the corridor was not loaded again";
    }
    if (c.picture) {
        EXPECT_TRUE(shown(c.picture));
    }

    if (!c.comeOut) {  // a door that leads nowhere does the same on every press
        seconds(0.5);
        EXPECT_EQ(pressE(), c.clips);
    }
}
INSTANTIATE_TEST_SUITE_P(Doors, DoorPress, ::testing::ValuesIn(kPressCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Doors, AfterTheMonsterGuardTheMensDoorOnlySoundsUntilTheCorridorLoadsAgain) {
    enter(5);
    standAt("Props/Wcm");
    Wcm::disable = true;  // what the monster guard sets when the player enters its zone
    EXPECT_EQ(pressE(), kOpen);
    frames(2);
    EXPECT_EQ(scene(), "Scene0");
    EXPECT_FLOAT_EQ(playerX(), xOf("Props/Wcm"));

    enter(5);
    EXPECT_FALSE(Wcm::disable);
    standAt("Props/Wcm");
    EXPECT_EQ(pressE(), kOpen);
    frames(1);
    EXPECT_EQ(scene(), "Scene1");
}

TEST_F(Doors, WithTheGateShutDoorsIgnoreThePressButTheElevatorStillShowsItsPrompt) {
    enter(0);
    GlobalVar::E = false;
    standAt("Props/Door1");
    EXPECT_FALSE(objectAt("Props/Door1/E")->activeSelf());
    EXPECT_EQ(pressE(), kNothing);

    standAt("Props/Wcm");
    EXPECT_EQ(pressE(), kNothing);
    frames(1);
    EXPECT_EQ(scene(), "Scene0");

    standAt("Props/Elevator");
    EXPECT_TRUE(objectAt("Props/Elevator/E")->activeSelf());
    EXPECT_TRUE(interactButtonShown());
    placePlayer(xOf("Props/Elevator") - 2.0f);
    frames(3);
    EXPECT_FALSE(objectAt("Props/Elevator/E")->activeSelf());
    EXPECT_FALSE(interactButtonShown());
}

struct PlaceCase {
    const char* name;
    int r;
    const char* mensAt;    ///< the marker the men's door stands at
    const char* womensAt;  ///< the women's door's marker, nullptr when it is missing
};
void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

const PlaceCase kPlaceCases[] = {
    {"Usual", 0, "Markers/falseWcW", "Markers/falseWcM"},
    {"Id26SwapsThem", 26, "Markers/falseWcM", "Markers/falseWcW"},
    {"Id30RemovesTheWomensDoor", 30, "Markers/falseWcW", nullptr},
    {"Id44KeepsTheDoorButNotItsSign", 44, "Markers/falseWcW", "Markers/falseWcM"},
};

class ToiletDoorPlaces : public Doors, public ::testing::WithParamInterface<PlaceCase> {};

// Each door's marker stands where the other door usually is, so a door at its own usual place
// stands at the other's marker.
TEST_P(ToiletDoorPlaces, TheToiletDoorsStandWhereTheFloorPutsThem) {
    const PlaceCase& c = GetParam();
    enter(c.r);
    EXPECT_FLOAT_EQ(xOf("Props/Wcm"), xOf(c.mensAt));
    EXPECT_TRUE(shown("Props/Wcm/SignMen"));
    if (c.womensAt) {
        ASSERT_TRUE(shown("Props/Wcw"));
        EXPECT_FLOAT_EQ(xOf("Props/Wcw"), xOf(c.womensAt));
        EXPECT_EQ(shown("Props/Wcw/SignWomen"), c.r != 44);
        return;
    }
    EXPECT_FALSE(shown("Props/Wcw"));
    placePlayer(xOf("Markers/falseWcM"));  // where the door would be
    frames(3);
    EXPECT_FALSE(interactButtonShown());
    EXPECT_EQ(pressE(), kNothing);
}
INSTANTIATE_TEST_SUITE_P(Ids, ToiletDoorPlaces, ::testing::ValuesIn(kPlaceCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST_F(Doors, OnId18Door3SwingsOpenAsThePlayerPassesAndCreaksOnlyTheFirstTime) {
    const std::string open = "Deviants/a18/Deviant18/Door3Swing/Open";
    enter(18);
    EXPECT_FALSE(shown(open));
    placePlayer(xOf("Props/Door3") - 3.0f);
    frames(2);
    SoundsController::AudioStop();
    input().press("<Keyboard>/rightArrow");
    for (int i = 0; i < 120 && !shown(open); ++i) frames(1);
    input().release("<Keyboard>/rightArrow");
    ASSERT_TRUE(shown(open)) << "door 3 stayed shut";
    EXPECT_LT(playerX(), xOf("Props/Door3")) << "it opens before the player reaches it";
    EXPECT_EQ(sharedSourceClips(), kOpen);

    placePlayer(xOf("Props/Door3") - 3.0f);
    seconds(2.5);
    placePlayer(xOf("Props/Door3") - 0.8f);
    frames(3);
    EXPECT_TRUE(shown(open));
    EXPECT_EQ(sharedSourceClips(), kNothing);
}

TEST_F(Doors, TheToiletDoorShutsBehindThePlayerOncePerVisit) {
    enter(0, "Scene1");
    EXPECT_TRUE(shown("Entrance/Opened")) << "the door stands open as the player comes in";
    EXPECT_EQ(sharedSourceClips(), kNothing);
    placePlayer(xOf("DoorCloser"));
    frames(3);
    EXPECT_FALSE(shown("Entrance/Opened"));
    EXPECT_EQ(sharedSourceClips(), Clips{"DoorClose"});

    seconds(2);
    for (float x : {xOf("Entrance"), xOf("DoorCloser")}) {
        placePlayer(x);
        frames(3);
    }
    EXPECT_EQ(sharedSourceClips(), kNothing);
}

class FalseElevator35 : public Doors {
protected:
    static constexpr const char* kLift = "Deviants/a35/Deviant35/FalseElevator";
    static std::string part(const char* name) { return std::string(kLift) + "/" + name; }
    vk::Animator& lift() { return *objectAt(kLift)->getComponent<vk::Animator>(); }
    /// Calls the lift at its panel, and waits for the doors to open.
    void callTheLift() {
        standAt(part("E"));
        ASSERT_TRUE(objectAt(part("E"))->activeSelf()) << "no prompt at the lift's panel";
        EXPECT_EQ(pressE(), Clips{"elevator"});
        EXPECT_TRUE(shown(part("Ghost")));
        seconds(1);
        ASSERT_TRUE(lift().isName("open"));
        ASSERT_EQ(lift().speed, 0.0f) << "the doors halt open";
    }
    void stepIn() {
        SoundsController::AudioStop();
        placePlayer(xOf(part("Ghost")));
        frames(3);
    }
};

TEST_F(FalseElevator35, PassingTheClosedLiftIsSafe) {
    enter(35);
    EXPECT_FALSE(shown(part("Ghost")));
    EXPECT_FALSE(objectAt(part("E"))->activeSelf()) << "the player arrives clear of its panel";
    for (float dx : {-0.5f, 0.0f, 0.5f}) {
        placePlayer(xOf(part("Ghost")) + dx);
        frames(3);
    }
    EXPECT_TRUE(player().live);
    EXPECT_FALSE(DeathCount::death[3]);
}

TEST_F(FalseElevator35, CalledItOpensOnAGhostAndSteppingInKillsInDeathSlot3) {
    enter(35);
    callTheLift();
    EXPECT_TRUE(player().live) << "calling it is not yet stepping in";
    const int saves = vktest::logged("save");

    stepIn();
    EXPECT_FALSE(player().live);
    EXPECT_EQ(sharedSourceClips(), Clips{"horrific_blow1"}) << "the lift's sound cut by the blow";
    EXPECT_EQ(DeathCount::death, (std::array<bool, 9>{false, false, false, true, false, false, false, false, false}));
    EXPECT_EQ(vktest::logged("save"), saves + 1);
    frames(1);
    EXPECT_TRUE(lift().isName("hit"));
    EXPECT_EQ(lift().speed, 1.0f);
    seconds(4.1);
    EXPECT_TRUE(Menu_Restart::gameover);
}

TEST_F(FalseElevator35, ASecondDeathThereStillKillsButSavesNothing) {
    DeathCount::death[3] = true;
    enter(35);
    callTheLift();
    const int saves = vktest::logged("save");
    stepIn();
    EXPECT_FALSE(player().live);
    EXPECT_EQ(vktest::logged("save"), saves);
    EXPECT_EQ(DeathCount::death, (std::array<bool, 9>{false, false, false, true, false, false, false, false, false}));
}

TEST_F(FalseElevator35, CallingItAgainReplaysItsSound) {
    enter(35);
    callTheLift();
    EXPECT_EQ(pressE(), Clips{"elevator"});
    EXPECT_TRUE(lift().getTrigger("E")) << "set again, though the halted doors do not move";
    EXPECT_TRUE(player().live);
}

}  // namespace
