#include "game/deviants/scenery/GirlsDoll.h"

#include "engine/assets/FieldCodec.h"
#include "game/player/PlayerController.h"
#include "game/run/GlobalVar.h"

void GirlsDoll::Interact() {
    GlobalVar::possessDoll = true;
    // The doll's zone goes with it, and an object switched off hears no leave: the interact
    // button would stay up at nothing.
    PlayerController::showInteractButton(false);
    gameObject().setActive(false);
}

namespace {
const bool registered = vk::registerComponent<GirlsDoll>("GirlsDoll", describeInteractionZone<GirlsDoll>);
}
