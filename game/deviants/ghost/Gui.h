#pragma once
// The ghost's two appearance zones. In the first the corridor lamp goes out and the ghost stands
// in its own light; the second does the same and then lets the ghost blink in and out of the dark
// until it has caught the player.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Gui : public vk::Behaviour {
public:
    vk::Ref<vk::GameObject> L;     ///< the corridor's own lamp
    vk::Ref<vk::GameObject> gui;   ///< the ghost
    vk::Ref<vk::GameObject> Lgui;  ///< the ghost's light
    vk::Ref<vk::GameObject> Gui1;  ///< the second appearance zone
    bool firtTime = true;          ///< the cue is still to play

    void Start() override;
    void OnTriggerEnter2D(vk::Collider2D& other) override;
};

class Gui1 : public vk::Behaviour {
public:
    static constexpr double kDarkSpell = 1.0, kShownSpell = 3.0;

    vk::Ref<vk::GameObject> L, gui, Lgui;
    bool firtTime = true;
    bool hit = false;  ///< the ghost has reached its game-over state

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(vk::Collider2D& other) override;

private:
    void showGhost(bool shown);
    /// The ghost's sprite alpha and its light's share of their strength, 0 to 1.
    void setPresence(float share);
    /// Fades the ghost in or out over FlashLimiter::kCreatureFade (reduce flashing).
    vk::Routine fade(bool in);
    vk::Routine blink();

    float lightIntensity_ = -1;  ///< the ghost light's own intensity, read when first faded
    float spriteAlpha_ = -1;     ///< the ghost sprite's own alpha, likewise
};
