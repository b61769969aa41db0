/*
 * Kills the player who touches the jaws while gnathosuarBehavior has their collider enabled:
 * raises "Hit" on the creature's animator, calls BiteDeath and marks the death under Gnathosaur.
 */
#include "game/deviants/hostile/gnathosuarBite.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldCodec.h"
#include "engine/physics/Collider2D.h"
#include "game/player/PlayerController.h"
#include "game/run/DeathCount.h"
#include "game/run/InteractionZone.h"

void gnathosuarBite::Start() {
    if (vk::GameObject* creature = vk::GameObject::findWithTag("bugs")) anim = creature->getComponent<vk::Animator>();
}

void gnathosuarBite::OnTriggerEnter2D(vk::Collider2D& other) {
    if (!isPlayer(other)) return;
    if (anim) anim->setBool("Hit", true);
    // The death itself does not depend on the animator having been found.
    if (auto* player = other.gameObject().getComponent<PlayerController>()) player->BiteDeath();
    DeathCount::mark(DeathSlot::Gnathosaur);
}

namespace {
const bool registered = vk::registerComponent<gnathosuarBite>("gnathosuarBite");
}
