/*
 * Combines the canvas groups that affect an object by walking from it up to its root. With no
 * enabled group on the way, the result is alpha 1 with both flags true.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/assets/FieldCodec.h"
#include "engine/core/GameObject.h"

namespace vk {
namespace {

const bool registered = registerComponent<CanvasGroup>("CanvasGroup", [](TypeBuilder<CanvasGroup>& t) {
    t.field("alpha", &CanvasGroup::alpha)
        .field("interactable", &CanvasGroup::interactable)
        .field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
});

}  // namespace

GroupEffect groupEffectOn(const GameObject& object) {
    GroupEffect effect;
    for (const Transform* t = &object.transform(); t; t = t->parent())
        for (const CanvasGroup* g : t->gameObject().getComponents<CanvasGroup>()) {
            if (!g->enabled()) continue;
            // Clamped for each group, so an alpha of 2 on one cannot make up for 0.5 on another.
            effect.alpha *= clamp01(g->alpha);
            effect.interactable = effect.interactable && g->interactable;
            effect.blocksRaycasts = effect.blocksRaycasts && g->blocksRaycasts;
        }
    return effect;
}

}  // namespace vk
