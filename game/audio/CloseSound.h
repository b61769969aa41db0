#pragma once
// Shapes an ambient source by the player's horizontal distance: loudest at the source, fading
// out over its range, panned towards the side it sounds from.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class CloseSound : public vk::Behaviour {
public:
    vk::Ref<vk::GameObject> player;
    float maxVolume = 1;
    float maxRange = 1;  ///< in steps of 10 world units
    float distance = 0;
    float volumeClose = 0;

    static constexpr float kUnitsPerStep = 10.0f;
    void Update() override;
};
