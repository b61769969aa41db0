/*
 * Registers two script commands that write straight to the game's live state. Each one checks its
 * argument, and "goto" also the presence of a player, before it changes anything, so a failed line
 * leaves the state alone and explains itself in error.
 */
#include "game/GameScriptCommands.h"

#include "engine/assets/ObjectLookup.h"
#include "engine/core/NumberText.h"
#include "engine/platform/Script.h"
#include "game/audio/VolumeController.h"
#include "game/menus/MainMenu.h"
#include "game/player/PlayerController.h"

namespace game {

void defineScriptCommands() {
    vk::ScriptCommands::define("goto", [](const vk::ScriptLine& line, std::string& error) {
        vk::GameObject* target = vk::findByPathOrComponent(line.args[0]);
        if (!target) {
            error = "goto: no active object or component \"" + line.args[0] + "\"";
            return false;
        }
        PlayerController* player = PlayerController::instance.get();
        if (!player) {
            error = "goto: this scene has no player";
            return false;
        }
        vk::Vec3 at = player->transform().position();
        // Only x is taken from the target; the player's own y and z are kept.
        player->transform().setPosition({target->transform().position().x, at.y, at.z});
        return true;
    });
    vk::ScriptCommands::define("volume", [](const vk::ScriptLine& line, std::string& error) {
        const std::string& text = line.args[0];
        const std::optional<long long> pips = vk::parseWholeNumberInRange(text, 0, MainMenu::kTopIndex);
        if (!pips) {
            error = "volume: expected a number of pips from 0 to 7, got \"" + text + "\"";
            return false;
        }
        const int pip = static_cast<int>(*pips);
        MainMenu::volumeIndex = pip;
        // The pip at kVolumeIndexAtZero gives volume 0, and each pip away from it adds or takes
        // one step. The index and the volume are set together so that they agree.
        VolumeController::volume = (pip - MainMenu::kVolumeIndexAtZero) * static_cast<int>(MainMenu::kVolumeStep);
        return true;
    });
}

}  // namespace game
