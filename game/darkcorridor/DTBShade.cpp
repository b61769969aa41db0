/*
 * Activates the shade when the player enters the trigger; other colliders are ignored, and nothing
 * here deactivates it again.
 */
#include "game/darkcorridor/DTBShade.h"

#include "engine/assets/FieldCodec.h"
#include "game/run/InteractionZone.h"

void DTBShade::OnTriggerEnter2D(vk::Collider2D& other) {
    if (isPlayer(other) && shade) shade->setActive(true);
}

namespace {
const bool registered = vk::registerComponent<DTBShade>("DTBShade", [](vk::TypeBuilder<DTBShade>& t) {
    t.field("shade", &DTBShade::shade);
});
}  // namespace
