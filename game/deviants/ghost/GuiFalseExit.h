#pragma once
// Behind the false exit: the player is pushed from behind and, half a second later, the ghost
// that pushed is there.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace vk {
class Animator;
}

class GuiFalseExit : public vk::Behaviour {
public:
    static constexpr double kAppearDelay = 0.5;

    vk::Ref<vk::GameObject> gui;
    vk::Ref<vk::Animator> anim;  ///< the player's, taken at start

    void Start() override;

private:
    vk::Routine appear();
};
