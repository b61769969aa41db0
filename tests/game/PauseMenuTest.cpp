// The pause menu in the corridor: the pause input (P, Escape, start) toggles it and game time,
// interactions come back a tenth of a second after resuming, notes and the restart menu hold the
// pause input, switching away from the window pauses play, a lost gamepad always pauses, and the
// panel's buttons lead to the main menu or out.
#include <ostream>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/deviants/girl/CryGirl.h"
#include "game/deviants/scenery/Kitty.h"
#include "game/menus/Menu_Paper.h"
#include "game/menus/Menu_PaperFalse.h"
#include "game/menus/Menu_Pause.h"
#include "game/player/HandleDetect.h"
#include "game/player/PlayerController.h"
#include "game/run/GlobalVar.h"
#include "game/run/Menu_Restart.h"
#include "game/run/TimeCounter.h"
#include "support/GameFixture.h"

namespace {

// Used wherever a test needs the pause input alone. Escape is also the open menu's cancel, so it
// has tests of its own.
constexpr const char* kPauseKey = "<Keyboard>/p";
constexpr int kPad = 1;

// Tests change play only through input, focus and a few statics, then read the menu back from the
// scene. Nothing found in the scene is cached here, because taking the stairs loads the corridor
// again and replaces its objects.
class PauseMenu : public vktest::GameFixture {
protected:
    /// Floor 13, settled.
    void enterCorridor() {
        start("Scene0");
        frames(3);
    }
    // Looks the menu up by name on every call, so it also finds the new one after a floor change.
    // The corridor must be loaded first.
    Menu_Pause& menu() {
        vk::GameObject* root = vk::GameObject::find("PauseMenu");
        EXPECT_NE(root, nullptr);
        return *root->getComponent<Menu_Pause>();
    }
    // Asks for active in the hierarchy, so a panel that is on under a switched-off parent counts
    // as hidden.
    bool panelShown() { return menu().pauseMenuUI->activeInHierarchy(); }
    // The two frames let the gamepad watch see a pad present. Only the change from present to
    // absent counts as a loss, so unplugging without them could go unnoticed.
    void plugPad() {
        input().connectGamepad(kPad);
        frames(2);
    }
    /// The player moved in front of the way down, settled there.
    void standAtTheStairs() {
        vk::GameObject* stairs = vk::GameObject::find("Downstair");
        ASSERT_NE(stairs, nullptr);
        vk::Transform& player = PlayerController::instance->transform();
        // Only x changes: keeping y and z leaves the player standing on the floor. The ASSERT
        // above returns from this helper alone, which is why callers wrap it in
        // ASSERT_NO_FATAL_FAILURE.
        player.setPosition({stairs->transform().position().x, player.position().y, player.position().z});
        frames(5);
    }
    // HandleDetect raises padAutoPause and the menu takes it. Two frames cover both steps, so
    // callers can expect the pause and a cleared request right away.
    void unplugPad() {
        input().disconnectGamepad(kPad);
        frames(2);
    }
};

TEST_F(PauseMenu, PauseInputFreezesTimeAndResumeReopensInteractionsATenthOfASecondLater) {
    enterCorridor();
    EXPECT_FALSE(panelShown());

    input().press(kPauseKey);
    frames(1);
    EXPECT_TRUE(Menu_Pause::ifPaused);
    EXPECT_EQ(vk::Time::timeScale(), 0.0f);
    EXPECT_TRUE(panelShown());
    EXPECT_FALSE(GlobalVar::E);
    // Opening selects the first button, Resume, so keyboard and pad can work the menu without a
    // pointer.
    EXPECT_EQ(selected(), menu().buttonInit.get());
    input().release(kPauseKey);
    frames(1);
    const double frozenAt = vk::Time::time();
    frames(30);
    // Exact equality is right here: at a time scale of 0 a frame adds nothing at all, so no
    // rounding can creep in.
    EXPECT_EQ(vk::Time::time(), frozenAt);
    EXPECT_TRUE(Menu_Pause::ifPaused);  // a release does not toggle

    input().press(kPauseKey);
    frames(1);
    EXPECT_FALSE(Menu_Pause::ifPaused);
    EXPECT_EQ(vk::Time::timeScale(), 1.0f);
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(GlobalVar::E);  // not on the press that resumed
    input().release(kPauseKey);
    // The frame of the resuming press does not count towards the delay. Five more frames give 5/60
    // = 0.083 s, still short of 0.1 s, and the sixth completes it.
    frames(5);
    EXPECT_FALSE(GlobalVar::E);  // 5/60 s of play
    frames(1);
    EXPECT_TRUE(GlobalVar::E);  // 0.1 s
}

TEST_F(PauseMenu, EscapePausesAndResumesAsPDoes) {
    enterCorridor();
    tap("<Keyboard>/escape");
    EXPECT_TRUE(Menu_Pause::ifPaused);
    EXPECT_EQ(vk::Time::timeScale(), 0.0f);
    EXPECT_TRUE(panelShown());
    // With the menu open this key is both the pause input and the cancel. The two together must
    // come to a single resume, not a resume followed by a fresh pause.
    tap("<Keyboard>/escape");
    EXPECT_FALSE(Menu_Pause::ifPaused);
    EXPECT_EQ(vk::Time::timeScale(), 1.0f);
}

TEST_F(PauseMenu, LosingTheWindowsFocusPausesPlayAndTheGameWaitsForThePlayerOnReturn) {
    enterCorridor();
    vk::Application::setFocus(false);
    frames(1);
    EXPECT_TRUE(Menu_Pause::ifPaused);
    EXPECT_EQ(vk::Time::timeScale(), 0.0f);
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(selected(), menu().buttonInit.get());

    vk::Application::setFocus(true);
    frames(30);
    EXPECT_TRUE(Menu_Pause::ifPaused) << "coming back does not resume by itself";
    vk::Application::setFocus(false);  // away again, while paused: still paused, not toggled
    frames(2);
    vk::Application::setFocus(true);
    frames(1);
    EXPECT_TRUE(Menu_Pause::ifPaused);
    tap(kPauseKey);
    EXPECT_FALSE(Menu_Pause::ifPaused);
    frames(30);
    EXPECT_FALSE(Menu_Pause::ifPaused) << "a focus kept is no reason to pause";
}

TEST_F(PauseMenu, LosingTheFocusInMenusAndCutscenesFreezesNothing) {
    for (const char* name : {"MainMenu", "OP"}) {
        SCOPED_TRACE(name);
        // The previous pass ended without focus, so it is given back before the next scene starts.
        // Otherwise the second scene would see no loss of focus.
        vk::Application::setFocus(true);
        start(name);
        frames(2);
        vk::Application::setFocus(false);
        const double before = vk::Time::time();
        frames(10);
        // The checks below mean something only if the scene is still the one that lost the focus.
        EXPECT_EQ(scene(), name);
        EXPECT_FALSE(Menu_Pause::ifPaused);
        EXPECT_EQ(vk::Time::timeScale(), 1.0f);
        EXPECT_GT(vk::Time::time(), before);
    }
}

TEST_F(PauseMenu, TheOnScreenPauseButtonOpensItAndResumingPutsTheButtonsBackInFront) {
    enterCorridor();
    vk::Canvas& buttons = *PlayerController::instance->canvas;
    PlayerController::instance->OnClickPauseDown();
    frames(1);
    EXPECT_TRUE(Menu_Pause::ifPaused);
    EXPECT_EQ(buttons.sortingOrder, PlayerController::kMenuSortingOrder);
    // Resumes from the keyboard although a touch opened the menu: the buttons' sorting order has
    // to come back whichever device closes it.
    tap(kPauseKey);
    EXPECT_FALSE(Menu_Pause::ifPaused);
    EXPECT_EQ(buttons.sortingOrder, PlayerController::kPlaySortingOrder);
}

TEST_F(PauseMenu, ThePadPressThatResumesDoesNotAlsoTakeTheStairs) {
    enterCorridor();
    plugPad();
    ASSERT_NO_FATAL_FAILURE(standAtTheStairs());

    tap("<Gamepad>/start");
    ASSERT_TRUE(Menu_Pause::ifPaused);
    ASSERT_EQ(selected(), menu().buttonInit.get());
    waitOutSubmitGrace();
    // South is both the interface's submit (Resume is selected) and the interact button.
    tap("<Gamepad>/buttonSouth");
    EXPECT_FALSE(Menu_Pause::ifPaused);
    EXPECT_EQ(GlobalVar::level, 13);

    // The interact hold lasts 0.1 s, so 0.2 s is past it. The same button now takes the stairs,
    // which shows that the level stayed at 13 because of the hold and not because of where the
    // player stood.
    seconds(0.2);
    tap("<Gamepad>/buttonSouth");
    EXPECT_EQ(GlobalVar::level, 12);
}

TEST_F(PauseMenu, PausingAgainBeforeInteractionsReturnKeepsThemBlocked) {
    enterCorridor();
    tap(kPauseKey);
    input().press(kPauseKey);  // resume: interactions are due back 6 frames from here
    frames(1);
    input().release(kPauseKey);
    frames(5);
    input().press(kPauseKey);  // paused again in the very frame they were due
    frames(1);
    input().release(kPauseKey);
    // Long enough for a return left over from the first resume to show itself. If the second pause
    // did not call it off, GlobalVar::E would turn true behind the open menu.
    frames(30);
    EXPECT_TRUE(Menu_Pause::ifPaused);
    EXPECT_FALSE(GlobalVar::E);
}

struct Blocker {
    // Becomes the suffix of the test's name, so it has to be unique and made of characters a test
    // name allows.
    const char* name;
    // Points at a static member, so the address holds across scene loads. The tests set the flag
    // directly instead of opening the note or the restart menu.
    bool* flag;
};

class PauseBlocked : public PauseMenu, public ::testing::WithParamInterface<Blocker> {};

TEST_P(PauseBlocked, ThePauseInputWaitsButALostGamepadStillPauses) {
    enterCorridor();
    plugPad();
    *GetParam().flag = true;
    tap(kPauseKey);
    EXPECT_FALSE(Menu_Pause::ifPaused);
    EXPECT_EQ(vk::Time::timeScale(), 1.0f);
    EXPECT_FALSE(panelShown());

    // A lost pad reaches the menu through HandleDetect's request and not through the pause pulse,
    // so the flag that held back the key above does not hold this back.
    unplugPad();
    EXPECT_TRUE(Menu_Pause::ifPaused);
    EXPECT_EQ(vk::Time::timeScale(), 0.0f);
    EXPECT_TRUE(panelShown());
    // The request has been used up. Left standing, it could open the menu again later.
    EXPECT_FALSE(HandleDetect::padAutoPause);
    tap(kPauseKey);
    EXPECT_TRUE(Menu_Pause::ifPaused);  // nor does the pause input close it
}

// Losing the focus follows the rule of the pause input, not that of the lost pad: a note or the
// restart menu already holds the player, and the flag keeps the pause away.
TEST_P(PauseBlocked, LosingTheFocusDoesNotPauseEither) {
    enterCorridor();
    *GetParam().flag = true;
    vk::Application::setFocus(false);
    frames(2);
    EXPECT_FALSE(Menu_Pause::ifPaused);
    EXPECT_FALSE(panelShown());
}

INSTANTIATE_TEST_SUITE_P(Screens, PauseBlocked,
                         ::testing::Values(Blocker{"RealNote", &Menu_Paper::ifChecking},
                                           Blocker{"FalseNote", &Menu_PaperFalse::ifCheckingFalse},
                                           Blocker{"RestartMenu", &Menu_Restart::gameover}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST_F(PauseMenu, EachLostGamepadPausesAndAnOpenMenuStaysOpen) {
    enterCorridor();
    plugPad();
    unplugPad();
    EXPECT_TRUE(Menu_Pause::ifPaused);
    EXPECT_FALSE(HandleDetect::padAutoPause);

    // The second loss comes while the game is paused, so the watch must keep working with time
    // stopped. A request that toggled instead of pausing would close the menu here.
    plugPad();
    unplugPad();
    EXPECT_TRUE(Menu_Pause::ifPaused);
    EXPECT_FALSE(HandleDetect::padAutoPause);
    EXPECT_TRUE(panelShown());

    tap(kPauseKey);
    EXPECT_FALSE(Menu_Pause::ifPaused);
}

TEST_F(PauseMenu, NavigationRunsFromResumeToQuitAndQuitEndsTheGame) {
    enterCorridor();
    tap(kPauseKey);
    waitOutSubmitGrace();
    vk::GameObject* resume = selected();
    ASSERT_EQ(resume, menu().buttonInit.get());
    tap("<Keyboard>/rightArrow");
    vk::GameObject* mainMenu = selected();
    ASSERT_NE(mainMenu, nullptr);
    EXPECT_EQ(mainMenu->name, "MainMenu");
    tap("<Keyboard>/rightArrow");
    ASSERT_NE(selected(), nullptr);
    EXPECT_EQ(selected()->name, "Quit");
    // Checked before Enter, so that a quit seen afterwards can only come from submitting the Quit
    // button and not from moving onto it.
    EXPECT_FALSE(vk::Application::quitRequested());
    tap("<Keyboard>/enter");
    EXPECT_TRUE(vk::Application::quitRequested());
}

TEST_F(PauseMenu, MainMenuEndsTheRunsCarriedStateAndItsTimer) {
    enterCorridor();
    // Each value differs from what a fresh run starts with, so a reset that was left out shows up
    // below: for example, count must go from 7 back to 0 and countEnable from false to true.
    GlobalVar::possessDoll = true;
    GlobalVar::possessInsecticide = true;
    Kitty::count = 7;
    Kitty::countEnable = false;
    CryGirl::first = false;
    seconds(0.5);
    ASSERT_GT(TimeCounter::timer, 0.0f);
    tap(kPauseKey);
    tap("<Keyboard>/rightArrow");
    ASSERT_NE(selected(), nullptr);
    auto* mainMenu = selected()->getComponent<vk::Button>();
    ASSERT_NE(mainMenu, nullptr);
    EXPECT_EQ(selected()->name, "MainMenu");

    // Pressed between frames, so the requested load can be read before the frame's end takes it.
    mainMenu->press();
    EXPECT_EQ(engine.scenes().takeRequest(), std::optional<std::string>("MainMenu"));
    EXPECT_FALSE(Menu_Pause::ifPaused);
    EXPECT_EQ(vk::Time::timeScale(), 1.0f);
    EXPECT_FALSE(GlobalVar::possessDoll);
    EXPECT_FALSE(GlobalVar::possessInsecticide);
    EXPECT_EQ(Kitty::count, 0);
    EXPECT_TRUE(Kitty::countEnable);
    EXPECT_TRUE(CryGirl::first);
    EXPECT_EQ(TimeCounter::timer, 0.0f);
    // The press zeroes the timer at once, while the object that carries it is looked for only
    // after a further frame.
    frames(1);
    EXPECT_EQ(vk::GameObject::find("TimeCounter"), nullptr);
}

}  // namespace

namespace {

// Pausing and taking the stairs in one frame: whichever wins, the floor that loads is either
// running, or paused with its menu up and interactions held, never frozen behind no menu.
struct PauseWithStairs {
    const char* name;
    const char* pause;     ///< pressed in the frame of the interact press; nullptr: unplug the pad
    const char* interact;
};
// GoogleTest finds this by argument-dependent lookup and prints the row's name in a failure, where
// it would otherwise dump the struct's bytes.
void PrintTo(const PauseWithStairs& c, std::ostream* os) { *os << c.name; }

class PauseAcrossALoad : public PauseMenu, public ::testing::WithParamInterface<PauseWithStairs> {};

TEST_P(PauseAcrossALoad, LeavesThePauseStateAndItsMenuInStep) {
    const PauseWithStairs& c = GetParam();
    GlobalVar::level = 2;  // the next floor is floor 1, never a drawn deviant
    enterCorridor();
    plugPad();
    ASSERT_NO_FATAL_FAILURE(standAtTheStairs());

    if (c.pause)
        input().press(c.pause);
    else
        input().disconnectGamepad(kPad);
    // Both inputs change before a single frame runs, so that frame sees the pause and the interact
    // press together.
    input().press(c.interact);
    frames(1);
    if (c.pause) input().release(c.pause);
    input().release(c.interact);
    frames(3);
    ASSERT_EQ(GlobalVar::level, 1);
    // Either outcome is accepted, so the panel and the time scale are compared with ifPaused
    // instead of with fixed values. What must not happen is that they disagree.
    EXPECT_EQ(panelShown(), Menu_Pause::ifPaused);
    EXPECT_EQ(vk::Time::timeScale(), Menu_Pause::ifPaused ? 0.0f : 1.0f);
    if (Menu_Pause::ifPaused) {
        EXPECT_FALSE(GlobalVar::E);
        EXPECT_EQ(selected(), menu().buttonInit.get());
        // If the pause won, one press must be enough to leave it. From here on both outcomes have
        // to meet the same checks.
        tap(kPauseKey);
    }
    EXPECT_FALSE(Menu_Pause::ifPaused);
    EXPECT_FALSE(panelShown());
    const double at = vk::Time::time();
    // Half a second is well past the 0.1 s hold on interactions, so GlobalVar::E must be back even
    // when the floor began paused.
    seconds(0.5);
    EXPECT_GT(vk::Time::time(), at) << "time stays stopped";
    EXPECT_TRUE(GlobalVar::E);
}
INSTANTIATE_TEST_SUITE_P(
    Presses, PauseAcrossALoad,
    ::testing::Values(PauseWithStairs{"P_and_E", kPauseKey, "<Keyboard>/e"},
                      PauseWithStairs{"Start_and_south", "<Gamepad>/start", "<Gamepad>/buttonSouth"},
                      PauseWithStairs{"UnpluggedPad_and_E", nullptr, "<Keyboard>/e"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace

namespace {

// The menu's cancel, from whichever button is selected, resumes as Resume does, and the press
// does not pause again.
struct CancelCase {
    const char* name;
    const char* control;
    // The full path from the root, as the button is looked up in the scene by it.
    const char* selected;
};
void PrintTo(const CancelCase& c, std::ostream* os) { *os << c.name; }

class CancelThePause : public PauseMenu, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(CancelThePause, Resumes) {
    const CancelCase& c = GetParam();
    enterCorridor();
    plugPad();
    tap(kPauseKey);
    ASSERT_TRUE(Menu_Pause::ifPaused);
    // Selected directly instead of with the arrows, so a row does not depend on how navigation
    // orders the buttons.
    vk::EventSystem::current()->setSelectedGameObject(vk::GameObject::find(c.selected));
    tap(c.control);
    EXPECT_FALSE(Menu_Pause::ifPaused);
    EXPECT_FALSE(panelShown());
    EXPECT_EQ(vk::Time::timeScale(), 1.0f);
    // A cancel that acted on the selected button would give itself away here: the Quit row would
    // ask to quit, and the MainMenu row would leave Scene0.
    EXPECT_FALSE(vk::Application::quitRequested());
    EXPECT_EQ(scene(), "Scene0");
    seconds(0.2);
    EXPECT_TRUE(GlobalVar::E);
}
INSTANTIATE_TEST_SUITE_P(
    Controls, CancelThePause,
    ::testing::Values(CancelCase{"EscapeOnResume", "<Keyboard>/escape", "PauseMenu/Canvas/Menu/Panel/Buttons/Resume"},
                      CancelCase{"EscapeOnQuit", "<Keyboard>/escape", "PauseMenu/Canvas/Menu/Panel/Buttons/Quit"},
                      CancelCase{"EastOnMainMenu", "<Gamepad>/buttonEast",
                                 "PauseMenu/Canvas/Menu/Panel/Buttons/MainMenu"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
