#pragma once
// Pushes the game's master level, in decibels, into the mixer every frame.
#include "engine/assets/Resources.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Behaviour.h"

class VolumeController : public vk::Behaviour {
public:
    static inline int volume = 0;  ///< -20 (pip 0) to +15 (pip 7) in steps of 5; 0 leaves the mix as made
    vk::AssetRef<vk::AudioMixer> mixer;
    void Update() override;
};
