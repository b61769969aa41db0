#pragma once
// The shade let loose behind the player: once its animation reaches the chase, it glides straight
// at the player.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace vk {
class Animator;
}

class DTB_shade : public vk::Behaviour {
public:
    static constexpr const char* kChaseState = "m-shade-chase";
    float moveSpeed = 0;
    vk::Ref<vk::GameObject> target;
    vk::Ref<vk::Animator> anim;

    void Start() override;
    void Update() override;
};
