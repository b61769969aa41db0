#pragma once
// The false elevator (id 35): a second lift that should not be there. Called, it arrives and
// opens on a ghost; whoever steps in front of its open doors is struck down.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/run/InteractionZone.h"

namespace vk {
class Animator;
}

/// The lift itself: its call button, and the animation events of its doors.
class FalseElevator : public InteractionZone {
public:
    vk::Ref<vk::GameObject> gui;    ///< the ghost waiting in the car
    vk::Ref<vk::Animator> anim;     ///< the lift's own animator, fetched at scene start

    void Start() override;
    /// Animation event: halts the lift's animation where it stands.
    void Stop();
    /// Animation event: the lift's machinery.
    void ElevatorSound();

protected:
    void Interact() override;
};

/// A zone that shows the ghost when anything enters it.
class FalseElevatorGui : public vk::Behaviour {
public:
    vk::Ref<vk::GameObject> gui;

    void OnTriggerEnter2D(vk::Collider2D& other) override;
};

/// The ghost's reach: the player who enters it dies.
class FalseElevatorHitbox : public vk::Behaviour {
public:
    vk::Ref<vk::GameObject> falseElevator;
    vk::Ref<vk::Animator> anim;  ///< the lift's animator, fetched at scene start

    void Start() override;
    void OnTriggerEnter2D(vk::Collider2D& other) override;
};
