#pragma once
// A guard's newspaper: rustles whenever his animation raises or lowers it.
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

class GuardSound : public vk::Behaviour {
public:
    vk::AssetRef<vk::AudioClip> paper;

    /// Animation event: the paper moves.
    void upOrDown();
};
