#include "game/run/Menu_Restart.h"

#include "engine/assets/FieldCodec.h"
#include "engine/core/Application.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/EventSystem.h"
#include "game/audio/SoundsController.h"
#include "game/deviants/girl/CryGirl.h"
#include "game/deviants/scenery/Kitty.h"
#include "game/player/PlayerController.h"
#include "game/run/GlobalVar.h"
#include "game/run/TimeCounter.h"

void Menu_Restart::Start() {
    if (restartMenuUI) restartMenuUI->setActive(false);
}

void Menu_Restart::Update() {
    if (gameover) show();
}

// Shown again every frame while requested; the first selection is made once per menu object, so
// keyboard and gamepad navigation start on it and are not pulled back afterwards.
void Menu_Restart::show() {
    if (restartMenuUI) restartMenuUI->setActive(true);
    PlayerController::setButtonCanvasOrder(PlayerController::kMenuSortingOrder);
    if (!first) return;
    if (vk::EventSystem* events = vk::EventSystem::current()) {
        const bool initShown = buttonInit && buttonInit->activeInHierarchy();
        events->setSelectedGameObject(initShown ? buttonInit.get() : buttonInit2.get());
    }
    first = false;
}

void Menu_Restart::Restart() {
    GlobalVar::possessDoll = false;
    GlobalVar::possessInsecticide = false;
    GlobalVar::level = 13;
    GlobalVar::r = 0;
    vk::SceneManager::loadScene("Scene0");
    gameover = false;
    endRun();
}

void Menu_Restart::MainMenu() {
    vk::SceneManager::loadScene("MainMenu");
    gameover = false;
    GlobalVar::possessDoll = false;
    GlobalVar::possessInsecticide = false;
    endRun();
}

// What both ways out of the menu share: the run's per-run statics and timer end, the shared
// source falls silent but for the click, and the touch buttons come back in front.
void Menu_Restart::endRun() {
    Kitty::countEnable = true;
    Kitty::count = 0;
    CryGirl::first = true;
    TimeCounter::DestroyTimer();
    SoundsController::AudioStop();
    SoundsController::PlayCustom(buttonClick);
    PlayerController::setButtonCanvasOrder(PlayerController::kPlaySortingOrder);
}

void Menu_Restart::Quit() {
    vk::Application::quit();
    SoundsController::PlayCustom(buttonClick);
}

namespace {
const bool registered = vk::registerComponent<Menu_Restart>("Menu_Restart", [](vk::TypeBuilder<Menu_Restart>& t) {
    t.field("restartMenuUI", &Menu_Restart::restartMenuUI).field("buttonInit", &Menu_Restart::buttonInit);
    t.field("buttonInit2", &Menu_Restart::buttonInit2).field("buttonClick", &Menu_Restart::buttonClick);
    t.operation("Restart", &Menu_Restart::Restart).operation("MainMenu", &Menu_Restart::MainMenu);
    t.operation("Quit", &Menu_Restart::Quit);
});
}  // namespace
