#pragma once
// Holds the brightness setting; its object lives across scene loads. Every frame it hands the
// brightness and the light-on multiplier to the renderer, so both show in every scene.
#include "engine/core/Behaviour.h"

class LightnessController : public vk::Behaviour {
public:
    static inline float brightness = 0.0f;  ///< changed in steps of 0.2 by the brightness buttons
    /// Kept alive from creation: a start at another scene replaces the first one before any
    /// object of it has had its first frame.
    void Awake() override;
    void Update() override;
};
