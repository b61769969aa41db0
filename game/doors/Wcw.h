#pragma once
// The women's toilet door: locked, except on the floors where it opens (ids 22 and 44). It is
// missing on id 30 and stands where the men's door usually is on id 26.
#include "game/run/InteractionZone.h"

class Wcw : public InteractionZone {
public:
    void Start() override;

protected:
    void Interact() override;
};
