#include "game/GameScriptCommands.h"

#include "engine/assets/ObjectLookup.h"
#include "engine/platform/Script.h"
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
        player->transform().setPosition({target->transform().position().x, at.y, at.z});
        return true;
    });
}

}  // namespace game
