#pragma once
// A scene's darkness: the ambient light every pixel gets, and the look of the lit picture.
// A scene without one is drawn unlit, as menus are.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace vk {

class SceneLighting : public Behaviour {
public:
    Color ambient{0.06f, 0.06f, 0.08f, 1};  ///< light where no lamp reaches; black is full darkness
    float vignette = 0.45f;                 ///< 0 none, 1 black corners
    float grain = 0.06f;                    ///< strength of the film grain, 0 none

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vk
