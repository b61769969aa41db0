#pragma once
// The men's-toilet spawn marker; on deviant id 26 the toilet doors swap, and it moves with them.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class BirthPoint1 : public vk::Behaviour {
public:
    vk::Ref<vk::GameObject> Birthpoint2;
    void Start() override;
};
