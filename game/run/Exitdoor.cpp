/*
 * Turns one interaction at the door into the end of a run. Interact closes the gate, flashes,
 * stops the player, records the run and its time, and starts Win, which waits and then loads the
 * ending. With the gate closed, InteractionZone::Update returns early, so the wait cannot start a
 * second ending.
 */
#include "game/run/Exitdoor.h"

#include "engine/assets/FieldCodec.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Image.h"
#include "game/achievements/AchievementRecorder.h"
#include "game/audio/SoundsController.h"
#include "game/deviants/scenery/Kitty.h"
#include "game/menus/MainMenu.h"
#include "game/player/PlayerController.h"
#include "game/props/FlashLimiter.h"
#include "game/run/GlobalVar.h"
#include "game/run/TimeCounter.h"
#include "game/options/RunStatistics.h"

void Exitdoor::Start() {
    InteractionZone::Start();
    player = vk::GameObject::find("player");
}

void Exitdoor::Interact() {
    GlobalVar::E = false;
    // No image, or a refusal by the limiter, means no flash; reduced mode fades to a capped colour
    // instead of jumping to flashColor.
    if (img && FlashLimiter::tryStart()) {
        if (FlashLimiter::reduced())
            startRoutine(fadeImage(img, FlashLimiter::capped(flashColor), FlashLimiter::kSoftRise));
        else
            img->color = flashColor;
    }
    SoundsController::PlayExitDoor();
    if (player)
        if (auto* controller = player->getComponent<PlayerController>()) controller->Stop();
    AchievementRecorder::recordRun();
    GlobalVar::possessDoll = false;
    Kitty::countEnable = true;
    Kitty::count = 0;
    // Record and won read the timer, so both must come before DestroyTimer sets it to zero.
    TimeCounter::Record();
    RunStatistics::won(TimeCounter::timer);
    TimeCounter::DestroyTimer();
    if (!GlobalVar::FirstWin) {
        GlobalVar::FirstWin = true;
        MainMenu::Save();
    }
    startRoutine(Win());
}

vk::Routine Exitdoor::Win() {
    co_await vk::Wait(kEndingDelay);
    // The gate is static and outlives this scene, so it is opened before the load.
    GlobalVar::E = true;
    MainMenu::Save();
    vk::SceneManager::loadScene("ED");
}

namespace {
const bool registered = vk::registerComponent<Exitdoor>("Exitdoor", [](vk::TypeBuilder<Exitdoor>& t) {
    describeInteractionZone(t);
    t.field("img", &Exitdoor::img).field("flashColor", &Exitdoor::flashColor);
});
}  // namespace
