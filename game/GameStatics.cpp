/*
 * Puts the game's static state back to its starting values, so that another session in the same
 * process begins as a new process would. Some classes do this in their own resetStatics, and the
 * remaining statics are assigned here directly. Those assignments repeat the starting values of
 * the variables, so a new static, or a changed default, needs the matching change here.
 */
#include "game/GameModule.h"

#include "game/achievements/AchievementRecorder.h"
#include "game/achievements/Secrets_Unlock.h"
#include "game/audio/SoundsController.h"
#include "game/controls/TouchButtons.h"
#include "game/audio/VolumeController.h"
#include "game/deviants/girl/CryGirl.h"
#include "game/deviants/scenery/Kitty.h"
#include "game/doors/Wcm.h"
#include "game/gallery/Title_Achievement.h"
#include "game/menus/LightnessController.h"
#include "game/menus/MainMenu.h"
#include "game/menus/Menu_Pause.h"
#include "game/notes/Board.h"
#include "game/options/ControlBindings.h"
#include "game/options/GameOptions.h"
#include "game/options/OptionsMenu.h"
#include "game/options/RunStatistics.h"
#include "game/notes/BoardFalse.h"
#include "game/notes/Menu_Paper.h"
#include "game/notes/Menu_PaperFalse.h"
#include "game/overlay/BoxUiManager.h"
#include "game/player/HandleDetect.h"
#include "game/player/PlayerController.h"
#include "game/props/FlashLimiter.h"
#include "game/run/DeathCount.h"
#include "game/run/GlobalVar.h"
#include "game/run/Menu_Restart.h"
#include "game/run/TimeCounter.h"

namespace game {

void resetStatics() {
    GlobalVar::resetStatics();
    MainMenu::resetStatics();
    AchievementRecorder::resetStatics();
    DeathCount::resetStatics();
    VolumeController::volume = 0;
    LightnessController::brightness = 0.0f;
    Kitty::count = 0;
    Kitty::countEnable = true;
    CryGirl::first = true;
    Wcm::disable = false;
    TimeCounter::timer = 0;
    TimeCounter::unique = true;
    Menu_Restart::gameover = false;
    Menu_Pause::ifPaused = false;
    Menu_Paper::ifChecking = false;
    Menu_PaperFalse::ifCheckingFalse = false;
    Board::checkPaper = false;
    BoardFalse::checkPaperFalse = false;
    Title_AchievementInfo::info = false;
    HandleDetect::padAutoPause = false;
    PlayerController::interacting = false;
    PlayerController::pausing = false;
    // This handle and the empty ones below are only cleared; the objects they referred to are not
    // destroyed here.
    PlayerController::instance = {};
    // With a and rise both 0, no flash is showing or still coming up.
    Secrets_Unlock::a = 0.0f;
    Secrets_Unlock::rise = 0.0f;
    FlashLimiter::reset();
    Secrets_Unlock::transform1 = {};
    Secrets_Unlock::badges = {};
    SoundsController::audioSrc = {};
    BoxUiManager::instance = {};
    GameOptions::resetStatics();
    ControlBindings::resetStatics();
    RunStatistics::resetStatics();
    OptionsMenu::resetStatics();
    // This also drops a mode chosen on the command line, until setup applies the options again.
    TouchButtons::mode = TouchButtons::Mode::Auto;
}

}  // namespace game
