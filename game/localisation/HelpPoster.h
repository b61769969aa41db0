#pragma once
// Floor 13's help poster: too small to read on the wall, so while the player stands at it its
// caption (the help text, in the language) shows on the screen.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class HelpPoster : public vk::Behaviour {
public:
    vk::Ref<vk::GameObject> caption;  ///< shown while the player is in the poster's trigger zone

    void Start() override;
    void OnTriggerEnter2D(vk::Collider2D& other) override;
    void OnTriggerExit2D(vk::Collider2D& other) override;
};
