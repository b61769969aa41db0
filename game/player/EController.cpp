/*
 * Writes the sprite again on every frame, so a different sprite set on the renderer elsewhere
 * lasts no longer than the next Update.
 */
#include "game/player/EController.h"

#include "engine/assets/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

void EController::Update() {
    if (auto* renderer = gameObject().getComponent<vk::SpriteRenderer>()) renderer->sprite = E;
}

namespace {
const bool registered = vk::registerComponent<EController>("EController", [](vk::TypeBuilder<EController>& t) {
    t.field("E", &EController::E);
});
}  // namespace
