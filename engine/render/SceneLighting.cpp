/*
 * Registers the component with its three settings under their field names, and adds it to the
 * render system while it is enabled; with no render system, enabling and disabling do nothing.
 */
#include "engine/render/SceneLighting.h"

#include "engine/assets/FieldCodec.h"
#include "engine/render/RenderSystem.h"

namespace vk {
namespace {

const bool registered = registerComponent<SceneLighting>("SceneLighting", [](TypeBuilder<SceneLighting>& t) {
    t.field("ambient", &SceneLighting::ambient).field("vignette", &SceneLighting::vignette).field("grain", &SceneLighting::grain);
});

}  // namespace

void SceneLighting::OnEnable() {
    if (RenderSystem* rs = RenderSystem::find()) rs->add(*this);
}

void SceneLighting::OnDisable() {
    if (RenderSystem* rs = RenderSystem::find()) rs->remove(*this);
}

}  // namespace vk
