// Id 39: the zone at door 4 pulls the player into the ghost room; its lamps come on in two
// steps; its door leads back to the same floor, where the room takes no one again until a stair
// is used; its second door leads into the room afresh.
#include <set>
#include <vector>

#include "GhostFloor.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "game/props/ScreenFlash.h"

namespace {

using vktest::GhostFloor;

class GhostRoom : public GhostFloor {
protected:
    static constexpr const char* kZone = "Deviants/a39/Deviant39/GuiRoomZone";
    std::string lamp(int i) { return "Lamps/L" + std::to_string(i); }
    int lampsShown(int from, int to) {
        int n = 0;
        for (int i = from; i <= to; ++i) n += active(lamp(i)) ? 1 : 0;
        return n;
    }
    /// Walks into the entrance and waits for the room: door open, flash, the load 2.2 s later.
    void takenIn() {
        standAt(xOf(kZone) - 3);
        frames(3);
        standAt(xOf(kZone));
        frames(2);
        EXPECT_TRUE(active("Deviants/a39/Deviant39/Door4Open"));
        EXPECT_TRUE(sharedSounds("Door_Open"));
        EXPECT_TRUE(sharedSounds("GuiRoomEnter"));
        auto& flash = at<ScreenFlash>(kZone);
        seconds(0.25);
        EXPECT_EQ(flash.img->color, flash.flashColor);
        seconds(1.8);
        EXPECT_EQ(scene(), "Scene0") << "the room loaded early";
        seconds(0.3);
        EXPECT_EQ(scene(), "Scene4");
    }
    /// The room's lamps: all dark, then L1 to L12 with the first sting, then L0 with the second.
    void lightsComeOnInTwoSteps() {
        frames(2);
        EXPECT_EQ(lampsShown(0, 12), 0);
        seconds(1.8);
        EXPECT_EQ(lampsShown(0, 12), 0);
        seconds(0.3);
        EXPECT_EQ(lampsShown(1, 12), 12);
        EXPECT_FALSE(active(lamp(0)));
        EXPECT_TRUE(sharedSounds("horror_piano1"));
        seconds(2.0);
        EXPECT_TRUE(active(lamp(0)));
        EXPECT_TRUE(sharedSounds("horror_piano2"));
    }
    void use(const char* door) {
        standAt(xOf(door));
        frames(3);
        tap("<Keyboard>/e");
    }
};

TEST_F(GhostRoom, EntranceTakesThePlayerInAndTheWayBackLeavesThemAtDoorFour) {
    enter(39);
    takenIn();
    lightsComeOnInTwoSteps();

    use("Doors/GuiRoomDoor");
    settle();
    EXPECT_EQ(scene(), "Scene0");
    EXPECT_EQ(GlobalVar::level, 5);
    EXPECT_FALSE(GlobalVar::GuiRoom);
    EXPECT_NEAR(playerX(), xOf("Markers/BirthPoint3"), 0.05f);

    // Standing in the entrance, and walking through it again, takes no one now.
    seconds(3);
    standAt(xOf(kZone) - 3);
    frames(3);
    standAt(xOf(kZone));
    seconds(3);
    EXPECT_EQ(scene(), "Scene0");
    EXPECT_FALSE(active("Deviants/a39/Deviant39/Door4Open"));

    // The next stair arms the room again, for the next floor that has it.
    standAt(xOf("upstair"));
    frames(3);
    tap("<Keyboard>/e");
    EXPECT_TRUE(GlobalVar::GuiRoom);
    enter(39);
    takenIn();
}

// Leaving and re-entering the zone within the 2.2 s still ends in one room, whose lights run
// once from its own start.
TEST_F(GhostRoom, SeveralEntriesBeforeTheLoadEndInOneRoom) {
    enter(39);
    standAt(xOf(kZone));
    frames(2);
    for (int i = 0; i < 3; ++i) {
        standAt(xOf(kZone) - 3);
        frames(6);
        standAt(xOf(kZone));
        frames(6);
    }
    for (int i = 0; i < 60 * 3 && scene() != "Scene4"; ++i) frames(1);
    EXPECT_EQ(scene(), "Scene4");
    lightsComeOnInTwoSteps();
    seconds(3.0);
    EXPECT_EQ(scene(), "Scene4");
}

// Stepping in and out of the entrance before the room loads: one visit starts once, one flash,
// one door and one entry sound, and the screen never flashes more than three times a second.
TEST_F(GhostRoom, ReEnteringBeforeTheLoadStartsNothingMore) {
    enter(39);
    auto& flash = at<ScreenFlash>(kZone);
    std::vector<double> flashStarts;
    std::set<vk::VoiceId> doorSounds, entrySounds;
    bool lit = false;
    auto watch = [&](int n) {
        for (int i = 0; i < n; ++i) {
            frames(1);
            const bool now = flash.img->color == flash.flashColor;
            if (now && !lit) flashStarts.push_back(vk::Time::unscaledTime());
            lit = now;
            for (const auto& v : vk::AudioSystem::find()->voices()) {
                if (v.source != SoundsController::audioSrc.get()) continue;
                if (v.clip.name() == "Door_Open") doorSounds.insert(v.id);
                if (v.clip.name() == "GuiRoomEnter") entrySounds.insert(v.id);
            }
        }
    };
    for (int i = 0; i < 10 && scene() == "Scene0"; ++i) {
        standAt(xOf(kZone));
        watch(6);
        standAt(xOf(kZone) - 3);
        watch(6);
    }
    EXPECT_EQ(flashStarts.size(), 1u);
    EXPECT_EQ(doorSounds.size(), 1u);
    EXPECT_EQ(entrySounds.size(), 1u);
}

// Taken in, the player stands still where the room caught them until it loads: a running player
// neither slides on nor walks away to the down stairs.
TEST_F(GhostRoom, HoldsThePlayerStillUntilTheRoomLoads) {
    enter(39);
    standAt(xOf(kZone) - 2);
    input().press("<Keyboard>/rightArrow");
    input().press("<Keyboard>/leftShift");
    for (int i = 0; i < 120 && !active("Deviants/a39/Deviant39/Door4Open"); ++i) frames(1);
    ASSERT_TRUE(active("Deviants/a39/Deviant39/Door4Open")) << "the room never took the player";
    const float caught = playerX();
    seconds(1.0);
    EXPECT_NEAR(playerX(), caught, 0.15f);
    input().release("<Keyboard>/rightArrow");
    input().press("<Keyboard>/leftArrow");
    seconds(0.5);
    EXPECT_NEAR(playerX(), caught, 0.15f);
    seconds(1.0);
    EXPECT_EQ(scene(), "Scene4");
}

// The room's second door loads the room afresh: dark again, the lights run from the start, and
// the entrance's flag is left as it was.
TEST_F(GhostRoom, SecondDoorLoadsTheRoomAfresh) {
    GlobalVar::GuiRoom = false;
    start("Scene4");
    settle();
    lightsComeOnInTwoSteps();
    use("Doors/GuiRoomDoorF");
    settle();
    EXPECT_EQ(scene(), "Scene4");
    EXPECT_FALSE(GlobalVar::GuiRoom);
    lightsComeOnInTwoSteps();
}

}  // namespace
