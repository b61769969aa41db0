#pragma once
// The monster guard's catch: the player who runs into his hands is eaten.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace vk {
class Animator;
}

class GuardMHit : public vk::Behaviour {
public:
    vk::Ref<vk::Animator> anim;  ///< the monster guard's, found by his name "m-guard"

    void Start() override;
    void OnTriggerEnter2D(vk::Collider2D& other) override;
};
