#pragma once
// The corridor's notice board: reading it asks the notes menu to open the real note. It is
// taken down on the dark corridor (17), on the false board's floor (33) and on 34.
#include "game/run/InteractionZone.h"

class Board : public InteractionZone {
public:
    static inline bool checkPaper = false;  ///< request: open the note (cleared by the notes menu)

    /// Whether the board hangs on a floor of deviant id `r`.
    static bool hangsOn(int r);

    void Start() override;

protected:
    void Interact() override;
};
