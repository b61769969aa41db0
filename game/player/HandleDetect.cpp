/*
 * Remembers in padConnected that a pad was seen, so padAutoPause is raised once per loss and not
 * for a pad that was absent from the start.
 */
#include "game/player/HandleDetect.h"

#include "engine/assets/FieldCodec.h"
#include "engine/input/InputSystem.h"

void HandleDetect::Update() {
    vk::InputSystem* input = vk::InputSystem::current();
    if (input && input->gamepadPresent()) {
        padConnected = true;
    } else if (padConnected) {
        padConnected = false;
        padAutoPause = true;
    }
}

namespace {
const bool registered = vk::registerComponent<HandleDetect>("HandleDetect");
}
