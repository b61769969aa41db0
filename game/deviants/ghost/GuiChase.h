#pragma once
// The ghost that follows the player along the corridor, horizontally only, and the relay zones
// that hand it on: each relay hides the ghost left behind and shows the next one nearer the
// player, swaps the lamps, and arms the next relay. Lamps click as the ghost passes under them.
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class GuiChase : public vk::Behaviour {
public:
    float moveSpeed = 1;  ///< world units a second
    vk::Ref<vk::GameObject> target;

    void Start() override;
    void Update() override;
};

class GuiChaseControl : public vk::Behaviour {
public:
    vk::Ref<vk::GameObject> last, next;                ///< the ghosts before and after this relay
    vk::Ref<vk::GameObject> lastControl, nextControl;  ///< the relays before and after it
    vk::Ref<vk::GameObject> lastLight, nextLight;
    vk::AssetRef<vk::AudioClip> guiSound;

    void OnTriggerEnter2D(vk::Collider2D& other) override;
};

class GuiChaseLightControl : public vk::Behaviour {
public:
    void OnTriggerEnter2D(vk::Collider2D& other) override;
};
