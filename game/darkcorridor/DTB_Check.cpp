/*
 * Polls the player's turnback flag each frame; while it is set, the apparition is kept active at
 * the player's x and the shade inactive.
 */
#include "game/darkcorridor/DTB_Check.h"

#include "engine/assets/FieldCodec.h"
#include "game/player/PlayerController.h"

void DTB_Check::Start() {
    if (guiFollow) guiFollow->setActive(false);
}

void DTB_Check::Update() {
    const auto* controller = player ? player->getComponent<PlayerController>() : nullptr;
    if (!controller || !controller->turnback) return;
    if (guiFollow) {
        guiFollow->setActive(true);
        vk::Vec3 at = guiFollow->transform().position();
        // Only x follows the player: the apparition keeps its own height, and z is set to 0.
        guiFollow->transform().setPosition({player->transform().position().x, at.y, 0});
    }
    if (shade) shade->setActive(false);
}

namespace {
const bool registered = vk::registerComponent<DTB_Check>("DTB_Check", [](vk::TypeBuilder<DTB_Check>& t) {
    t.field("guiFollow", &DTB_Check::guiFollow).field("player", &DTB_Check::player).field("shade", &DTB_Check::shade);
});
}  // namespace
