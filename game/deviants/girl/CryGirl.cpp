/*
 * Hides the girl and her light until the player enters, then swaps them for the corridor's light.
 */
#include "game/deviants/girl/CryGirl.h"

#include "engine/assets/FieldCodec.h"
#include "game/audio/SoundsController.h"
#include "game/run/InteractionZone.h"

void CryGirl::Start() {
    vk::show(girl, false);
    vk::show(Lgirl, false);
}

void CryGirl::OnTriggerEnter2D(vk::Collider2D& other) {
    if (!isPlayer(other)) return;
    vk::show(L, false);
    vk::show(girl, true);
    vk::show(Lgirl, true);
    // first is static, so all instances share it and a newly created zone does not bring the cue
    // back.
    if (first) {
        SoundsController::PlayGui3();
        first = false;
    }
}

namespace {
const bool registered = vk::registerComponent<CryGirl>("CryGirl", [](vk::TypeBuilder<CryGirl>& t) {
    t.field("L", &CryGirl::L).field("girl", &CryGirl::girl).field("Lgirl", &CryGirl::Lgirl);
});
}  // namespace
