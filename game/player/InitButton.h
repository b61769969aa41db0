#pragma once
// Keeps something selected, so keyboard and gamepad navigation never lose their cursor after a
// touch or a click on empty space.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class InitButton : public vk::Behaviour {
public:
    vk::Ref<vk::GameObject> lastSelect;
    void Start() override;
    void Update() override;
};
