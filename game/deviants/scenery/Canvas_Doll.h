#pragma once
// The carried doll on the screen: half-seen while the player carries it, invisible otherwise.
#include "engine/core/Behaviour.h"

class Canvas_Doll : public vk::Behaviour {
public:
    static constexpr float kCarriedAlpha = 0.5f;

    void Update() override;
};
