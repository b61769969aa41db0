/*
 * Replaces the zone's own Update: while the player is inside, each frame shows the prompt, and
 * interacting calls an empty Interact.
 */
#include "game/doors/Elevator.h"

#include "engine/assets/FieldCodec.h"
#include "game/player/PlayerController.h"

void Elevator::Update() {
    if (!isPlayerEnter) return;
    if (E) E->setActive(true);
    PlayerController::showInteractButton(true);
    if (PlayerController::interacting) Interact();
}

namespace {
const bool registered = vk::registerComponent<Elevator>("Elevator", describeInteractionZone<Elevator>);
}
