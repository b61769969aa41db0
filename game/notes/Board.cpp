/*
 * Interacting raises a static flag that Menu_Paper::Update reads and clears; Start sets by floor
 * id whether the object is active, then starts the base zone.
 */
#include "game/notes/Board.h"

#include "engine/assets/FieldCodec.h"
#include "game/run/GlobalVar.h"

bool Board::hangsOn(int r) { return r != 17 && r != 33 && r != 34; }

void Board::Start() {
    gameObject().setActive(hangsOn(GlobalVar::r));
    InteractionZone::Start();
}

void Board::Interact() {
    if (!checkPaper) checkPaper = true;
}

namespace {
const bool registered = vk::registerComponent<Board>("Board", [](vk::TypeBuilder<Board>& t) {
    describeInteractionZone(t);
});
}  // namespace
