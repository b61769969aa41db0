#include "game/deviants/ghost/Gui.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldCodec.h"
#include "engine/physics/Collider2D.h"
#include "game/audio/SoundsController.h"
#include "game/deviants/ghost/mgui.h"
#include "game/run/InteractionZone.h"

void Gui::Start() {
    vk::show(gui, false);
    vk::show(Lgui, false);
    vk::show(Gui1, false);
}

void Gui::OnTriggerEnter2D(vk::Collider2D& other) {
    if (!isPlayer(other)) return;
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
        showGhost(true);
        co_await vk::Wait(kShownSpell);
        if (hit) co_return;
        showGhost(false);
    }
}

namespace {
const bool gui = vk::registerComponent<Gui>("Gui", [](vk::TypeBuilder<Gui>& t) {
    t.field("L", &Gui::L).field("gui", &Gui::gui).field("Lgui", &Gui::Lgui).field("Gui1", &Gui::Gui1);
});
const bool gui1 = vk::registerComponent<Gui1>("Gui1", [](vk::TypeBuilder<Gui1>& t) {
    t.field("L", &Gui1::L).field("gui", &Gui1::gui).field("Lgui", &Gui1::Lgui);
});
}  // namespace
