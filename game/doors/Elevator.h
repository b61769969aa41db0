#pragma once
// The ordinary elevator. It never comes: the call button is there to press, and nothing answers.
// Its prompt shows even while the interaction gate is shut.
#include "game/run/InteractionZone.h"

class Elevator : public InteractionZone {
public:
    void Update() override;

protected:
    void Interact() override {}
};
