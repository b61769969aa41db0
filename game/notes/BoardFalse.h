#pragma once
// Deviant 33's notice board with its single red sheet: each reading opens or closes the false
// note. It stands only where its deviant's group shows it.
#include "game/run/InteractionZone.h"

class BoardFalse : public InteractionZone {
public:
    static inline bool checkPaperFalse = false;  ///< request: flip the false note

protected:
    void Interact() override;
};
