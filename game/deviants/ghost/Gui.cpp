/*
 * Stages the ghost's appearances by swapping the corridor lamp for the ghost and its light when
 * the player enters a zone. Gui hides the second zone at start and reveals it on entry, so the two
 * appearances come in order. Gui1 then runs blink, which toggles the ghost outright or, with
 * reduced flashing, through fade. The hit flag, set by Update, ends both routines with the ghost
 * in view.
 */
#include "game/deviants/ghost/Gui.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldCodec.h"
#include "engine/physics/Collider2D.h"
#include "engine/core/Time.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/audio/SoundsController.h"
#include "game/props/FlashLimiter.h"
#include "game/deviants/ghost/mgui.h"
#include "game/run/InteractionZone.h"

void Gui::Start() {
    vk::show(gui, false);
    vk::show(Lgui, false);
    vk::show(Gui1, false);
}

void Gui::OnTriggerEnter2D(vk::Collider2D& other) {
    if (!isPlayer(other)) return;
    // Only the sound is limited to the first entry; the lamp and ghost are switched on every
    // entry.
    if (firtTime) {
        SoundsController::PlayGui1();
        firtTime = false;
    }
    vk::show(L, false);
    vk::show(gui, true);
    vk::show(Lgui, true);
    vk::show(Gui1, true);
}

void Gui1::Start() {
    vk::show(gui, false);
    vk::show(Lgui, false);
}

void Gui1::Update() {
    if (!gui) return;
    // hit is only ever set, never cleared, so the catch still counts after the animator has left
    // this state.
    if (auto* anim = gui->getComponent<vk::Animator>(); anim && anim->isName(mgui::kGameOverState)) hit = true;
}

void Gui1::OnTriggerEnter2D(vk::Collider2D& other) {
    if (!isPlayer(other)) return;
    if (firtTime) {
        SoundsController::PlayGui2();
        firtTime = false;
    }
    showGhost(true);
    if (!hit) startRoutine(blink());
}

void Gui1::showGhost(bool shown) {
    vk::show(L, !shown);
    vk::show(gui, shown);
    vk::show(Lgui, shown);
}

// From the entry on: shown 4 s, then dark 1 s and shown 3 s in turn, until the ghost has caught
// the player; then it stays.
vk::Routine Gui1::blink() {
    for (;;) {
        co_await vk::Wait(kDarkSpell);
        if (FlashLimiter::reduced()) {
            startRoutine(fade(true));
        } else {
            if (lightIntensity_ >= 0) setPresence(1);  // after a fade, if the option was switched off
            showGhost(true);
        }
        co_await vk::Wait(kShownSpell);
        // Checked at the end of the shown spell, while the ghost is visible, so a catch leaves it
        // standing there.
        if (hit) co_return;
        if (FlashLimiter::reduced()) {
            startRoutine(fade(false));
        } else {
            showGhost(false);
        }
    }
}

void Gui1::setPresence(float share) {
    if (gui)
        if (auto* sprite = gui->getComponent<vk::SpriteRenderer>()) {
            // The sprite's own alpha is read once, while still unscaled. With 0.8 stored, a share
            // of 0.5 gives 0.4; reading it again would give 0.2 and the ghost would dim further on
            // each call.
            if (spriteAlpha_ < 0) spriteAlpha_ = sprite->color.a;
            sprite->color.a = spriteAlpha_ * share;
        }
    if (Lgui)
        if (auto* light = Lgui->getComponent<vk::Light2D>()) {
            if (lightIntensity_ < 0) lightIntensity_ = light->intensity;
            light->intensity = lightIntensity_ * share;
        }
}

// Shown at the start of a fade in, hidden at the end of a fade out; the lamp swaps with it.
vk::Routine Gui1::fade(bool in) {
    if (in) {
        // Presence drops to zero before the ghost is shown, otherwise it would appear at its
        // previous strength for a moment.
        setPresence(0);
        showGhost(true);
    }
    for (float t = 0; t < FlashLimiter::kCreatureFade; t += vk::Time::deltaTime()) {
        if (hit) break;
        float k = t / FlashLimiter::kCreatureFade;
        setPresence(in ? k : 1 - k);
        co_await vk::NextFrame();
    }
    // The loop ends before k reaches 1, so the exact end value is set here. A catch during a fade
    // out brings the ghost back to full strength.
    setPresence(in || hit ? 1.0f : 0.0f);
    if (!in && !hit) showGhost(false);
}

namespace {
const bool gui = vk::registerComponent<Gui>("Gui", [](vk::TypeBuilder<Gui>& t) {
    t.field("L", &Gui::L).field("gui", &Gui::gui).field("Lgui", &Gui::Lgui).field("Gui1", &Gui::Gui1);
});
const bool gui1 = vk::registerComponent<Gui1>("Gui1", [](vk::TypeBuilder<Gui1>& t) {
    t.field("L", &Gui1::L).field("gui", &Gui1::gui).field("Lgui", &Gui1::Lgui);
});
}  // namespace
