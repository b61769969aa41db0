/*
 * The player's entry sounds the door, hides the open picture and then disables this object's own
 * trigger box.
 */
#include "game/doors/ToiletDoorClose.h"

#include "engine/assets/FieldCodec.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/audio/SoundsController.h"
#include "game/run/InteractionZone.h"

void ToiletDoorClose::OnTriggerEnter2D(vk::Collider2D& other) {
    if (!isPlayer(other)) return;
    SoundsController::PlayDoorClose();
    if (door) door->setActive(false);
    // The box itself is the once-only guard: no flag is kept, so enabling it again would arm the
    // door again.
    if (auto* box = gameObject().getComponent<vk::BoxCollider2D>()) box->setEnabled(false);
}

namespace {
const bool registered = vk::registerComponent<ToiletDoorClose>("ToiletDoorClose", [](vk::TypeBuilder<ToiletDoorClose>& t) {
    t.field("door", &ToiletDoorClose::door);
});
}
