#pragma once
// The ending's skip button: back to the main menu at once.
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class ED_Canvas : public vk::Behaviour {
public:
    vk::Ref<vk::GameObject> BSkip;       ///< the skip button, selected at start
    vk::AssetRef<vk::AudioClip> start1;  ///< played on the object's own audio source

    void Start() override;
    void Skip();
};
