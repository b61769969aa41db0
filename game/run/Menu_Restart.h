#pragma once
// The restart menu opened after a death: restart the run, go to the main menu, or quit.
#include "engine/core/Behaviour.h"

class Menu_Restart : public vk::Behaviour {
public:
    static inline bool gameover = false;  ///< the restart menu is requested
};
