/*
 * Contact with the player stores the target and fires the animator's trigger, but movement waits
 * until the animator reports the chase state, so the animation decides when the chase begins. From
 * then on Update heads for the target's current position, not the place where it was first met.
 * The sound runs apart from this, through an operation registered by name.
 */
#include "game/deviants/shade/mshade.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldCodec.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/deviants/hostile/Chase.h"
#include "game/run/InteractionZone.h"

void mshade::Start() {
    anim = gameObject().getComponent<vk::Animator>();
    zone = gameObject().getComponent<vk::BoxCollider2D>();
    shadeSound = vk::Resources::load<vk::AudioClip>("Shade");
}

void mshade::OnTriggerEnter2D(vk::Collider2D& other) {
    if (!isPlayer(other)) return;
    target = &other.gameObject();
    if (anim) anim->setTrigger("Enter");
}

void mshade::Update() {
    // The state is tested because the trigger only asks for a transition: frames spent waking
    // leave the shade in place.
    if (!target || !anim || !anim->isName(kChaseState)) return;
    chase::towards(transform(), target->transform().position(), moveSpeed);
}

void mshade::ShadeSound() {
    if (!first) return;
    if (auto* source = gameObject().getComponent<vk::AudioSource>()) {
        source->setEnabled(true);
        source->PlayOneShot(shadeSound);
    }
    first = false;
}

namespace {
const bool registered = vk::registerComponent<mshade>("mshade", [](vk::TypeBuilder<mshade>& t) {
    t.field("moveSpeed", &mshade::moveSpeed);
    t.operation("ShadeSound", &mshade::ShadeSound);
});
}  // namespace
