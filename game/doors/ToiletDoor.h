#pragma once
// The ways back from the toilets to the corridor: the player comes out in front of the toilet
// door they went in by.
#include "game/run/InteractionZone.h"

/// The door out of the men's toilet.
class ToiletDoor : public InteractionZone {
protected:
    void Interact() override;
};

/// The door out of the women's toilet.
class ToiletDoorW : public InteractionZone {
protected:
    void Interact() override;
};
