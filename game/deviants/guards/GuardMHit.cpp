/*
 * Ends the run of a player who enters this trigger: raises "Hit" on the guard's animator, calls
 * BiteDeath and marks the death under MonsterGuard.
 */
#include "game/deviants/guards/GuardMHit.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldCodec.h"
#include "engine/physics/Collider2D.h"
#include "game/player/PlayerController.h"
#include "game/run/DeathCount.h"
#include "game/run/InteractionZone.h"

void GuardMHit::Start() {
    // With no object named "m-guard" the catch goes on without the animation.
    if (vk::GameObject* guard = vk::GameObject::find("m-guard")) anim = guard->getComponent<vk::Animator>();
}

void GuardMHit::OnTriggerEnter2D(vk::Collider2D& other) {
    if (!isPlayer(other)) return;
    if (anim) anim->setBool("Hit", true);
    if (auto* player = other.gameObject().getComponent<PlayerController>()) player->BiteDeath();
    DeathCount::mark(DeathSlot::MonsterGuard);
}

namespace {
const bool registered = vk::registerComponent<GuardMHit>("GuardMHit");
}
