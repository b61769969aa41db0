#pragma once
// A lamp that blinks for ever: dark for `breathTime`, lit for `recoverTime`, in turn. It keeps
// the colour the scene gave it until the first dark spell is over.
#include "game/props/AlternatingLight.h"

class flashingLight : public AlternatingLight {
public:
    flashingLight() : AlternatingLight(1.0f, 0.0f) {}
};
