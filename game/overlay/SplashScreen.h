#pragma once
// A splash: shows its screen for a while, fading it in and out, then loads the next scene. It
// acts only while its own scene is current: replaced before its first frame (a start at another
// scene), it is gone before it could load anything.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace vk {
class CanvasGroup;
}

class SplashScreen : public vk::Behaviour {
public:
    float seconds = 1.5f;      ///< how long the splash shows
    float fadeSeconds = 0.3f;  ///< the fade in at the start and out at the end
    int buildIndex = 1;        ///< the scene loaded after it: by default the game's own start
    vk::Ref<vk::CanvasGroup> group;  ///< what fades; none: the splash shows at full strength

    void Start() override;
    void Update() override;

    /// The splash's alpha `t` seconds after it started: up, held, then down to 0 at the end.
    float alphaAt(float t) const;

private:
    vk::Routine LoadNext();
    float elapsed_ = 0;
};
