#pragma once
// A lamp that blinks for ever: dark for `breathTime`, lit for `recoverTime`, in turn. It keeps
// the colour the scene gave it until the first dark spell is over.
#include "engine/core/Behaviour.h"

class flashingLight : public vk::Behaviour {
public:
    float breathTime = 1;   ///< how long the light stays dark before it comes on
    float recoverTime = 1;  ///< how long it stays on before it goes dark

    void Start() override;

private:
    vk::Routine Breath();
    vk::Routine Recover();
    void setAlpha(float a);
};
