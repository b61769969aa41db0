#pragma once
// A girl's doll lying in the corridor: used, it is picked up and carried across floors until the
// crying girl takes it or the run ends.
#include "game/run/InteractionZone.h"

class GirlsDoll : public InteractionZone {
protected:
    void Interact() override;
};
