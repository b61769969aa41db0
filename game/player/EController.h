#pragma once
// The interaction prompt: keeps its sprite renderer showing the prompt sprite.
#include "engine/assets/Resources.h"
#include "engine/core/Behaviour.h"
#include "engine/render/Sprite.h"

class EController : public vk::Behaviour {
public:
    vk::AssetRef<vk::Sprite> E;
    void Update() override;
};
