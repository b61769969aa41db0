/*
 * Runs the crying girl's encounter, from the crying heard at a distance to its two outcomes.
 * Update adjusts the sound and the doll picture's opacity each frame, and passes on to
 * InteractionZone only while the player is in the zone and GlobalVar::E is set. Interact then
 * chooses calm or attack by GlobalVar::possessDoll. The leave event starts the routine that
 * restores the light and removes her.
 */
#include "game/deviants/girl/mcrygirl.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/assets/FieldCodec.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/achievements/AchievementRecorder.h"
#include "game/audio/SoundsController.h"
#include "game/player/PlayerController.h"
#include "game/run/DeathCount.h"
#include "game/run/GlobalVar.h"

void mcrygirl::Start() {
    anim = gameObject().getComponent<vk::Animator>();
    box = gameObject().getComponent<vk::BoxCollider2D>();
    // This override replaces the base Start, so the zone's own setup has to be called explicitly.
    InteractionZone::Start();
    scream = vk::Resources::load<vk::AudioClip>("cryGirlScream");
}

void mcrygirl::Update() {
    // Runs ahead of the early return below, so the crying follows the player outside the zone too.
    cry();
    if (doll) {
        if (auto* picture = doll->getComponent<vk::SpriteRenderer>()) picture->color = {1, 1, 1, alpha};
    }
    alpha = std::clamp(alpha, 0.0f, 1.0f);
    if (!isPlayerEnter || !GlobalVar::E) {
        // At 0.75 a second a full fade takes about 1.33 seconds, in either direction.
        alpha -= kFadePerSecond * vk::Time::deltaTime();
        return;
    }
    alpha += kFadePerSecond * vk::Time::deltaTime();
    InteractionZone::Update();
}

// Louder the nearer the player, panned to her side. Beyond 10 units the volume comes out
// below zero, which the source holds at silence.
void mcrygirl::cry() {
    // Once she leaves the idle state the volume and pan are no longer touched, so the scream is
    // not turned down by distance.
    if (!anim || !anim->isName(kIdleState) || !player) return;
    // With her at x 12 and the player at 8, distance is 0.4; with maxVolume and maxRange at 1 the
    // volume is 0.6 and the pan 0.4 to the right.
    distance = (transform().position().x - player->transform().position().x) * kDistanceScale;
    volumeClose = maxVolume * (1 - std::fabs(distance));
    if (auto* source = gameObject().getComponent<vk::AudioSource>()) {
        source->setPanStereo(maxRange * distance);
        source->setVolume(volumeClose);
    }
}

void mcrygirl::Interact() {
    if (GlobalVar::possessDoll)
        calm();
    else
        attack();
}

void mcrygirl::calm() {
    // The doll is used up here, so another interaction would take the attack branch.
    GlobalVar::possessDoll = false;
    if (anim) anim->setTrigger("Cease");
    if (doll) doll->setActive(false);
    if (auto* source = gameObject().getComponent<vk::AudioSource>()) source->setEnabled(false);
    SoundsController::PlayPiano1();
    earnSecret(kSecret);
}

void mcrygirl::attack() {
    if (auto* source = gameObject().getComponent<vk::AudioSource>()) {
        // Calming her switched her source off; a second approach would scream in silence.
        source->setEnabled(true);
        source->setClip(scream);
        source->setLoop(false);  // her crying loops; the scream is heard once
        source->Play();
    }
    if (anim) anim->setTrigger("Hit");
    if (PlayerController::instance) PlayerController::instance->GirlDeath();
    if (doll) doll->setActive(false);
    DeathCount::mark(DeathSlot::CryingGirl);
}

void mcrygirl::Stop() {
    if (anim) anim->speed = 0;
}

void mcrygirl::leave() { startRoutine(leaving()); }

vk::Routine mcrygirl::leaving() {
    co_await vk::Wait(kLeaveSeconds);
    if (oriLight) oriLight->setActive(true);
    // Her object is switched off last, after the light is back and the routine has nothing left to
    // do.
    if (self) self->setActive(false);
}

namespace {
const bool registered = vk::registerComponent<mcrygirl>("mcrygirl", [](vk::TypeBuilder<mcrygirl>& t) {
    describeInteractionZone(t);
    t.field("self", &mcrygirl::self).field("oriLight", &mcrygirl::oriLight).field("doll", &mcrygirl::doll);
    t.field("alpha", &mcrygirl::alpha).field("player", &mcrygirl::player);
    t.field("maxVolume", &mcrygirl::maxVolume).field("maxRange", &mcrygirl::maxRange);
    t.operation("Stop", &mcrygirl::Stop).operation("leave", &mcrygirl::leave);
});
}  // namespace
