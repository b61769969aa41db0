// The interaction zone's fairness rules, as a player meets them: a dead player interacts with
// nothing, a player arrives inside no zone, a press carried across a load does nothing, and on no
// floor do two zones answer one press.
#include <ostream>
#include <string>

#include "DeviantFloor.h"
#include "game/deviants/girl/mcrygirl.h"

namespace {

// Every killer ends the player through one of the controller's death handlers; a press in the
// death delay, at the stairs, must not take the stairs.
struct Killer {
    const char* name;
    void (PlayerController::*death)();
};
void PrintTo(const Killer& k, std::ostream* os) { *os << k.name; }

class PressWhileDead : public vktest::DeviantFloor, public ::testing::WithParamInterface<Killer> {};

TEST_P(PressWhileDead, AtTheStairsTakesNothing) {
    enter(36);
    standAt(xOf("upstair"));
    ASSERT_TRUE(interactButtonShown());
    (player().*GetParam().death)();
    frames(20);
    pressE();
    frames(5);
    EXPECT_EQ(GlobalVar::level, 5) << "the stairs were taken by a dead player";
    EXPECT_EQ(scene(), "Scene0");
    EXPECT_FALSE(player().live);
    EXPECT_FALSE(interactButtonShown());
    EXPECT_FALSE(active("upstair/E")) << "the prompt stays up over a dead player";
}
INSTANTIATE_TEST_SUITE_P(Killers, PressWhileDead,
                         ::testing::Values(Killer{"bite", &PlayerController::BiteDeath},
                                           Killer{"ghost", &PlayerController::GuiDeath},
                                           Killer{"bugs", &PlayerController::BugsDeath},
                                           Killer{"scream", &PlayerController::GirlDeath}),
                         [](const auto& test) { return std::string(test.param.name); });

// The crying girl's scream is the one death that comes from a zone's own action: pressing again
// beside her does not scream again.
TEST_F(PressWhileDead, BesideTheCryingGirlDoesNotReplayHerScream) {
    enter(20);
    const char* girlPath = "Deviants/a20/Deviant20/Girl";
    standAt(xOf(girlPath) - 2.5f);
    standAt(xOf(girlPath) - 0.6f);
    auto& girl = *component<mcrygirl>(girlPath);
    ASSERT_TRUE(girl.isPlayerEnter);
    pressE();
    frames(1);
    ASSERT_FALSE(player().live);
    auto screamVoice = [&] {
        for (const auto& v : vk::AudioSystem::find()->voices())
            if (v.source == girl.gameObject().getComponent<vk::AudioSource>() && v.clip.name() == "cryGirlScream")
                return v.id;
        return vk::VoiceId{};
    };
    const vk::VoiceId first = screamVoice();
    ASSERT_NE(first, vk::VoiceId{});
    frames(10);
    pressE();
    frames(2);
    EXPECT_EQ(screamVoice(), first) << "the scream started again";
}

}  // namespace
