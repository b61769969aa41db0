#pragma once
// Reference holders set in the scenes; they have no behaviour.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Global2D : public vk::Behaviour {
public:
    vk::Ref<vk::GameObject> L1, L2, L3, L4;
};

class Global2DToilet : public vk::Behaviour {
public:
    vk::Ref<vk::GameObject> L1;
};
