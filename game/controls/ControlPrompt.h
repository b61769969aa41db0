#pragma once
// A prompt that names the control of an action on the device in use: the E key over a door for a
// keyboard player, the A button for a pad, the on-screen hand for a touch player. It writes the
// prompt sprite of the object's EController, or else the sprite of its sprite renderer.
#include <string>

#include "engine/core/Behaviour.h"

class ControlPrompt : public vk::Behaviour {
public:
    std::string action = "Interact";  ///< a Gameplay action

    void Update() override;
};
