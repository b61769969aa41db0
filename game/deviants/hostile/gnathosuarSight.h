#pragma once
// The gnathosaur's watch zone, on a child of the creature: the player coming into it is passed
// on to the creature. The zone has its own object so that the spray, which hurts whatever
// tagged "bugs" it touches, reaches the creature's body and not the stretch of corridor it
// watches.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class gnathosuarBehavior;

class gnathosuarSight : public vk::Behaviour {
public:
    vk::Ref<gnathosuarBehavior> creature;

    void OnTriggerEnter2D(vk::Collider2D& other) override;
};
