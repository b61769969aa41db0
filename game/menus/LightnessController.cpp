/*
 * Pushes two static settings to the renderer every frame, so the code that changes them need not
 * reach the renderer itself.
 */
#include "game/menus/LightnessController.h"

#include "engine/assets/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/render/RenderSystem.h"
#include "game/menus/MainMenu.h"

void LightnessController::Awake() { vk::dontDestroyOnLoad(&gameObject()); }

void LightnessController::Update() {
    // With no renderer found, nothing is lost: the statics keep their values for a later frame.
    if (vk::RenderSystem* render = vk::RenderSystem::find()) {
        render->setBrightness(brightness);
        render->setLightMultiplier(MainMenu::lightMultipler);
    }
}

namespace {
const bool registered = vk::registerComponent<LightnessController>("LightnessController");
}
