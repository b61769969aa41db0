#pragma once
// The swarm of deviant 24: flies over the floor that kill the player they reach. The insecticide
// thins it; with its health used up it falls with a last sputter of wings.
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "game/deviants/hostile/Bugs.h"

namespace vk {
class Animator;
}

class mbugs : public Bugs {
public:
    using Clip = vk::AssetRef<vk::AudioClip>;

    Clip death;         ///< the swarm's last sound
    bool first = true;  ///< the death sound has not played yet
    vk::Ref<vk::Animator> anim;

    void Awake() override;
    void Update() override;
    void OnTriggerEnter2D(vk::Collider2D& other) override;

    // Animation events.
    void Stop();
    /// The fallen swarm reaches no one: its death animation switches its zone off.
    void ZoneOff();
};
