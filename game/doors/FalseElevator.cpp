/*
 * Three components work together through the lift's animator and the ghost object. Interacting
 * starts the lift's animation and shows the ghost; Stop freezes that animation, and the hitbox
 * sets it moving again when the player walks in, just before the death. The hitbox finds the
 * animator through its reference to the lift, so that reference has to name the object carrying
 * FalseElevator's animator.
 */
#include "game/doors/FalseElevator.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldCodec.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/SoundsController.h"
#include "game/player/PlayerController.h"
#include "game/run/DeathCount.h"

void FalseElevator::Start() {
    // The base start still has to run, since this override replaces it and only adds the animator
    // lookup.
    InteractionZone::Start();
    anim = gameObject().getComponent<vk::Animator>();
}

void FalseElevator::Interact() {
    SoundsController::PlayGuiElevator();
    if (anim) anim->setTrigger("E");
    if (gui) gui->setActive(true);
}

void FalseElevator::Stop() {
    // Speed 0 holds the current pose; the hitbox puts the speed back to 1.
    if (anim) anim->speed = 0;
}

void FalseElevator::ElevatorSound() { SoundsController::PlayGuiElevator(); }

void FalseElevatorGui::OnTriggerEnter2D(vk::Collider2D&) {
    if (gui) gui->setActive(true);
}

void FalseElevatorHitbox::Start() {
    // With no lift assigned anim stays null, and a hit then still sounds and kills, only without
    // the animation.
    if (falseElevator) anim = falseElevator->getComponent<vk::Animator>();
}

void FalseElevatorHitbox::OnTriggerEnter2D(vk::Collider2D& other) {
    if (!isPlayer(other)) return;
    // Comes before the hit sound so that this stop cannot silence it.
    SoundsController::AudioStop();
    if (anim) {
        // Stop may have left the speed at 0, at which the hit animation could not advance.
        anim->speed = 1;
        anim->setTrigger("Hit");
    }
    SoundsController::PlayGuiHit();
    if (auto* player = other.gameObject().getComponent<PlayerController>()) player->GuiDeath();
    DeathCount::mark(DeathSlot::FalseElevator);
}

namespace {
const bool registered =
    vk::registerComponent<FalseElevator>("FalseElevator",
                                         [](vk::TypeBuilder<FalseElevator>& t) {
                                             describeInteractionZone(t);
                                             t.field("gui", &FalseElevator::gui);
                                             t.operation("Stop", &FalseElevator::Stop);
                                             t.operation("ElevatorSound", &FalseElevator::ElevatorSound);
                                         }) &&
    vk::registerComponent<FalseElevatorGui>("FalseElevatorGui",
                                            [](vk::TypeBuilder<FalseElevatorGui>& t) {
                                                t.field("gui", &FalseElevatorGui::gui);
                                            }) &&
    vk::registerComponent<FalseElevatorHitbox>("FalseElevatorHitbox", [](vk::TypeBuilder<FalseElevatorHitbox>& t) {
        t.field("falseElevator", &FalseElevatorHitbox::falseElevator);
    });
}  // namespace
