#include "game/run/InteractionZone.h"

#include "engine/physics/Collider2D.h"
#include "game/player/PlayerController.h"
#include "game/run/GlobalVar.h"

bool isPlayer(const vk::Collider2D& other) { return other.gameObject().compareTag("Player"); }

void InteractionZone::hidePrompt() {
    if (E) E->setActive(false);
}

void InteractionZone::Start() { hidePrompt(); }

void InteractionZone::OnTriggerEnter2D(vk::Collider2D& other) {
    if (isPlayer(other)) isPlayerEnter = true;
}

void InteractionZone::OnTriggerExit2D(vk::Collider2D& other) {
    if (!isPlayer(other)) return;
    isPlayerEnter = false;
    hidePrompt();
    PlayerController::showInteractButton(false);
}

// A dead player interacts with nothing: the death delay and the restart menu hide the prompt,
// and a press in them acts on no zone.
static bool playerAlive() { return PlayerController::instance && PlayerController::instance->live; }

void InteractionZone::Update() {
    if (!isPlayerEnter || !GlobalVar::E) return;
    if (!playerAlive()) {
        hidePrompt();
        PlayerController::showInteractButton(false);
        return;
    }
    if (E) E->setActive(true);
    PlayerController::showInteractButton(true);
    if (PlayerController::interacting) Interact();
}
