/*
 * Writes the shared volume to the mixer's "volume" parameter anew each frame, so a change takes
 * effect at the next Update.
 */
#include "game/audio/VolumeController.h"

#include "engine/assets/FieldCodec.h"

void VolumeController::Update() {
    if (mixer) mixer->setFloat("volume", static_cast<float>(volume));
}

namespace {
const bool registered = vk::registerComponent<VolumeController>("VolumeController", [](vk::TypeBuilder<VolumeController>& t) {
    t.field("mixer", &VolumeController::mixer);
});
}  // namespace
