/*
 * Prepares the game for its first scene: checks that its fonts are installed, applies the command
 * line, loads the options file and hooks the run's state into trace events. The order in setup
 * matters. The save folder is chosen before OptionsFile::load, and the --set values are applied
 * after it, so they win over what it loaded. Failures come back as false with the reason in error.
 */
#include "game/GameModule.h"

#include "engine/core/Engine.h"
#include "engine/core/Trace.h"
#include "engine/platform/Options.h"
#include "engine/platform/SystemLocale.h"
#include "engine/ui/Font.h"
#include "game/GameScriptCommands.h"
#include "game/achievements/AchievementRecorder.h"
#include "game/controls/TouchButtons.h"
#include "game/localisation/Language.h"
#include "game/localisation/StartLanguage.h"
#include "game/menus/Menu_Pause.h"
#include "game/menus/SaveSystem1.h"
#include "game/controls/ControlGlyphs.h"
#include "game/options/ControlBindings.h"
#include "game/options/GameOptions.h"
#include "game/options/OptionsFile.h"
#include "game/options/RunStatistics.h"
#include "game/player/PlayerController.h"
#include "game/run/DeathCount.h"
#include "game/run/GlobalVar.h"
#include "game/run/Menu_Restart.h"

namespace game {
namespace {

void traceRunState(nlohmann::ordered_json& s) {
    s["level"] = GlobalVar::level;
    s["r"] = GlobalVar::r;
    s["Deviants"] = GlobalVar::Deviants;
    s["E"] = GlobalVar::E;
    s["languageMode"] = GlobalVar::languageMode;
    s["enterMode"] = GlobalVar::enterMode;
    s["possessDoll"] = GlobalVar::possessDoll;
    s["possessInsecticide"] = GlobalVar::possessInsecticide;
    s["rd"] = AchievementRecorder::rd;
    s["secrets"] = AchievementRecorder::secrets;
    s["death"] = DeathCount::death;
    s["gameover"] = Menu_Restart::gameover;
    s["ifPaused"] = Menu_Pause::ifPaused;
    s["stats"] = RunStatistics::toJson();
    // There may be no player, for example in a menu scene, and then the key is written as null.
    if (PlayerController* p = PlayerController::instance.get()) {
        vk::Vec3 at = p->transform().position();
        s["player"] = {{"x", at.x}, {"y", at.y}, {"live", p->live}};
    } else {
        s["player"] = nullptr;
    }
}

void applyOptions(const vk::Options& o) {
    // The floor goes first because the deviant below is stored for whatever level is current.
    // Levels count from 1 and the array from 0: floor 3 with deviant 20 sets r to 20 and
    // Deviants[2] to 20.
    if (o.floor) GlobalVar::level = *o.floor;
    if (o.deviant) {
        GlobalVar::r = *o.deviant;
        GlobalVar::Deviants[static_cast<std::size_t>(GlobalVar::level - 1)] = *o.deviant;
    }
    StartLanguage::start(vk::systemLocale(), o.language);
    // Any value other than "on" or "off", an empty one included, means Auto.
    TouchButtons::mode = o.touchButtons == "on"    ? TouchButtons::Mode::Shown
                         : o.touchButtons == "off" ? TouchButtons::Mode::Hidden
                                                   : TouchButtons::Mode::Auto;
    // noSave wins over a given folder, and with neither the folder is left as it was.
    if (o.noSave)
        SaveSystem1::useFolder(std::nullopt);
    else if (!o.saveDir.empty())
        SaveSystem1::useFolder(std::filesystem::path(o.saveDir));
}

}  // namespace

bool checkOptions(const vk::Options& options, std::string& error) {
    for (const std::string& assignment : options.sets) {
        // The check answers with a message, and an empty one means the value is good. The first
        // bad assignment ends the loop.
        error = GameOptions::checkCommandLine(assignment);
        if (!error.empty()) return false;
    }
    return true;
}

namespace {
// Every text of the game is drawn with these fonts: without them the game would show nothing.
bool requireFonts(std::string& error) {
    if (!vk::requireInstalledFont(vk::kDefaultFontName, error)) return false;
    // Covers the font of each language entry, not just the language being started.
    for (const language::Entry& e : language::kEntries)
        if (!vk::requireInstalledFont(e.font, error)) return false;
    return true;
}
}  // namespace

bool setup(vk::Engine&, const vk::Options& options, std::string& error) {
    // Done first, so a missing font fails before any option has changed the game's state.
    if (!requireFonts(error)) return false;
    applyOptions(options);
    OptionsFile::load();
    for (const std::string& assignment : options.sets) {
        error = GameOptions::applyCommandLine(assignment);
        // Assignments before the failing one stay applied.
        if (!error.empty()) return false;
    }
    ControlGlyphs::setBindingSource([](std::string_view action, vk::DeviceKind device) {
        // The bindings know two kinds of device here: gamepad, and everything else.
        return ControlBindings::boundPath(action, device == vk::DeviceKind::Gamepad);
    });
    vk::Trace::addStateFields(traceRunState);
    defineScriptCommands();
    return true;
}

}  // namespace game
