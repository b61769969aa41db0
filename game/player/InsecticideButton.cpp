/*
 * Splits the hint in two: blink only flips the appear flag over time, and Update copies that flag
 * to the sprites each frame and keeps the hint on the player. The sprites are collected once, in
 * Start.
 */
#include "game/player/InsecticideButton.h"

#include "engine/assets/FieldCodec.h"
#include "engine/render/SpriteRenderer.h"
#include "game/run/GlobalVar.h"

void InsecticideButton::Start() {
    if (GlobalVar::possessInsecticide) first = false;
    for (vk::SpriteRenderer* r : gameObject().getComponentsInChildren<vk::SpriteRenderer>()) sprites.emplace_back(r);
}

void InsecticideButton::Update() {
    if (player) transform().setPosition(player->transform().position());
    // The player turns by a half turn about y; the hint stays readable whichever way it faces.
    transform().setEulerAngles({0, 0, 0});
    for (const auto& s : sprites)
        if (s) s->setEnabled(appear);
    // Clearing first along with the start keeps later frames from starting a second blink over
    // this one.
    if (first && GlobalVar::possessInsecticide) {
        startRoutine(blink());
        first = false;
    }
}

vk::Routine InsecticideButton::blink() {
    co_await vk::NextFrame();
    // Five steps of 0.3 seconds, shown three times with two gaps: 1.5 seconds before the flag
    // drops.
    for (bool on : {true, false, true, false, true}) {
        appear = on;
        co_await vk::Wait(kBlinkStep);
    }
    appear = false;
}

namespace {
const bool registered = vk::registerComponent<InsecticideButton>("InsecticideButton", [](vk::TypeBuilder<InsecticideButton>& t) {
    t.field("player", &InsecticideButton::player);
});
}  // namespace
