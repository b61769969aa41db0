#pragma once
// The monster guard's voice, called by his animations: the paper coming down, the head coming
// up, the running loop, the catch and the meal.
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace vk {
class Animator;
class AudioSource;
}  // namespace vk

class GuardMSound : public vk::Behaviour {
public:
    using Clip = vk::AssetRef<vk::AudioClip>;

    Clip newsDown, headup, chase, caught, chew;
    vk::Ref<vk::AudioSource> audioSrc;
    vk::Ref<vk::Animator> anim;
    bool first = true;  ///< the chase loop has not started yet

    void Start() override;

    // Animation events.
    void News() { play(newsDown); }
    void Headup() { play(headup); }
    /// Starts the running loop, once per monster guard.
    void ChaseSound();
    /// Cuts the running loop for the catch.
    void Catch();
    void Eat() { play(chew); }
    void CrashSound();

    /// Fades the running loop out over fadeSeconds, then stops it.
    void fadeOut();
    float fadeSeconds = 1.5f;

private:
    void play(const Clip& clip);
    vk::Routine fading();
};
