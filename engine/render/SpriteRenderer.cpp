/*
 * Registers the component's drawing settings under their field names and keeps the render system's
 * list in step with its enabled state. That list holds plain pointers, so OnDisable has to run
 * before the component is destroyed.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/assets/FieldCodec.h"
#include "engine/render/RenderSystem.h"

namespace vk {
namespace {

const bool registered = registerComponent<SpriteRenderer>("SpriteRenderer", [](TypeBuilder<SpriteRenderer>& t) {
    t.field("sprite", &SpriteRenderer::sprite)
        .field("color", &SpriteRenderer::color)
        .field("flipX", &SpriteRenderer::flipX)
        .field("flipY", &SpriteRenderer::flipY)
        .field("sortingLayer", &SpriteRenderer::sortingLayer)
        .field("sortingOrder", &SpriteRenderer::sortingOrder);
});

}  // namespace

void SpriteRenderer::OnEnable() {
    if (RenderSystem* rs = RenderSystem::find()) rs->add(*this);
}

void SpriteRenderer::OnDisable() {
    if (RenderSystem* rs = RenderSystem::find()) rs->remove(*this);
}

}  // namespace vk
