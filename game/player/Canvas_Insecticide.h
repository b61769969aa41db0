#pragma once
// The carried-item icon of the insecticide on the screen: half-seen while the can is carried.
#include "engine/core/Behaviour.h"

class Canvas_Insecticide : public vk::Behaviour {
public:
    static constexpr float kCarriedAlpha = 0.5f;

    void Update() override;
};
