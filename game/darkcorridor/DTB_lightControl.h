#pragma once
// A flickering lamp of the dark corridor: after a first wait, its light stays on for timeOn
// seconds, goes out with a click of the switching sound, and comes back timeOff seconds later,
// over and over.
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"

class DTB_lightControl : public vk::Behaviour {
public:
    vk::Ref<vk::GameObject> Light;
    float startTime = 0, timeOn = 0, timeOff = 0;
    vk::AssetRef<vk::AudioClip> light1;  ///< the switching sound

    void Start() override;

private:
    vk::Routine Flicker();
};
