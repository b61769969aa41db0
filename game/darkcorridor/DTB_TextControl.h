#pragma once
// The dark corridor's sign, painted in the player's language.
#include "engine/assets/Resources.h"
#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

class DTB_TextControl : public vk::Behaviour {
public:
    vk::AssetRef<vk::Sprite> CNS, CNT, ENG, JPY;
    void Start() override;
};
