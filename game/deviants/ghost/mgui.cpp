/*
 * Kills the player on contact, playing the hit at once and leaving the later death sound to a
 * routine, while the Stop event freezes the ghost's animation.
 */
#include "game/deviants/ghost/mgui.h"

#include "engine/anim/Animator.h"
#include "engine/assets/Registry.h"
#include "engine/physics/BoxCollider2D.h"
#include "game/audio/SoundsController.h"
#include "game/player/PlayerController.h"
#include "game/props/ScreenFlash.h"
#include "game/run/DeathCount.h"
#include "game/run/InteractionZone.h"

void mgui::Start() {
    anim = gameObject().getComponent<vk::Animator>();
    box = gameObject().getComponent<vk::BoxCollider2D>();
    sf = gameObject().getComponent<ScreenFlash>();
}

void mgui::OnTriggerEnter2D(vk::Collider2D& other) {
    if (!isPlayer(other)) return;
    // The running audio is stopped before the hit sound starts, so that the stop does not fall on
    // the blow itself.
    SoundsController::AudioStop();
    if (sf) sf->FlashScreen();
    // Gui1 watches its ghost's animator for kGameOverState and ends the blinking once that state
    // is seen.
    if (anim) anim->setTrigger("Hit");
    SoundsController::PlayGuiHit();
    if (auto* player = other.gameObject().getComponent<PlayerController>()) player->GuiDeath();
    DeathCount::mark(DeathSlot::Ghost);
    startRoutine(deathCue());
}

vk::Routine mgui::deathCue() {
    co_await vk::Wait(kDeathCueDelay);
    SoundsController::PlayGuiDeath();
}

void mgui::Stop() {
    if (anim) anim->speed = 0;
}

namespace {
const bool registered = vk::registerComponent<mgui>("mgui", [](vk::TypeBuilder<mgui>& t) {
    t.operation("Stop", &mgui::Stop);
});
}  // namespace
