#pragma once
// The pause menu: freezes game time and offers resume, main menu and quit.
#include "engine/core/Behaviour.h"

class Menu_Pause : public vk::Behaviour {
public:
    static inline bool ifPaused = false;  ///< the pause menu is open
};
