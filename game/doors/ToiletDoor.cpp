/*
 * Both doors go through one helper and differ only in the number left in GlobalVar::enterMode, 1
 * or 2, which tells the two returns apart.
 */
#include "game/doors/ToiletDoor.h"

#include "engine/assets/FieldCodec.h"
#include "engine/core/SceneManager.h"
#include "game/audio/SoundsController.h"
#include "game/run/GlobalVar.h"

namespace {
void backToTheCorridor(int enterMode) {
    SoundsController::PlayDoorOpen();
    // Set before the load is requested, so the value is in place once the corridor starts.
    GlobalVar::enterMode = enterMode;
    vk::SceneManager::loadScene("Scene0");
}
}  // namespace

void ToiletDoor::Interact() { backToTheCorridor(1); }
void ToiletDoorW::Interact() { backToTheCorridor(2); }

namespace {
const bool registered = vk::registerComponent<ToiletDoor>("ToiletDoor", describeInteractionZone<ToiletDoor>) &&
                        vk::registerComponent<ToiletDoorW>("ToiletDoorW", describeInteractionZone<ToiletDoorW>);
}
