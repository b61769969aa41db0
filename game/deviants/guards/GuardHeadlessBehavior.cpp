/*
 * Reacts to the player entering the trigger by setting off the guard's animation and sound and
 * starting a timed spread of blood. Spread shows the stains one after another and, from the second
 * on, changes the booth light along with them. The sequence runs on its own once started and does
 * not depend on the player staying.
 */
#include "game/deviants/guards/GuardHeadlessBehavior.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldCodec.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/run/InteractionZone.h"

void GuardHeadlessBehavior::Start() {
    anim = gameObject().getComponent<vk::Animator>();
    box = gameObject().getComponent<vk::BoxCollider2D>();
}

void GuardHeadlessBehavior::OnTriggerEnter2D(vk::Collider2D& other) {
    if (!isPlayer(other)) return;
    if (anim) anim->setTrigger("Enter");
    // The source is set to play as it wakes: enabling it starts the drip.
    if (auto* source = gameObject().getComponent<vk::AudioSource>()) source->setEnabled(true);
    startRoutine(Spread());
}

vk::Routine GuardHeadlessBehavior::Spread() {
    // The waits add up from the entry: stains appear at 0.5, 1.5 and 2.5 seconds.
    co_await vk::Wait(kFirstBlood);
    vk::show(blood1, true);
    co_await vk::Wait(kStep);
    vk::show(blood2, true);
    // Each light goes off in the same step as the next comes on, so the booth has no dark gap
    // between them.
    vk::show(light1, false);
    vk::show(light2, true);
    co_await vk::Wait(kStep);
    vk::show(blood3, true);
    vk::show(light2, false);
    vk::show(light3, true);
}

namespace {
const bool registered = vk::registerComponent<GuardHeadlessBehavior>(
    "GuardHeadlessBehavior", [](vk::TypeBuilder<GuardHeadlessBehavior>& t) {
        t.field("blood1", &GuardHeadlessBehavior::blood1).field("blood2", &GuardHeadlessBehavior::blood2);
        t.field("blood3", &GuardHeadlessBehavior::blood3).field("light1", &GuardHeadlessBehavior::light1);
        t.field("light2", &GuardHeadlessBehavior::light2).field("light3", &GuardHeadlessBehavior::light3);
    });
}  // namespace
