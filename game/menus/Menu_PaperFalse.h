#pragma once
// The false note of the false notice board: one page that opens and closes with each reading.
#include "engine/core/Behaviour.h"

class Menu_PaperFalse : public vk::Behaviour {
public:
    static inline bool ifCheckingFalse = false;  ///< the false note is open (the pause input waits)
};
