/*
 * Passes the player's entry on to gnathosuarBehavior::notice; leaving the zone is not reported, as
 * the creature's own ray decides when the watch ends.
 */
#include "game/deviants/hostile/gnathosuarSight.h"

#include "engine/assets/FieldCodec.h"
#include "engine/physics/Collider2D.h"
#include "game/deviants/hostile/gnathosuarBehavior.h"
#include "game/run/InteractionZone.h"

void gnathosuarSight::OnTriggerEnter2D(vk::Collider2D& other) {
    if (creature && isPlayer(other)) creature->notice(other.gameObject());
}

namespace {
const bool registered = vk::registerComponent<gnathosuarSight>(
    "gnathosuarSight", [](vk::TypeBuilder<gnathosuarSight>& t) { t.field("creature", &gnathosuarSight::creature); });
}
