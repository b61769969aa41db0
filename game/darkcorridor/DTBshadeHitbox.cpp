/*
 * Ends a shade encounter by holding the player who touches the zone and loading Scene0 after
 * kReturnDelay, while the touched flag tells OnDisable to leave the screen darkened.
 */
#include "game/darkcorridor/DTBshadeHitbox.h"

#include "engine/assets/FieldCodec.h"
#include "engine/core/SceneManager.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/player/PlayerController.h"
#include "game/run/InteractionZone.h"

void DTBshadeHitbox::OnTriggerEnter2D(vk::Collider2D& other) {
    if (!isPlayer(other)) return;
    touched = true;
    if (auto* controller = other.gameObject().getComponent<PlayerController>()) {
        controller->attackCD = kHold;
        // Only the horizontal speed is zeroed; the vertical speed is kept, so a player in the air
        // still falls.
        if (controller->myRigidbody) controller->myRigidbody->setVelocity({0, controller->myRigidbody->velocity().y});
    }
    startRoutine(BackToCorridor());
}

void DTBshadeHitbox::OnDisable() {
    if (touched || !img) return;
    darkness.a = 0;
    img->color = darkness;
}

vk::Routine DTBshadeHitbox::BackToCorridor() {
    co_await vk::Wait(kReturnDelay);
    vk::SceneManager::loadScene("Scene0");
}

namespace {
const bool registered = vk::registerComponent<DTBshadeHitbox>("DTBshadeHitbox", [](vk::TypeBuilder<DTBshadeHitbox>& t) {
    describeShadeDarkening(t);
});
}  // namespace
