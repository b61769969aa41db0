#pragma once
// The catching ghost: whoever walks into it dies with a white flash and a blow, and two seconds
// later the ghost's death cue sounds.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace vk {
class Animator;
class BoxCollider2D;
}  // namespace vk
class ScreenFlash;

class mgui : public vk::Behaviour {
public:
    static constexpr const char* kGameOverState = "m-gui-gameover";
    static constexpr double kDeathCueDelay = 2.0;

    vk::Ref<vk::Animator> anim;
    vk::Ref<vk::BoxCollider2D> box;
    vk::Ref<ScreenFlash> sf;

    void Start() override;
    void OnTriggerEnter2D(vk::Collider2D& other) override;
    /// Animation event: the ghost freezes on the frame it reached.
    void Stop();

private:
    vk::Routine deathCue();
};
