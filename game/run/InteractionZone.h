#pragma once
// The prompt-and-interact pattern every interactable shares: while the player stands in the
// object's trigger zone and the interaction gate is open, show the prompt and the interact
// button; on this frame's interact pulse, act.
#include "engine/assets/Registry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class InteractionZone : public vk::Behaviour {
public:
    vk::Ref<vk::GameObject> E;   ///< the prompt shown above the object
    bool isPlayerEnter = false;  ///< the player's collider is inside the zone

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(vk::Collider2D& other) override;
    void OnTriggerExit2D(vk::Collider2D& other) override;

protected:
    /// The object's own action, run on the frame's interact pulse.
    virtual void Interact() = 0;
    void hidePrompt();
};

/// Registers the zone's editable field for an interactable type.
template <class T>
void describeInteractionZone(vk::TypeBuilder<T>& t) {
    t.field("E", &InteractionZone::E);
}

/// True when a trigger contact comes from the player's collider.
bool isPlayer(const vk::Collider2D& other);
