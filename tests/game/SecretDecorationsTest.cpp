// The corridor's secret decorations: each stands only on floors loaded after its secret was
// earned, and glints once each time the player walks into its zone. Also the cat's heart, which
// rises, fades and hides itself.
#include <array>
#include <cstddef>
#include <ostream>
#include <string>

#include "DeviantFloor.h"
#include "engine/anim/Animator.h"
#include "game/achievements/AchievementRecorder.h"

namespace {

struct Decoration {
    int secret;
    const char* path;
};
std::ostream& operator<<(std::ostream& os, const Decoration& d) { return os << d.path; }

constexpr std::array<Decoration, 4> kDecorations{{
    {1, "Decorations/Doll"}, {3, "Decorations/Clock"}, {4, "Decorations/Shoes"}, {5, "Decorations/Plaque"}}};

class SecretDecorations : public vktest::DeviantFloor {
protected:
    /// Floor 5 of id 0 loaded with these secrets already held, as from a loaded record.
    void enterWith(std::initializer_list<int> secrets) {
        AchievementRecorder::firstStartGame = false;  // the first scene's recorder keeps them
        for (int s : secrets) AchievementRecorder::secrets.at(static_cast<std::size_t>(s)) = true;
        enter(0);
    }
    static std::string glint(const Decoration& d) { return std::string(d.path) + "/Glint"; }
};

TEST_F(SecretDecorations, WithoutSecretsNoneStands) {
    enterWith({});
    for (const Decoration& d : kDecorations) EXPECT_FALSE(active(d.path)) << d;
}

class EachSecret : public SecretDecorations, public ::testing::WithParamInterface<Decoration> {};

// Its own secret raises its own decoration and no other; its glint waits for the player.
TEST_P(EachSecret, RaisesItsDecorationAlone) {
    enterWith({GetParam().secret});
    for (const Decoration& d : kDecorations) {
        EXPECT_EQ(active(d.path), d.path == GetParam().path) << d;
        EXPECT_FALSE(active(glint(d))) << d;
    }
}
INSTANTIATE_TEST_SUITE_P(Cases, EachSecret, ::testing::ValuesIn(kDecorations),
                         [](const auto& param) { return std::string(param.param.path).substr(12); });

// A secret earned on the floor itself leaves the decoration away until the next load.
TEST_F(SecretDecorations, ASecretEarnedOnTheFloorShowsFromTheNextLoad) {
    enterWith({});
    AchievementRecorder::secrets[4] = true;
    frames(3);
    EXPECT_FALSE(active("Decorations/Shoes"));
    start("Scene0");
    frames(3);
    EXPECT_TRUE(active("Decorations/Shoes"));
}

// Each approach plays the glint through once and it hides itself; standing on in the zone does
// not play it again, and walking out and back in does. Nothing in the zone can be used.
TEST_F(SecretDecorations, EachApproachGlintsOnce) {
    enterWith({1, 3, 4, 5});
    for (const Decoration& d : kDecorations) {
        const float x = xOf(d.path);
        for (int approach = 0; approach < 2; ++approach) {
            standAt(x - 3.0f);
            ASSERT_FALSE(active(glint(d))) << d << " approach " << approach;
            standAt(x);
            EXPECT_TRUE(active(glint(d))) << d << " approach " << approach;
            EXPECT_FALSE(interactButtonShown()) << d << ": its zone overlaps something to use";
            seconds(1.5);
            EXPECT_FALSE(active(glint(d))) << d << " approach " << approach << ": the glint stays up";
            seconds(2);
            EXPECT_FALSE(active(glint(d))) << d << " approach " << approach << ": standing repeats it";
        }
    }
}

// After the cat's secret petting shows the heart; its animation ends by hiding it, and the next
// petting shows it again from the start.
TEST_F(SecretDecorations, TheCatsHeartHidesItselfAfterItsAnimation) {
    enterWith({0});
    standAt(xOf("Props/Kitty") + 0.5f);
    for (int petting = 0; petting < 2; ++petting) {
        pressE();
        frames(1);
        ASSERT_TRUE(active("Props/Kitty/Love")) << "petting " << petting;
        EXPECT_EQ(component<vk::Animator>("Props/Kitty/Love")->currentStateName(), "rise");
        seconds(0.5);
        EXPECT_TRUE(active("Props/Kitty/Love")) << "petting " << petting << ": gone before it rose";
        seconds(1.5);
        EXPECT_FALSE(active("Props/Kitty/Love")) << "petting " << petting << ": the heart stays up";
    }
}

}  // namespace
