/*
 * Pairs two clips with two gaits: the four public methods take no arguments, so they can be
 * registered as operations, and each passes its clip to the walking or running helper.
 */
#pragma once
// The player's footsteps, called by the walk and run animations where a foot lands.
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace vk {
class AudioSource;
}

class PlayerSound : public vk::Behaviour {
public:
    vk::AssetRef<vk::AudioClip> footstep1, footstep2;
    // Filled by Start; the helpers do nothing while it is null.
    vk::Ref<vk::AudioSource> audioSrc;

    static constexpr float kWalkVolume = 0.3f;
    static constexpr float kRunVolume = 0.7f;

    void Start() override;
    void FootSound1() { walkStep(footstep1); }
    void FootSound2() { walkStep(footstep2); }
    void RunSound1() { runStep(footstep1); }
    void RunSound2() { runStep(footstep2); }

private:
    void walkStep(const vk::AssetRef<vk::AudioClip>& clip);
    void runStep(const vk::AssetRef<vk::AudioClip>& clip);
};
