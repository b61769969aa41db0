#pragma once
// The title light's slow pulse: dimmed to three quarters after `breathTime`, restored after
// `recoverTime`, for as long as its object is active.
#include "game/props/AlternatingLight.h"

class Title_Light : public AlternatingLight {
public:
    static constexpr float kDimAlpha = 0.75f;
    Title_Light() : AlternatingLight(kDimAlpha, 1.0f) {
        breathTime = 1.0f;
        recoverTime = 0.2f;
    }
};
