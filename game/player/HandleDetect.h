#pragma once
// Watches the gamepad: losing one that was connected asks the pause menu to open. (A keyboard
// that is present always drives the actions, so there is nothing to enable at start.)
#include "engine/core/Behaviour.h"

class HandleDetect : public vk::Behaviour {
public:
    bool padConnected = false;
    static inline bool padAutoPause = false;  ///< read and cleared by the pause menu

    void Update() override;
};
