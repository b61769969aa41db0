#pragma once
// The headless guard of the booth: when the player comes near, his drip starts, blood spreads
// over the booth's glass in three steps and the booth's light turns from step to step.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

namespace vk {
class Animator;
class BoxCollider2D;
}  // namespace vk

class GuardHeadlessBehavior : public vk::Behaviour {
public:
    static constexpr double kFirstBlood = 0.5;  ///< seconds from the entry to the first stain
    static constexpr double kStep = 1.0;        ///< seconds between the later steps

    vk::Ref<vk::GameObject> blood1, blood2, blood3;  ///< the stains, in the order they spread
    vk::Ref<vk::GameObject> light1, light2, light3;  ///< the booth light, as it changes
    vk::Ref<vk::Animator> anim;
    vk::Ref<vk::BoxCollider2D> box;

    void Start() override;
    void OnTriggerEnter2D(vk::Collider2D& other) override;

private:
    /// One blood sequence; every entry starts its own, none is ever cut short.
    vk::Routine Spread();
};
