// The way into a run: the first scene makes the objects that live across loads and, after
// consent, hands over to the main menu, whose start saves; starting a game saves and 5.75 s later
// shows the opening or floor 13; the opening's play button starts floor 13.
#include <ostream>

#include "EndOfRunTestSupport.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/World.h"
#include "game/cutscenes/Menu_OPStart.h"
#include "game/menus/MainMenu.h"
#include "game/run/GlobalVar.h"
#include "support/GameFixture.h"

namespace {

using vktest::logged;

class Startup : public vktest::GameFixture {
protected:
    /// The objects that live across loads, by name, kept across loads.
    static int lastingObjects() {
        int n = 0;
        for (vk::GameObject* root : vk::World::current().roots())
            for (const char* name : {"SoundsController", "AchievementRecorder", "LightnessController"})
                n += root->name == name;
        return n;
    }
    static MainMenu& menu() { return *vk::GameObject::find("Canvas")->getComponent<MainMenu>(); }
    /// Enter in one frame: the selected button is clicked.
    void submit() {
        input().press("<Keyboard>/enter");
        frames(1);
        input().release("<Keyboard>/enter");
    }
};

TEST_F(Startup, TheFirstSceneHandsOverToTheMainMenuAfterConsentWhichSavesOnce) {
    start("Consent");
    frames(90);
    EXPECT_EQ(scene(), "Consent") << "the consent form waits for an answer";
    submit();  // agree, selected from the start
    frames(179);
    EXPECT_EQ(scene(), "Consent");
    EXPECT_EQ(logged("save"), 0);
    frames(1);  // 3 s after agreeing
    EXPECT_EQ(scene(), "MainMenu");
    EXPECT_EQ(lastingObjects(), 3);
    EXPECT_EQ(logged("save"), 1);
    EXPECT_EQ(logged("load"), 0);
    EXPECT_FALSE(MainMenu::firstStartGame);
}

TEST_F(Startup, AStartAtAnotherSceneKeepsTheLastingObjectsAndIsNotReplacedBySplash) {
    start("Scene0");
    seconds(3);
    EXPECT_EQ(scene(), "Scene0");
    EXPECT_EQ(lastingObjects(), 3);
    EXPECT_EQ(logged("save"), 0);
}

struct Game {
    const char* name;
    bool firstStartGame, opAlways;
    const char* scene;
    int saves;  ///< the press's, and the first game's own
    bool firstStartGameAfter;
};
void PrintTo(const Game& g, std::ostream* os) { *os << g.name; }

class StartAGame : public Startup, public ::testing::WithParamInterface<Game> {};

TEST_P(StartAGame, SavesThenLoadsTheNextSceneAfterFiveAndThreeQuarterSeconds) {
    const Game& g = GetParam();
    start("MainMenu");
    frames(2);
    GlobalVar::FirstStartGame = g.firstStartGame;
    MainMenu::OPAlways = g.opAlways;
    GlobalVar::level = 5;
    GlobalVar::r = 33;
    const int saves = logged("save");

    menu().PlayGame();
    EXPECT_EQ(logged("save"), saves + 1);
    EXPECT_FALSE(vk::GameObject::find("Canvas/Home/Start")) << "the home buttons go at once";
    frames(344);
    EXPECT_EQ(scene(), "MainMenu");
    frames(1);
    EXPECT_EQ(scene(), g.scene);
    EXPECT_EQ(logged("save"), saves + g.saves);
    EXPECT_EQ(GlobalVar::FirstStartGame, g.firstStartGameAfter);
    const bool corridor = std::string(g.scene) == "Scene0";
    EXPECT_EQ(GlobalVar::level, corridor ? 13 : 5);
    EXPECT_EQ(GlobalVar::r, corridor ? 0 : 33);
}

INSTANTIATE_TEST_SUITE_P(Games, StartAGame,
                         ::testing::Values(Game{"FirstOfTheProcess", true, false, "OP", 2, false},
                                           Game{"Later", false, false, "Scene0", 1, false},
                                           Game{"TheOpeningAlwaysLeavesTheFirstGameAlone", true, true, "OP", 1, true}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(Startup, TheOpeningsPlayButtonStartsFloor13WithoutADeviant) {
    start("OP");
    seconds(40);  // the play button shows at the end of the opening, selected
    GlobalVar::level = 4;
    GlobalVar::r = 40;
    submit();
    EXPECT_EQ(scene(), "Scene0");
    EXPECT_EQ(GlobalVar::level, 13);
    EXPECT_EQ(GlobalVar::r, 0);
}

TEST_F(Startup, TheEndingGoesBackToTheMainMenuByItselfOrAtOnceBySkip) {
    start("ED");
    seconds(28.9);
    EXPECT_EQ(scene(), "ED");
    seconds(0.2);
    EXPECT_EQ(scene(), "MainMenu");

    vk::SceneManager::loadScene("ED");
    frames(31);
    ASSERT_EQ(scene(), "ED");
    submit();  // the skip button is selected from the start
    EXPECT_EQ(scene(), "MainMenu");
}

}  // namespace
