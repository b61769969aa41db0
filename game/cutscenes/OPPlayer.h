#pragma once
// The opening's tenant: walks left while its animation is in a walking state, and plays its
// footsteps from the animation's events until the lights go out.
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace vk {
class Animator;
class AudioSource;
class Rigidbody2D;
}  // namespace vk

class OPPlayerController : public vk::Behaviour {
public:
    static constexpr float kWalkSpeed = -2.5f;  ///< units a second, to the left

    vk::Ref<vk::Animator> myAnim;
    vk::Ref<vk::Rigidbody2D> myRigidbody;

    void Start() override;
    void Update() override;
};

class OPPlayerSound : public vk::Behaviour {
public:
    vk::AssetRef<vk::AudioClip> footstep1, footstep2;
    vk::Ref<vk::AudioSource> audioSrc;

    void Start() override;
    void FootSound1();
    void FootSound2();
    void Stop();

private:
    void step(const vk::AssetRef<vk::AudioClip>& clip);
};
