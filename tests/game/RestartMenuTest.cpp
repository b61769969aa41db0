// The restart menu after a death: it opens over the touch buttons with its first button
// selected once, and its two ways out end the run: a new run on floor 13, or the main menu.
#include <ostream>

#include "EndOfRunTestSupport.h"
#include "RunTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/deviants/girl/CryGirl.h"
#include "game/deviants/scenery/Kitty.h"
#include "game/run/DeathCount.h"
#include "game/run/Menu_Restart.h"
#include "game/run/TimeCounter.h"

namespace {

using vktest::objectAt;

// Opens the menu by setting the static gameover flag and running one frame, then leaves it through
// keyboard input or a direct call to one of its methods. The floor must be loaded first, since the
// helpers look their objects up in the current scene. The way-out cases share one body, with a
// table giving the method, the scene and the floor expected afterwards.
class RestartMenu : public vktest::CorridorFixture {
protected:
    /// Floor 7 of a run, settled.
    void enterCorridor() {
        onFloor(7, 3);
        start("Scene0");
        frames(2);
    }
    Menu_Restart& menu() { return *objectAt("RestartMenu")->getComponent<Menu_Restart>(); }
    bool panelShown() { return menu().restartMenuUI->activeInHierarchy(); }
    static vk::GameObject* button(const std::string& name) { return objectAt("RestartMenu/Menu/Panel/Buttons/" + name); }
    // Read from the canvas the player holds: 10 in normal play, -1 while the menu is open.
    int buttonCanvasOrder() { return player().canvas->sortingOrder; }
};

TEST_F(RestartMenu, OpensWhenRequestedOverTheTouchButtonsAndSelectsItsFirstButtonOnce) {
    enterCorridor();
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(buttonCanvasOrder(), 10);

    Menu_Restart::gameover = true;
    frames(1);
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(buttonCanvasOrder(), -1);
    EXPECT_GT(objectAt("RestartMenu")->getComponent<vk::Canvas>()->sortingOrder, 10);
    EXPECT_EQ(selected(), button("Restart"));

    tap("<Keyboard>/downArrow");
    // Ten frames give a menu that selected its first button on every frame the chance to undo the
    // move.
    frames(10);
    EXPECT_EQ(selected(), button("MainMenu")) << "navigation is not pulled back to the first button";
    waitOutSubmitGrace();
    // Enter goes through the selected button, so this also covers the link from button to action,
    // which the table cases bypass by calling the method.
    input().press("<Keyboard>/enter");
    frames(1);
    EXPECT_EQ(scene(), "MainMenu");
    EXPECT_FALSE(Menu_Restart::gameover);
}

TEST_F(RestartMenu, WithItsFirstButtonHiddenTheSecondIsSelected) {
    enterCorridor();
    // Hidden before the menu opens, because the selection is made at opening.
    button("Restart")->setActive(false);
    Menu_Restart::gameover = true;
    frames(1);
    EXPECT_EQ(selected(), menu().buttonInit2.get());
    EXPECT_EQ(selected(), button("MainMenu"));
}

struct WayOut {
    const char* name;
    // A pointer to member, so each row names the method to call on the menu of the loaded scene.
    void (Menu_Restart::*choose)();
    const char* scene;
    int level, r;  ///< the floor the next scene starts on
};
void PrintTo(const WayOut& w, std::ostream* os) { *os << w.name; }

class RestartMenuWayOut : public RestartMenu, public ::testing::WithParamInterface<WayOut> {};

TEST_P(RestartMenuWayOut, EndsTheRunAndKeepsTheDeathFlags) {
    const WayOut& w = GetParam();
    enterCorridor();
    // One second of play brings the timer past 0.9, so finding it at 0 later proves a reset.
    frames(60);
    // Each value here is the opposite of what a fresh run expects, so a reset that is skipped
    // shows up below.
    GlobalVar::possessDoll = true;
    GlobalVar::possessInsecticide = true;
    Kitty::countEnable = false;
    Kitty::count = 5;
    CryGirl::first = false;
    DeathCount::death[3] = true;
    // A copy of the array, taken with one flag set, so wiping the flags would make the final
    // comparison fail.
    const auto deaths = DeathCount::death;
    // Puts a sound on the shared source, so finding only the click afterwards shows that this one
    // was stopped.
    SoundsController::PlayGuiDeath();
    Menu_Restart::gameover = true;
    frames(1);
    ASSERT_EQ(buttonCanvasOrder(), -1);
    ASSERT_GT(TimeCounter::timer, 0.9f);

    (menu().*w.choose)();
    // No frame has run since the call, so these resets must happen inside the chosen method; the
    // new scene is checked only after the next frame.
    EXPECT_FALSE(Menu_Restart::gameover);
    EXPECT_FALSE(GlobalVar::possessDoll);
    EXPECT_FALSE(GlobalVar::possessInsecticide);
    EXPECT_EQ(GlobalVar::level, w.level);
    EXPECT_EQ(GlobalVar::r, w.r);
    EXPECT_TRUE(Kitty::countEnable);
    EXPECT_EQ(Kitty::count, 0);
    EXPECT_TRUE(CryGirl::first);
    EXPECT_TRUE(TimeCounter::unique);
    EXPECT_EQ(TimeCounter::timer, 0.0f);
    EXPECT_EQ(vktest::sharedSourceClips(), std::vector<std::string>{"UiClick"}) << "the shared source was silenced first";
    EXPECT_EQ(buttonCanvasOrder(), 10);
    EXPECT_EQ(DeathCount::death, deaths);

    frames(1);
    EXPECT_EQ(scene(), w.scene);
    // Checked again because the new scene has now started and must not have altered the floor.
    EXPECT_EQ(GlobalVar::level, w.level);
    EXPECT_EQ(GlobalVar::r, w.r);
    EXPECT_EQ(vktest::sharedSourceClips(), std::vector<std::string>{"UiClick"}) << "the click outlives the scene";
}

// Restart begins again at floor 13 with id 0, while MainMenu leaves the 7 and 3 set by
// enterCorridor untouched.
INSTANTIATE_TEST_SUITE_P(Choices, RestartMenuWayOut,
                         ::testing::Values(WayOut{"Restart", &Menu_Restart::Restart, "Scene0", 13, 0},
                                           WayOut{"MainMenu", &Menu_Restart::MainMenu, "MainMenu", 7, 3}),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
