#pragma once
// A deviant's false exit door on a floor that is not floor 1: it leads behind the false exit.
#include "game/run/InteractionZone.h"

class Exitdoorfalse : public InteractionZone {
protected:
    void Interact() override;
};
