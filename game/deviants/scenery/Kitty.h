#pragma once
// The corridor's cat. Its petting count runs over one run; the stairs and menus reset it.
#include "engine/core/Behaviour.h"

class Kitty : public vk::Behaviour {
public:
    static inline int count = 0;            ///< floor visits of this run on which the cat was petted
    static inline bool countEnable = true;  ///< the cat may still count a petting on this visit
};
