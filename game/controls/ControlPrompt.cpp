/*
 * Each frame this looks up the picture of the control bound to the action and writes it to the
 * object's EController, or to its sprite renderer when there is none.
 */
#include "game/controls/ControlPrompt.h"

#include "engine/assets/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"
#include "game/controls/ControlGlyphs.h"
#include "game/player/EController.h"

void ControlPrompt::Update() {
    vk::AssetRef<vk::Sprite> glyph = ControlGlyphs::spriteFor(action);
    // Without a picture, the sprite already in place is left as it is.
    if (!glyph) return;
    if (auto* prompt = gameObject().getComponent<EController>()) {
        prompt->E = glyph;
        prompt->Update();  // shown this frame, whichever of the two updates first
    } else if (auto* renderer = gameObject().getComponent<vk::SpriteRenderer>()) {
        renderer->sprite = glyph;
    }
}

namespace {
const bool registered = vk::registerComponent<ControlPrompt>("ControlPrompt", [](vk::TypeBuilder<ControlPrompt>& t) {
    t.field("action", &ControlPrompt::action);
});
}  // namespace
