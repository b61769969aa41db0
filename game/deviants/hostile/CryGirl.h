#pragma once
// The crying girl's appearance zone. Its cue sounds at most once a floor visit.
#include "engine/core/Behaviour.h"

class CryGirl : public vk::Behaviour {
public:
    static inline bool first = true;  ///< the appearance cue has not played since the last reset
};
