#pragma once
// The real note of the notice board: two pages in the player's language.
#include "engine/core/Behaviour.h"

class Menu_Paper : public vk::Behaviour {
public:
    static inline bool ifChecking = false;  ///< the real note is open (the pause input waits)
};
