/*
 * Computes the colour to draw with; canvas groups change only its alpha, and are combined afresh
 * on each call.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"

namespace vk {

Color Graphic::drawColor() const {
    float groupAlpha = groupEffectOn(gameObject()).alpha;
    return {color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a * groupAlpha};
}

}  // namespace vk
