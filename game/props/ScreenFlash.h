#pragma once
// A full-screen flash: the overlay takes the flash colour for a moment, then goes back to the
// colour it had when the scene started. Overlapping flashes each restore it when their time is up.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace vk {
class Image;
}

class ScreenFlash : public vk::Behaviour {
public:
    vk::Ref<vk::Image> img;  ///< the screen-covering overlay
    float time = 0.2f;       ///< how long one flash lasts
    vk::Color flashColor{1, 1, 1, 1};
    vk::Color defaultColor{1, 1, 1, 0};  ///< the overlay's colour outside a flash, taken at start

    void Start() override;
    /// Starts one flash on this object.
    void FlashScreen();
    /// One flash, as a routine: the ghost starts it directly.
    vk::Routine Flash();
};
