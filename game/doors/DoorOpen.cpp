/*
 * Start hides the open-door picture and a collider entering the trigger shows it; nothing here
 * hides it again afterwards.
 */
#include "game/doors/DoorOpen.h"

#include "engine/assets/FieldCodec.h"
#include "game/audio/SoundsController.h"

void DoorOpen::Start() {
    if (door) door->setActive(false);
}

// Any collider opens it, not only the player's.
void DoorOpen::OnTriggerEnter2D(vk::Collider2D&) {
    if (door) door->setActive(true);
    // Only the creak is limited to one entry; the picture is set above whatever this flag says.
    if (!first) return;
    SoundsController::PlayDoorOpen();
    first = false;
}

namespace {
const bool registered = vk::registerComponent<DoorOpen>("DoorOpen", [](vk::TypeBuilder<DoorOpen>& t) {
    t.field("door", &DoorOpen::door);
});
}
