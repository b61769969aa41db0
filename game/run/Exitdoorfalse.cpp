/*
 * Plays the exit door's sound and loads Scene3 at once; unlike Exitdoor it leaves the run timer
 * and gate alone.
 */
#include "game/run/Exitdoorfalse.h"

#include "engine/assets/FieldCodec.h"
#include "engine/core/SceneManager.h"
#include "game/audio/SoundsController.h"

void Exitdoorfalse::Interact() {
    SoundsController::PlayExitDoor();
    vk::SceneManager::loadScene("Scene3");
}

namespace {
const bool registered = vk::registerComponent<Exitdoorfalse>("Exitdoorfalse", describeInteractionZone<Exitdoorfalse>);
}
