/*
 * Player contact sets the inherited touched flag, then starts the player's death and records it in
 * the shade's slot. The registered fields are those of the darkening base class.
 */
#include "game/deviants/shade/mshadeHitbox.h"

#include "engine/assets/FieldCodec.h"
#include "engine/physics/Collider2D.h"
#include "game/player/PlayerController.h"
#include "game/run/DeathCount.h"
#include "game/run/InteractionZone.h"

void mshadeHitbox::OnTriggerEnter2D(vk::Collider2D& other) {
    if (!isPlayer(other)) return;
    touched = true;
    if (auto* player = other.gameObject().getComponent<PlayerController>()) player->GuiDeath();
    // The death is marked even when the collider's object carries no PlayerController.
    DeathCount::mark(DeathSlot::Shade);
}

namespace {
const bool registered = vk::registerComponent<mshadeHitbox>("mshadeHitbox", [](vk::TypeBuilder<mshadeHitbox>& t) {
    describeShadeDarkening(t);
});
}  // namespace
