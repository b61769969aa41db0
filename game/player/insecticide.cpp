#include "game/player/insecticide.h"

#include "engine/assets/FieldCodec.h"
#include "game/player/PlayerController.h"
#include "game/run/GlobalVar.h"

void insecticide::Interact() {
    GlobalVar::possessInsecticide = true;
    // The can's zone goes with it, and an object switched off hears no leave: the player's
    // interact button would stay up at nothing.
    PlayerController::showInteractButton(false);
    gameObject().setActive(false);
}

namespace {
const bool registered = vk::registerComponent<insecticide>("insecticide", describeInteractionZone<insecticide>);
}
