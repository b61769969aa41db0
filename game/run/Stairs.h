#pragma once
// The rule of the game: down on a normal floor, up on a deviant one. A right choice leads one
// floor lower with a fresh draw; a wrong one, or the stairs of floor 1, back to floor 13.
#include "game/run/GlobalVar.h"
#include "game/run/InteractionZone.h"

namespace stairs {
/// Takes the stairs: resets the per-visit statics, judges, draws, and loads the next floor.
void take(bool wrongChoice);
/// The scene that shows a floor with deviant id `r`.
const char* sceneFor(int r);
}  // namespace stairs

class upstair : public InteractionZone {
public:
    void Start() override;

protected:
    void Interact() override { stairs::take(GlobalVar::r < 11); }
};

class Downstair : public InteractionZone {
public:
    void Start() override;

protected:
    void Interact() override { stairs::take(GlobalVar::r > 10); }
};
