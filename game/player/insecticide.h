#pragma once
// The can of insecticide on the floor: used, it is picked up and carried until the stairs or a
// menu leaves the run's floor behind.
#include "game/run/InteractionZone.h"

class insecticide : public InteractionZone {
protected:
    void Interact() override;
};
