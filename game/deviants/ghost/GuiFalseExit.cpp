/*
 * Sets off the player's push animation at start, then shows the ghost and records the death after
 * kAppearDelay.
 */
#include "game/deviants/ghost/GuiFalseExit.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldCodec.h"
#include "game/run/DeathCount.h"

void GuiFalseExit::Start() {
    if (vk::GameObject* player = vk::GameObject::find("player")) anim = player->getComponent<vk::Animator>();
    // Without a player object anim stays null and the push is skipped, but the ghost still
    // appears.
    if (anim) anim->setTrigger("Push");
    startRoutine(appear());
}

vk::Routine GuiFalseExit::appear() {
    co_await vk::Wait(kAppearDelay);
    if (gui) gui->setActive(true);
    DeathCount::mark(DeathSlot::FalseExit);
}

namespace {
const bool registered = vk::registerComponent<GuiFalseExit>("GuiFalseExit", [](vk::TypeBuilder<GuiFalseExit>& t) {
    t.field("gui", &GuiFalseExit::gui);
});
}  // namespace
