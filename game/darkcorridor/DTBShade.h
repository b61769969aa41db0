#pragma once
// A zone of the dark corridor that lets a shade loose behind the player who walks into it.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class DTBShade : public vk::Behaviour {
public:
    vk::Ref<vk::GameObject> shade;
    void OnTriggerEnter2D(vk::Collider2D& other) override;
};
