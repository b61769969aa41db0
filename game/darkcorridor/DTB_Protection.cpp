/*
 * Once, at start, sets the player's attackCD to 0.1 seconds; without a player or its
 * PlayerController nothing happens.
 */
#include "game/darkcorridor/DTB_Protection.h"

#include "engine/assets/FieldCodec.h"
#include "game/player/PlayerController.h"

void DTB_Protection::Start() {
    if (!player) return;
    if (auto* controller = player->getComponent<PlayerController>()) controller->attackCD = kHold;
}

namespace {
const bool registered = vk::registerComponent<DTB_Protection>("DTB_Protection", [](vk::TypeBuilder<DTB_Protection>& t) {
    t.field("player", &DTB_Protection::player);
});
}  // namespace
