// The opening and the ending on their real scenes. The opening pans to the tenant, says its two
// lines in the player's language, sends the tenant off, flickers the ghost, puts the lights out
// and shows the play button, which starts floor 13; a pan that ends off x = -3 holds the
// sequence. The ending shows its four cards with their captions, blacks out and returns to the
// main menu at 29 s, or at once by its skip button.
#include <string>

#include "RunTestSupport.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/audio/SoundsController.h"
#include "game/cutscenes/EDController.h"
#include "game/cutscenes/OPController.h"
#include "game/run/GlobalVar.h"
#include "support/GameFixture.h"

namespace {

using vktest::objectAt;

class Opening : public vktest::GameFixture {
protected:
    OPController& op() { return *objectAt("OPController")->getComponent<OPController>(); }
    std::string line() { return objectAt("Canvas/Speech/Line")->getComponent<vk::Text>()->text; }
    bool speaking() { return objectAt("Canvas/Speech")->activeSelf(); }
    bool playShown() { return objectAt("Canvas/PlayButton")->activeSelf(); }
    /// Voices of the tenant's own source (typing, footsteps).
    int playerVoices() {
        const auto* source = objectAt("player")->getComponent<vk::AudioSource>();
        return vk::AudioSystem::find()->playingCount(*source);
    }
    /// Runs frames until `done` holds after one, at most `limit` seconds; false if it never did.
    template <class F>
    bool until(F done, double limit = 40) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            frames(1);
            if (done()) return true;
        }
        return false;
    }
};

TEST_F(Opening, PlaysThroughInOrderAndEndsOnThePlayButton) {
    GlobalVar::languageMode = 2;
    start("OP");
    frames(1);
    EXPECT_EQ(objectAt("Main Camera")->transform().position().x, objectAt("CamP1")->transform().position().x);
    EXPECT_FALSE(playShown());
    EXPECT_GT(playerVoices(), 0) << "the tenant types";

    ASSERT_TRUE(until([&] { return op().playerMove; }));
    EXPECT_EQ(objectAt("Main Camera")->transform().position().x, -3.0f) << "the pan ends on camP2";
    EXPECT_TRUE(objectAt("Computer")->activeSelf());

    ASSERT_TRUE(until([&] { return speaking(); }));
    EXPECT_EQ(line(), "Finally finished.");
    EXPECT_FALSE(objectAt("Computer")->activeSelf()) << "the work has stopped";
    EXPECT_EQ(playerVoices(), 0) << "and so has the typing";

    ASSERT_TRUE(until([&] { return !speaking(); }));
    ASSERT_TRUE(until([&] { return speaking(); }));
    EXPECT_EQ(line(), "Time to go home.");

    // The tenant stands and walks off to the left.
    auto* anim = objectAt("player")->getComponent<vk::Animator>();
    ASSERT_TRUE(until([&] { return anim->isName("p-move"); }));
    EXPECT_FALSE(speaking());
    const float from = objectAt("player")->transform().position().x;
    seconds(1);
    EXPECT_NEAR(objectAt("player")->transform().position().x, from - 2.5f, 0.1f);
    EXPECT_GT(playerVoices(), 0) << "footsteps";

    ASSERT_TRUE(until([&] { return objectAt("Ghost")->activeSelf(); }));
    ASSERT_TRUE(until([&] { return !objectAt("LightAll")->activeSelf(); }));
    EXPECT_FALSE(objectAt("Ghost")->activeSelf()) << "the ghost is gone before the lights";
    EXPECT_FALSE(objectAt("player")->getComponent<vk::AudioSource>()->enabled());

    ASSERT_TRUE(until([&] { return playShown(); }));
    EXPECT_GE(op().darkness.a, 1.0f) << "the screen is dark";
    EXPECT_GE(op().infoColor.a, 1.0f) << "the rules have faded in";
    EXPECT_EQ(objectAt("Canvas/Info/Info(ENG)")->getComponent<vk::Text>()->color.a, op().infoColor.a);
    EXPECT_EQ(vk::EventSystem::current()->currentSelectedGameObject(), objectAt("Canvas/PlayButton"));
}

TEST_F(Opening, SaysItsLinesInThePlayersLanguage) {
    struct Case {
        int code;
        const char* a;
        const char* b;
    };
    for (const Case c : {Case{0, "终于做完了", "可以回家了"}, Case{1, "終於做完了", "可以回家了"},
                         Case{3, "やっとできました", "家に帰れます"}}) {
        SCOPED_TRACE(c.code);
        GlobalVar::languageMode = c.code;
        start("OP");
        ASSERT_TRUE(until([&] { return speaking(); }));
        EXPECT_EQ(line(), c.a);
        ASSERT_TRUE(until([&] { return !speaking(); }));
        ASSERT_TRUE(until([&] { return speaking(); }));
        EXPECT_EQ(line(), c.b);
    }
    EXPECT_EQ(OPController::lineA(7), "") << "no line for an unknown language";
}

TEST_F(Opening, APanEndingOffMinusThreeHoldsTheSequence) {
    start("OP");
    objectAt("CamP2")->transform().setPosition({-2.5f, 4, -10});
    seconds(40);
    EXPECT_EQ(objectAt("Main Camera")->transform().position().x, -2.5f);
    EXPECT_FALSE(op().playerMove);
    EXPECT_TRUE(objectAt("Computer")->activeSelf());
    EXPECT_FALSE(playShown());
}

/// Whether the shared source, which lives across loads, is sounding the button click.
bool clickSounds() {
    for (const auto& v : vk::AudioSystem::find()->voices())
        if (v.source == SoundsController::audioSrc.get() && v.clip.name() == "UiClick") return true;
    return false;
}

// The play button's click is heard in full: it plays on the shared source, not on the button that
// the load destroys.
TEST_F(Opening, ThePlayButtonStartsFloor13WithoutADeviant) {
    start("OP");
    ASSERT_TRUE(until([&] { return playShown(); }));
    waitOutSubmitGrace();
    GlobalVar::level = 6;
    GlobalVar::r = 29;
    input().press("<Keyboard>/enter");  // the button is selected: submit clicks it
    frames(1);
    EXPECT_EQ(scene(), "Scene0");
    EXPECT_EQ(GlobalVar::level, 13);
    EXPECT_EQ(GlobalVar::r, 0);
    frames(2);
    EXPECT_TRUE(clickSounds()) << "the click died with the opening";
}

class Ending : public vktest::GameFixture {
protected:
    EDController& ed() { return *objectAt("EDController")->getComponent<EDController>(); }
    bool on(const char* path) { return objectAt(path)->activeSelf(); }
    float darkAlpha() { return objectAt("Canvas/ScreenDark")->getComponent<vk::Image>()->color.a; }
};

TEST_F(Ending, ShowsFourCardsWithTheirCaptionsThenBlacksOutAndReturnsAt29Seconds) {
    GlobalVar::languageMode = 2;
    start("ED");
    frames(1);
    struct Shown {
        double at;  ///< seconds from the start, mid-card
        const char* card;
        const char* caption;  ///< or null
    };
    const char* cards[] = {"Canvas/Card1", "Canvas/Card2", "Canvas/Card3", "Canvas/Card4"};
    const char* captions[] = {"Canvas/Caption1", "Canvas/Caption2"};
    double now = 0;
    for (const Shown s : {Shown{4, "Canvas/Card1", "Canvas/Caption1"}, Shown{10, "Canvas/Card2", "Canvas/Caption1"},
                          Shown{16, "Canvas/Card3", "Canvas/Caption2"}, Shown{22, "Canvas/Card4", nullptr}}) {
        SCOPED_TRACE(s.card);
        seconds(s.at - now);
        now = s.at;
        for (const char* c : cards) EXPECT_EQ(on(c), std::string(c) == s.card) << c;
        for (const char* c : captions) EXPECT_EQ(on(c), s.caption && std::string(c) == s.caption) << c;
        EXPECT_GE(ed().a, 0.99f) << "fully in between its fade-in and fade-out";
        const vk::Color grey = objectAt((std::string(s.card) + "/Line/Line(ENG)").c_str())->getComponent<vk::Text>()->color;
        EXPECT_FLOAT_EQ(grey.r, 0.2f);
        EXPECT_FLOAT_EQ(grey.a, ed().a);
        seconds(2);  // fading out
        now += 2;
        EXPECT_LT(ed().a, 0.5f);
    }
    seconds(26.5 - now);
    EXPECT_TRUE(ed().regame);
    for (const char* c : cards) EXPECT_FALSE(on(c));
    seconds(2);  // the fall flag of card 4 has long ended, and nothing lowers the black-out
    EXPECT_GE(darkAlpha(), 1.0f);
    EXPECT_EQ(scene(), "ED");
    seconds(0.4);  // 28.9 s
    EXPECT_EQ(scene(), "ED");
    seconds(0.2);
    EXPECT_EQ(scene(), "MainMenu");
}

TEST_F(Ending, SkipReturnsToTheMainMenuAtOnceDuringAnyCardOrTheBlackOut) {
    for (double at : {0.5, 9.0, 17.0, 27.0}) {
        SCOPED_TRACE(at);
        start("ED");
        seconds(at);
        ASSERT_EQ(scene(), "ED");
        EXPECT_EQ(vk::EventSystem::current()->currentSelectedGameObject(), objectAt("Canvas/Skip"));
        input().press("<Keyboard>/enter");
        frames(1);
        input().release("<Keyboard>/enter");
        EXPECT_EQ(scene(), "MainMenu");
        frames(2);
        EXPECT_TRUE(clickSounds()) << "the click died with the ending";
    }
}

}  // namespace
