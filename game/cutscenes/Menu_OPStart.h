#pragma once
// The opening's play button: the game starts on floor 13, without a deviant.
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"

class Menu_OPStart : public vk::Behaviour {
public:
    vk::AssetRef<vk::AudioClip> start1;  ///< played on the object's own audio source

    void GameStart();
};
