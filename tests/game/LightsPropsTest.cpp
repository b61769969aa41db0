// The corridor's small props: the plant and the lamp that are gone on their ids, the lamp that
// blinks for ever, the screen flash, and the face in the wall that kills.
#include <vector>

#include "GhostFloor.h"
#include "engine/core/Time.h"
#include "game/achievements/Secrets_Unlock.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/props/ScreenFlash.h"
#include "game/props/flashingLight.h"
#include "game/run/Menu_Restart.h"

namespace {

using vktest::GhostFloor;

class LightsProps : public GhostFloor {};

struct PropCase {
    int r;
    bool plant, soil, lamp3;
};

class MissingProps : public LightsProps, public ::testing::WithParamInterface<PropCase> {};

TEST_P(MissingProps, EachPropIsGoneOnItsOwnIdOnly) {
    const PropCase& c = GetParam();
    enter(c.r);
    EXPECT_EQ(active("Props/Plant"), c.plant);
    EXPECT_EQ(active("Deviants/a25/Deviant25/Soil"), c.soil);
    EXPECT_EQ(active("Lamps/Lamp3"), c.lamp3);
    EXPECT_TRUE(active("Lamps/Lamp2"));
    EXPECT_TRUE(active("Lamps/Lamp4"));
}

INSTANTIATE_TEST_SUITE_P(Ids, MissingProps,
                         ::testing::Values(PropCase{5, true, false, true}, PropCase{25, false, true, true},
                                           PropCase{32, true, false, false}, PropCase{31, true, false, true}));

// The blinking lamp of id 29 starts dark as the scene set it, comes on after its dark spell and
// goes dark again after its lit one, for as long as the floor lasts.
TEST_F(LightsProps, BlinkingLampKeepsItsSceneColourUntilItsFirstDarkSpellEnds) {
    onFloor(5, 29);
    start("Scene0");
    auto& tube = at<vk::SpriteRenderer>("Deviants/a29/Deviant29/BlinkLamp/Tube");
    auto& light = at<flashingLight>("Deviants/a29/Deviant29/BlinkLamp/Tube");
    EXPECT_EQ(tube.color.a, 0.0f);
    seconds(light.breathTime - 0.1);
    EXPECT_EQ(tube.color.a, 0.0f) << "lit before its dark spell was over";
    seconds(0.2);
    EXPECT_EQ(tube.color, vk::Color::white());
    seconds(light.recoverTime);
    EXPECT_EQ(tube.color.a, 0.0f);
    int changes = 0;
    float last = tube.color.a;
    for (int i = 0; i < 60 * 10; ++i) {
        frames(1);
        if (tube.color.a != last) ++changes;
        last = tube.color.a;
    }
    EXPECT_GE(changes, 14) << "stopped blinking";
}

// Two flashes that overlap are not merged: the first one's end already puts the overlay back.
TEST_F(LightsProps, OverlappingFlashesEachRestoreTheDefaultColour) {
    enter(28);
    auto& flash = at<ScreenFlash>("Deviants/a28/Deviant28/gui");
    ASSERT_TRUE(flash.img);
    vk::Color before = flash.img->color;
    flash.FlashScreen();
    frames(1);
    EXPECT_EQ(flash.img->color, flash.flashColor);
    seconds(flash.time / 2);
    flash.FlashScreen();
    seconds(flash.time / 2 + 0.05);
    EXPECT_EQ(flash.img->color, before) << "the first flash did not restore the overlay";
    EXPECT_EQ(flash.defaultColor, before);
}

// Every full-screen flash of the game, the ghost's and the secret's unlock flash alike, passes
// one limit: asked for ten times a second, no more than three start within any one second, and
// flashing comes back once the second is over.
TEST_F(LightsProps, NoMoreThanThreeFullScreenFlashesInAnySecond) {
    enter(28);
    auto& flash = at<ScreenFlash>("Deviants/a28/Deviant28/gui");
    auto* unlock = component<vk::Image>("Overlays/SecretFlash");
    ASSERT_TRUE(flash.img && unlock);
    std::vector<double> starts;
    bool ghostLit = false;
    float unlockAlpha = unlock->color.a;
    for (int i = 0; i < 60 * 3; ++i) {
        if (i % 6 == 0) {
            if (i % 12 == 0)
                flash.FlashScreen();
            else
                Secrets_Unlock::SecretsUnlock();
        }
        frames(1);
        const bool lit = flash.img->color == flash.flashColor;
        if (lit && !ghostLit) starts.push_back(vk::Time::unscaledTime());
        if (unlock->color.a > unlockAlpha + 0.01f) starts.push_back(vk::Time::unscaledTime());
        ghostLit = lit;
        unlockAlpha = unlock->color.a;
    }
    ASSERT_GE(starts.size(), 6u) << "the flashes did not come back after their second";
    for (std::size_t i = 0; i + 3 < starts.size(); ++i)
        EXPECT_GE(starts[i + 3] - starts[i], 1.0 - 1e-6) << "four flashes within a second from " << starts[i];
}

// Id 38: the stain murmurs until the player walks into it; then the face comes out, the murmur
// stops, the player falls, and the face's death is recorded once, with one save.
TEST_F(LightsProps, FaceComesOutKillsAndRecordsItsDeathOnce) {
    enter(38);
    const char* stain = "Deviants/a38/Deviant38/FaceStain";
    EXPECT_FALSE(active("Deviants/a38/Deviant38/FaceStain/Face"));
    auto& murmur = at<vk::AudioSource>(stain);
    standAt(xOf(stain) - 3);
    frames(5);
    EXPECT_TRUE(sounding(&murmur, "FaceWhisper"));

    int savesBefore = saves();
    standAt(xOf(stain));
    frames(3);
    EXPECT_TRUE(active("Deviants/a38/Deviant38/FaceStain/Face"));
    EXPECT_FALSE(murmur.enabled());
    EXPECT_FALSE(sounding(&murmur, "FaceWhisper"));
    EXPECT_FALSE(player().live);
    EXPECT_TRUE(DeathCount::death[8]);
    EXPECT_EQ(saves(), savesBefore + 1);
    seconds(2.2);
    EXPECT_TRUE(Menu_Restart::gameover) << "the fall never called the restart";

    // A second death by the face on a fresh floor saves and counts nothing more.
    Menu_Restart::gameover = false;
    enter(38);
    savesBefore = saves();
    standAt(xOf(stain));
    frames(3);
    EXPECT_FALSE(player().live);
    EXPECT_EQ(saves(), savesBefore);
}

}  // namespace
