#pragma once
// Asks for the largest full-screen resolution of a fixed aspect that fits the screen.
#include "engine/core/Behaviour.h"

class Camrea16_9 : public vk::Behaviour {
public:
    int m_width = 16, m_height = 9;
    int width = 0, height = 0;

    struct Resolution {
        int width, height;
    };
    /// The fitted resolution of a `screenW` x `screenH` screen; the screen's own when an aspect
    /// term is 0 or less (there is no aspect to fit then).
    static Resolution fit(int screenW, int screenH, int aspectW, int aspectH);
    void Awake() override;
};
