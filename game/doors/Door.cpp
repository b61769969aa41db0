/*
 * The four doors share one Interact, which plays the locked sound and changes nothing else. They
 * are separate types so that each registers under its own name.
 */
#include "game/doors/Door.h"

#include "engine/assets/FieldCodec.h"
#include "game/audio/SoundsController.h"

void LockedDoor::Interact() { SoundsController::PlayDoorLocked(); }

namespace {
const bool registered = vk::registerComponent<Door1>("Door1", describeInteractionZone<Door1>) &&
                        vk::registerComponent<Door2>("Door2", describeInteractionZone<Door2>) &&
                        vk::registerComponent<Door3>("Door3", describeInteractionZone<Door3>) &&
                        vk::registerComponent<Door4>("Door4", describeInteractionZone<Door4>);
}
