#pragma once
// Draws a sprite at its object's transform, in the world.
#include <string>

#include "engine/assets/Resources.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"
#include "engine/render/Sprite.h"

namespace vk {

class SpriteRenderer : public Behaviour {
public:
    AssetRef<Sprite> sprite;
    Color color = Color::white();
    bool flipX = false, flipY = false;
    std::string sortingLayer = "Default";  ///< one of the renderer's named layers, back to front
    int sortingOrder = 0;                  ///< within a layer, higher draws later

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace vk
