#pragma once
// The title light's slow pulse: dimmed to three quarters after `breathTime`, restored after
// `recoverTime`, for as long as its object is active.
#include "engine/core/Behaviour.h"

class Title_Light : public vk::Behaviour {
public:
    float breathTime = 1.0f, recoverTime = 0.2f;
    static constexpr float kDimAlpha = 0.75f;

    void Start() override;

private:
    vk::Routine Breath();
    vk::Routine Recover();
    void tint(float alpha);
};
