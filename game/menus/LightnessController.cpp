#include "game/menus/LightnessController.h"

#include "engine/assets/FieldCodec.h"
#include "engine/core/GameObject.h"

void LightnessController::Awake() { vk::dontDestroyOnLoad(&gameObject()); }

namespace {
const bool registered = vk::registerComponent<LightnessController>("LightnessController");
}
