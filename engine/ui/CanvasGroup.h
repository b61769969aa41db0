#pragma once
// A transparency group: fades, and can switch off input to, everything below its object.
#include "engine/core/Behaviour.h"

namespace vk {

class GameObject;

/// Groups nest: alphas multiply, and a group that is not interactable or does not block
/// raycasts makes everything below it so. A disabled group has no effect.
class CanvasGroup final : public Behaviour {
public:
    float alpha = 1.0f;          ///< 0..1, multiplies the alpha of everything below
    bool interactable = true;    ///< false: the buttons below do not act
    bool blocksRaycasts = true;  ///< false: pointers pass through the graphics below
};

/// What the groups on an object and its ancestors make of it.
struct GroupEffect {
    float alpha = 1.0f;          ///< the product of the alphas
    bool interactable = true;    ///< every group is interactable
    bool blocksRaycasts = true;  ///< every group blocks raycasts
};

/// Combines every enabled group from `object` up to its root.
GroupEffect groupEffectOn(const GameObject& object);

}  // namespace vk
