// The game's sound: the shared player of the sixteen named effects, lasting across loads; the
// hum of the lamps and the elevator shaped by the player's distance; the master level.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "game/audio/SoundsController.h"
#include "game/audio/VolumeController.h"
#include "RunTestSupport.h"

namespace vktest {
namespace {

// One row ties a static play function to the name of the clip it must start. The first field only
// labels the case.
struct NamedEffect {
    const char* name;
    void (*play)();
    const char* resource;
};
void PrintTo(const NamedEffect& e, std::ostream* os) { *os << e.name; }

// The first column becomes the suffix of a test name, so gtest needs each one unique and made of
// letters, digits or underscores. The last column is compared with the voice's clip name and may
// differ from the label: "Crash" expects "BoneCrash1".
const NamedEffect kEffects[] = {
    {"DoorOpen", &SoundsController::PlayDoorOpen, "Door_Open"},
    {"DoorLocked", &SoundsController::PlayDoorLocked, "Door_Lock"},
    {"DoorClose", &SoundsController::PlayDoorClose, "DoorClose"},
    {"ExitDoor", &SoundsController::PlayExitDoor, "ExitDoorOpen"},
    {"Piano1", &SoundsController::PlayPiano1, "piano1"},
    {"Kitty", &SoundsController::PlayPKitty, "Kitty_Comfort"},
    {"Crash", &SoundsController::PlayCrash, "BoneCrash1"},
    {"Gui1", &SoundsController::PlayGui1, "horror_piano1"},
    {"Gui2", &SoundsController::PlayGui2, "horror_piano2"},
    {"Gui3", &SoundsController::PlayGui3, "horror_piano3"},
    {"GuiRoomEnter", &SoundsController::PlayGuiRoomEnter, "GuiRoomEnter"},
    {"GuiRoomLight", &SoundsController::PlayGuiRoomLight, "LightTurn"},
    {"GuiElevator", &SoundsController::PlayGuiElevator, "elevator"},
    {"GuiHit", &SoundsController::PlayGuiHit, "horrific_blow1"},
    {"GuiDeath", &SoundsController::PlayGuiDeath, "grudge_of_dead"},
    {"Insecticide", &SoundsController::PlayInsecticide, "mist_spray1"},
};

class Sounds : public CorridorFixture {
protected:
    // Dereferences the result of find() unchecked, so it may be called only while an audio system
    // exists.
    vk::AudioSystem& audio() { return *vk::AudioSystem::find(); }
    /// The clips the source plays, one-shots included, by resource name.
    std::vector<std::string> playing(const vk::AudioSource& source) {
        // Voices are matched by the address of their source and keep the order of voices(). A clip
        // started twice is listed twice, and paused voices are left out.
        std::vector<std::string> names;
        for (const auto& v : audio().voices())
            if (v.source == &source && !v.paused) names.push_back(v.clip.name());
        return names;
    }
};

class SoundEffect : public Sounds, public ::testing::WithParamInterface<NamedEffect> {};

// Played from the corridor, after the load from the first scene: the shared source outlived it.
TEST_P(SoundEffect, PlaysItsClipOnTheSharedSourceThatOutlivesTheFirstScene) {
    onFloor(13, 0);
    start("Scene0");
    frames(2);
    // An assertion that ends the test here, because the next line dereferences the shared source.
    ASSERT_TRUE(SoundsController::audioSrc) << "the shared source did not survive the load";
    const vk::AudioSource& shared = *SoundsController::audioSrc;
    GetParam().play();
    // The whole list is compared, so a second voice on the shared source would fail the case as
    // surely as a wrong clip.
    EXPECT_EQ(playing(shared), std::vector<std::string>{GetParam().resource});
    SoundsController::AudioStop();
    // No frame runs after AudioStop, so the voices must be gone, or paused, as soon as it returns.
    EXPECT_TRUE(playing(shared).empty());
}
INSTANTIATE_TEST_SUITE_P(Sixteen, SoundEffect, ::testing::ValuesIn(kEffects),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Sounds, EffectsOverlapAndAnyClipCanBePlayedByTheSamePlayer) {
    start("Scene0");
    frames(2);
    // No frame runs between these calls and the check. Two "Door_Open" entries show that the
    // second start did not cut off the first.
    SoundsController::PlayDoorOpen();
    SoundsController::PlayDoorOpen();
    SoundsController::PlayCustom(vk::Resources::load<vk::AudioClip>("UiClick"));
    SoundsController::PlayCustom({});  // no clip: nothing
    EXPECT_EQ(playing(*SoundsController::audioSrc), (std::vector<std::string>{"Door_Open", "Door_Open", "UiClick"}));
}

// The elevator hums at 0.45 within 6 units; the pan is the signed distance over 10 units.
struct Standing {
    const char* name;
    float fromElevator;  ///< player x minus elevator x
    // The expected volume falls in a straight line to zero at 6 units: at 3 units, 0.45 x (1 -
    // 3/6) = 0.225. The pan has the opposite sign to fromElevator, so a player 3 units to the
    // right expects -0.3.
    float volume, pan;
};
void PrintTo(const Standing& s, std::ostream* os) { *os << s.name; }

class Hum : public Sounds, public ::testing::WithParamInterface<Standing> {};

TEST_P(Hum, FollowsThePlayersDistanceFromTheElevator) {
    onFloor(13, 0);
    start("Scene0");
    frames(1);  // the player takes its spawn point
    placePlayer(xOf("Props/Elevator") + GetParam().fromElevator);
    // The hum is read only after frames have run from the new position, since volume and pan
    // follow the player during play.
    frames(2);
    vk::AudioSource* hum = objectAt("Props/Elevator")->getComponent<vk::AudioSource>();
    EXPECT_NEAR(hum->volume(), GetParam().volume, 1e-3);
    EXPECT_NEAR(hum->panStereo(), GetParam().pan, 1e-3);
    // This holds for the case at 9 units too: out of reach the volume is 0, but the voice keeps
    // playing.
    EXPECT_EQ(playing(*hum), std::vector<std::string>{"ElevatorHum"});
}
INSTANTIATE_TEST_SUITE_P(Places, Hum,
                         ::testing::Values(Standing{"AtTheDoor", 0, 0.45f, 0},
                                           Standing{"ThreeUnitsRight", 3, 0.225f, -0.3f},
                                           Standing{"ThreeUnitsLeft", -3, 0.225f, 0.3f},
                                           Standing{"OutOfReachRight", 9, 0, -0.9f}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Sounds, EveryLampHumsAndOnlyTheNearOnesAreHeard) {
    onFloor(13, 0);
    start("Scene0");
    frames(1);  // the player takes its spawn point
    placePlayer(xOf("Lamps/Lamp4"));
    frames(2);
    for (int i = 0; i < 9; ++i) {
        vk::AudioSource* hum = objectAt("Lamps/Lamp" + std::to_string(i))->getComponent<vk::AudioSource>();
        // A lamp that does not hum ends the test at once. Volume alone could not tell a missing
        // voice from a distant lamp.
        ASSERT_EQ(playing(*hum), std::vector<std::string>{"LampHum"}) << i;
        // With the player at Lamp4, lamps 3, 4 and 5 must be audible, and the other six must have
        // a volume of zero while still playing.
        const bool near = std::abs(i - 4) <= 1;
        EXPECT_EQ(hum->volume() > 0, near) << "lamp " << i << " at " << hum->volume();
    }
}

TEST_F(Sounds, TheMasterLevelReachesTheOutputInDecibels) {
    start("Scene0");
    // The gain is 10^(level / 20): -20 gives 0.1, 0 gives 1 and 15 gives about 5.62, so a positive
    // level amplifies.
    for (int level : {-20, 0, 15}) {
        VolumeController::volume = level;
        // The new level is checked at the mixer only after a frame has run.
        frames(1);
        EXPECT_NEAR(vk::AudioMixer::outputGain(), std::pow(10.0f, static_cast<float>(level) / 20.0f), 1e-3) << level;
    }
    // The level is static and would carry over into later tests in this process. The loop uses
    // EXPECT, so this line is reached even after a mismatch.
    VolumeController::volume = 0;
}

}  // namespace
}  // namespace vktest
