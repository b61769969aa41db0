#include "game/menus/Menu_Pause.h"

#include "engine/assets/FieldCodec.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/EventSystem.h"
#include "game/audio/SoundsController.h"
#include "game/deviants/girl/CryGirl.h"
#include "game/deviants/scenery/Kitty.h"
#include "game/menus/Menu_Paper.h"
#include "game/menus/Menu_PaperFalse.h"
#include "game/options/OptionsMenu.h"
#include "game/player/HandleDetect.h"
#include "game/player/PlayerController.h"
#include "game/run/GlobalVar.h"
#include "game/run/Menu_Restart.h"
#include "game/run/TimeCounter.h"

// A floor loaded while paused (a pause pressed in the frame that took the stairs, a gamepad lost
// then) opens paused with its menu up, never with time stopped behind no menu.
void Menu_Pause::Start() {
    if (ifPaused)
        showPaused();
    else if (pauseMenuUI)
        pauseMenuUI->setActive(false);
}

void Menu_Pause::Update() {
    if (OptionsMenu::holdsKeys()) return;  // the Options page, opened from this menu, has the keys
    const bool noteOpen = Menu_Paper::ifChecking || Menu_PaperFalse::ifCheckingFalse;
    // A page sent to the background gets its focus back in the same frame as it returns.
    const bool focusLost = (hadFocus_ && !vk::Application::hasFocus()) || vk::Application::hiddenBeforeFrame();
    hadFocus_ = vk::Application::hasFocus();
    if (!noteOpen && !Menu_Restart::gameover && PlayerController::pausing) {
        if (ifPaused)
            Resume();
        else
            Pause();
    } else if (!noteOpen && !Menu_Restart::gameover && focusLost && !ifPaused) {
        // A player who switches to another window finds the game waiting, as the pause input leaves it.
        Pause();
    }
    // A lost gamepad pauses whatever else owns the screen, and keeps an open menu open.
    if (HandleDetect::padAutoPause) {
        Pause();
        HandleDetect::padAutoPause = false;
    }
}

void Menu_Pause::Pause() {
    showPaused();
    SoundsController::PlayCustom(buttonClick);
}

void Menu_Pause::showPaused() {
    // A resume's unfreeze still pending would reopen the gate behind the menu.
    stopAllRoutines();
    if (pauseMenuUI) pauseMenuUI->setActive(true);
    if (vk::EventSystem* events = vk::EventSystem::current()) events->setSelectedGameObject(buttonInit.get());
    vk::Time::setTimeScale(0);
    ifPaused = true;
    GlobalVar::E = false;
}

void Menu_Pause::Resume() {
    if (pauseMenuUI) pauseMenuUI->setActive(false);
    vk::Time::setTimeScale(1);
    ifPaused = false;
    SoundsController::PlayCustom(buttonClick);
    // Runs on this object, which stays active, and counts scaled time, which runs again from
    // the next frame: the gate opens 0.1 s of play after the resume.
    startRoutine(EUnFreeze());
    PlayerController::setButtonCanvasOrder(PlayerController::kPlaySortingOrder);
}

// Escape or the pad's east button on the open menu resumes; the same press raises no pause
// pulse after it, so it does not pause again.
void Menu_Pause::Back() {
    if (!ifPaused) return;
    Resume();
    PlayerController::pausing = false;
}

vk::Routine Menu_Pause::EUnFreeze() {
    co_await vk::Wait(kUnfreezeDelay);
    GlobalVar::E = true;
}

void Menu_Pause::MainMenu() {
    ifPaused = false;
    vk::Time::setTimeScale(1);
    vk::SceneManager::loadScene("MainMenu");
    GlobalVar::possessDoll = false;
    GlobalVar::possessInsecticide = false;
    Kitty::countEnable = true;
    Kitty::count = 0;
    CryGirl::first = true;
    TimeCounter::DestroyTimer();
    SoundsController::PlayCustom(buttonClick);
}

void Menu_Pause::Quit() {
    vk::Application::quit();
    SoundsController::PlayCustom(buttonClick);
}

namespace {
const bool registered = vk::registerComponent<Menu_Pause>("Menu_Pause", [](vk::TypeBuilder<Menu_Pause>& t) {
    t.field("pauseMenuUI", &Menu_Pause::pauseMenuUI).field("buttonInit", &Menu_Pause::buttonInit);
    t.field("buttonClick", &Menu_Pause::buttonClick);
    t.operation("Pause", &Menu_Pause::Pause).operation("Resume", &Menu_Pause::Resume).operation("Back", &Menu_Pause::Back);
    t.operation("MainMenu", &Menu_Pause::MainMenu).operation("Quit", &Menu_Pause::Quit);
});
}  // namespace
