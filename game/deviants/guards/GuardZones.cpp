/*
 * Turns the player's entering and leaving of a trigger into true and false on one animator bool.
 * The deriving classes choose the bool's name in their constructor and the animated object by
 * overriding guard().
 */
#include "game/deviants/guards/GuardZones.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldCodec.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/run/GlobalVar.h"
#include "game/run/InteractionZone.h"

void GuardZone::Start() { takeParts(); }

void GuardZone::takeParts() {
    // guard() is virtual and may search the scene, so this runs from Start and not from the
    // constructor.
    if (vk::GameObject* g = guard()) anim = g->getComponent<vk::Animator>();
    box = gameObject().getComponent<vk::BoxCollider2D>();
}

void GuardZone::OnTriggerEnter2D(vk::Collider2D& other) {
    if (isPlayer(other) && anim) anim->setBool(param_, true);
}

void GuardZone::OnTriggerExit2D(vk::Collider2D& other) {
    if (isPlayer(other) && anim) anim->setBool(param_, false);
}

void GuardCBehavior::Start() {
    // On id 14, for example, the object is switched off and its parts are not looked up.
    if (replacedOn(GlobalVar::r)) {
        gameObject().setActive(false);
        return;
    }
    takeParts();
}

namespace {
const bool registered = [] {
    vk::registerComponent<GuardCBehavior>("GuardCBehavior");
    vk::registerComponent<GuardInverseBehavior>("GuardInverseBehavior");
    vk::registerComponent<GuardLeft>("GuardLeft");
    vk::registerComponent<GuardRight>("GuardRight");
    vk::registerComponent<GuardRightC>("GuardRightC");
    return true;
}();
}  // namespace
