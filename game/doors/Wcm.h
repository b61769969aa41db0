#pragma once
// The men's toilet door. The monster guard shuts it until the corridor loads again.
#include "engine/core/Behaviour.h"

class Wcm : public vk::Behaviour {
public:
    static inline bool disable = false;  ///< the door only sounds and leads nowhere
};
