#pragma once
// Holds the player's own movement for the first tenth of a second of the dark corridor, so that
// a key still held from the stairs does not count as turning back.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class DTB_Protection : public vk::Behaviour {
public:
    static constexpr float kHold = 0.1f;
    vk::Ref<vk::GameObject> player;
    void Start() override;
};
