#pragma once
// The title's neon signs: each lights only while one of its buttons is the selected one, so the
// keyboard's and the gamepad's place in the menu shows on the wall.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Title_Neon1Button : public vk::Behaviour {
public:
    vk::Ref<vk::GameObject> button1;
    void Start() override;
    void Update() override;
};

class Title_Neon2Button : public vk::Behaviour {
public:
    vk::Ref<vk::GameObject> button1, button2;
    void Start() override;
    void Update() override;
};
