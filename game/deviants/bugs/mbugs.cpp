/*
 * Plays out the swarm's end once health is no longer above zero, and kills the player who enters
 * its trigger, while animation events freeze the animator and lay the swarm down.
 */
#include "game/deviants/bugs/mbugs.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldCodec.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider2D.h"
#include "game/player/PlayerController.h"
#include "game/run/DeathCount.h"
#include "game/run/InteractionZone.h"

void mbugs::Awake() { anim = gameObject().getComponent<vk::Animator>(); }

void mbugs::Update() {
    if (health > 0) return;
    // Update comes here every frame once health is zero or less, so this flag keeps the clip from
    // restarting each time.
    if (first) {
        if (auto* source = gameObject().getComponent<vk::AudioSource>()) {
            // Taking the death clip ends the buzzing loop the source was playing.
            source->setClip(death);
            source->setLoop(false);
            source->PlayOneShot(death);
        }
        first = false;
    }
    if (anim) anim->setTrigger("Death");
}

void mbugs::OnTriggerEnter2D(vk::Collider2D& other) {
    if (!isPlayer(other)) return;
    if (auto* player = other.gameObject().getComponent<PlayerController>()) player->BugsDeath();
    DeathCount::mark(DeathSlot::Bugs);
}

void mbugs::Stop() {
    // Zero speed holds the animator on its current frame without leaving the state.
    if (anim) anim->speed = 0;
}

void mbugs::ZoneOff() { layDown(); }

namespace {
const bool registered = vk::registerComponent<mbugs>("mbugs", [](vk::TypeBuilder<mbugs>& t) {
    describeBugs(t);
    t.field("death", &mbugs::death);
    t.operation("Stop", &mbugs::Stop).operation("ZoneOff", &mbugs::ZoneOff);
});
}  // namespace
