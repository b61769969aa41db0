#pragma once
// The gnathosaur's jaws: a trigger zone that the bite animation switches on as they snap shut.
// A player caught in it is bitten to death.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace vk {
class Animator;
}

class gnathosuarBite : public vk::Behaviour {
public:
    /// The creature's animator: that of the first object tagged "bugs", found at scene start.
    vk::Ref<vk::Animator> anim;

    void Start() override;
    void OnTriggerEnter2D(vk::Collider2D& other) override;
};
