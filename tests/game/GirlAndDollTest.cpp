// The doll of deviant 21 and the crying girl of deviant 20: the doll is picked up and carried
// across floors, shown on the screen; the girl shows when the player reaches her, cries louder
// the nearer the player, is calmed by the doll (a secret) and kills a player who comes without it.
#include <algorithm>
#include <cmath>
#include <ostream>

#include "DeviantFloor.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/achievements/AchievementRecorder.h"
#include "game/deviants/girl/mcrygirl.h"
#include "game/deviants/girl/CryGirl.h"
#include "game/run/DeathCount.h"
#include "game/run/Menu_Restart.h"

namespace {

constexpr const char* kDoll = "Deviants/a21/Deviant21";
constexpr const char* kGirl = "Deviants/a20/Deviant20/Girl";
constexpr const char* kLamp = "Lamps/Lamp7";

class Doll : public vktest::DeviantFloor {
protected:
    float iconAlpha() { return component<vk::Image>("Canvas/DollIcon")->color.a; }
};

// Picked up, the doll leaves the floor and shows half-seen on the screen; it is still carried
// after a wrong stair sends the run back to floor 13.
TEST_F(Doll, IsPickedUpAndCarriedPastAWrongStair) {
    enter(21);
    EXPECT_FLOAT_EQ(iconAlpha(), 0.0f);
    standAt(xOf(kDoll));
    EXPECT_TRUE(interactButtonShown());
    pressE();
    EXPECT_TRUE(GlobalVar::possessDoll);
    EXPECT_FALSE(active(kDoll));
    frames(1);
    EXPECT_FALSE(interactButtonShown()) << "the button stays up after the doll is gone";
    EXPECT_FLOAT_EQ(iconAlpha(), 0.5f);

    standAt(xOf("Downstair"));
    pressE();
    frames(3);
    ASSERT_EQ(GlobalVar::level, 13) << "going down on a deviant floor is wrong";
    EXPECT_TRUE(GlobalVar::possessDoll);
    EXPECT_FLOAT_EQ(iconAlpha(), 0.5f);
}

class Girl : public vktest::DeviantFloor {
protected:
    mcrygirl& girl() { return *component<mcrygirl>(kGirl); }
    vk::AudioSource& voice() { return *girl().gameObject().getComponent<vk::AudioSource>(); }
    float pictureAlpha() { return component<vk::SpriteRenderer>(std::string(kGirl) + "/Doll")->color.a; }
    float girlX() { return xOf(kGirl); }
    /// Floor 5 with the girl, the player walked into her stretch of corridor.
    void meetHer() {
        enter(20);
        standAt(girlX() - 2.5f);
        ASSERT_TRUE(active(kGirl)) << "she did not show";
    }
    void standByHer() {
        standAt(girlX() - 0.6f);
        ASSERT_TRUE(girl().isPlayerEnter);
    }
};

TEST_F(Girl, ShowsInHerOwnLightWhenThePlayerReachesHerWithTheCueOncePerVisit) {
    enter(20);
    EXPECT_FALSE(active(kGirl));
    EXPECT_FALSE(active("Deviants/a20/Deviant20/GirlLight"));
    EXPECT_TRUE(active(kLamp));
    EXPECT_FALSE(active("Props/Bench")) << "she stands where the bench stood";

    standAt(girlX() - 2.5f);
    EXPECT_TRUE(active(kGirl));
    EXPECT_TRUE(active("Deviants/a20/Deviant20/GirlLight"));
    EXPECT_FALSE(active(kLamp));
    EXPECT_TRUE(sharedSounds("horror_piano3"));
    EXPECT_TRUE(sounding(&voice(), "CryingGirl"));

    SoundsController::AudioStop();
    standAt(girlX() - 9);
    standAt(girlX() - 2.5f);
    EXPECT_FALSE(sharedSounds("horror_piano3")) << "the cue played twice on one visit";
}

// Her crying: full at her x, half with the player five units away, silent beyond ten; panned
// to her side.
struct CryCase {
    float offset;  ///< player x minus her x
    float volume;  ///< share of maxVolume
    float pan;     ///< share of maxRange
};
void PrintTo(const CryCase& c, std::ostream* os) { *os << "player at " << c.offset; }
class Crying : public Girl, public ::testing::WithParamInterface<CryCase> {};

TEST_P(Crying, GrowsAsThePlayerNearsAndPansToHerSide) {
    const CryCase& c = GetParam();
    meetHer();
    standAt(girlX() + c.offset);
    EXPECT_NEAR(voice().volume(), c.volume * girl().maxVolume, 1e-3f);
    EXPECT_NEAR(voice().panStereo(), std::clamp(c.pan * girl().maxRange, -1.0f, 1.0f), 1e-3f);
}
INSTANTIATE_TEST_SUITE_P(Distances, Crying, ::testing::Values(CryCase{0, 1, 0}, CryCase{-5, 0.5f, 0.5f},
                                                             CryCase{3, 0.7f, -0.3f}, CryCase{-12, 0, 1.2f}));

TEST_F(Girl, TheDollPictureFadesInBesideHerAndOutWhenTheGateCloses) {
    meetHer();
    EXPECT_NEAR(pictureAlpha(), 0.0f, 0.02f);
    standByHer();
    EXPECT_TRUE(active(std::string(kGirl) + "/E"));
    seconds(2);
    EXPECT_NEAR(pictureAlpha(), 1.0f, 0.02f);

    GlobalVar::E = false;
    frames(2);
    EXPECT_LT(pictureAlpha(), 1.0f);
    seconds(2);
    EXPECT_NEAR(pictureAlpha(), 0.0f, 0.02f);
    EXPECT_TRUE(active(std::string(kGirl) + "/E")) << "the prompt shown before stays until she is left";
    pressE();
    frames(2);
    EXPECT_TRUE(player().live) << "the closed gate let the player disturb her";
}

// Given the doll she stops crying, the chime sounds and the secret is earned once; she leaves a
// moment later and the corridor's light comes back.
TEST_F(Girl, TheDollCalmsHerEarnsTheSecretAndSheLeaves) {
    meetHer();
    GlobalVar::possessDoll = true;
    standByHer();
    const int savesBefore = logged("save");
    pressE();
    frames(1);
    EXPECT_FALSE(GlobalVar::possessDoll);
    EXPECT_TRUE(AchievementRecorder::secrets[1]);
    EXPECT_EQ(logged("save") - savesBefore, 1);
    EXPECT_TRUE(sharedSounds("piano1"));
    EXPECT_FALSE(voice().enabled()) << "still crying";
    EXPECT_FALSE(active(std::string(kGirl) + "/Doll"));
    EXPECT_EQ(girl().anim->currentStateName(), "m-crygirl-calm");
    EXPECT_TRUE(player().live);

    seconds(3);
    EXPECT_FALSE(active(kGirl));
    EXPECT_TRUE(active(kLamp));
    EXPECT_TRUE(player().live);
    EXPECT_FALSE(DeathCount::death[5]);
}

// Without the doll she screams and the player dies: death 5 marked and saved the first time
// only, the restart menu once the scream is over. The doll is used up by calming her, so asking
// again before she has gone is the same.
struct ScreamCase {
    const char* name;
    bool screamedBefore;
    bool calmedFirst;
};
void PrintTo(const ScreamCase& c, std::ostream* os) { *os << c.name; }
class Screams : public Girl, public ::testing::WithParamInterface<ScreamCase> {};

TEST_P(Screams, WithoutTheDollSheScreamsAndThePlayerDies) {
    const ScreamCase& c = GetParam();
    meetHer();
    DeathCount::death[5] = c.screamedBefore;
    if (c.calmedFirst) {
        GlobalVar::possessDoll = true;
        standByHer();
        pressE();
        frames(10);
        ASSERT_TRUE(player().live);
    }
    standByHer();
    const int savesBefore = logged("save");
    pressE();
    frames(1);
    EXPECT_FALSE(player().live);
    EXPECT_TRUE(sounding(&voice(), "cryGirlScream"));
    EXPECT_TRUE(DeathCount::death[5]);
    EXPECT_EQ(logged("save") - savesBefore, c.screamedBefore ? 0 : 1);
    EXPECT_FALSE(active(std::string(kGirl) + "/Doll"));
    frames(10);
    EXPECT_EQ(girl().anim->currentStateName(), "m-crygirl-attack");
    EXPECT_EQ(playerAnim().currentStateName(), "p-scream");
    seconds(1.5);  // her pose has frozen by now; the 2-second scream goes on
    EXPECT_EQ(girl().anim->speed, 0.0f);
    EXPECT_TRUE(sounding(&voice(), "cryGirlScream")) << "the scream was cut short";
    seconds(1.5);
    EXPECT_FALSE(sounding(&voice(), "cryGirlScream")) << "the scream is heard once, not looped like her crying";
    EXPECT_TRUE(Menu_Restart::gameover);
    EXPECT_TRUE(active(kGirl)) << "she left a dead player";
}
INSTANTIATE_TEST_SUITE_P(Cases, Screams, ::testing::Values(ScreamCase{"first_scream", false, false},
                                                          ScreamCase{"screamed_before", true, false},
                                                          ScreamCase{"doll_used_up", false, true}));

}  // namespace
