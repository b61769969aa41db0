/*
 * Turns the Attack input into a timed hitbox. Spray checks the conditions, fires both animations
 * and starts sprayRoutine, which switches the collider on after a delay and leaves offRoutine to
 * switch it off. Creatures that enter in between reach OnTriggerEnter2D and take the damage.
 */
#include "game/player/PlayerAttack.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldCodec.h"
#include "engine/core/Time.h"
#include "engine/physics/PolygonCollider2D.h"
#include "game/audio/SoundsController.h"
#include "game/deviants/hostile/Bugs.h"
#include "game/player/PlayerController.h"
#include "game/run/GlobalVar.h"

void PlayerAttack::Awake() {
    controls = std::make_unique<PlayerInputAction>();
    controls->Gameplay().Attack().started.subscribe([this](const vk::CallbackContext&) { Spray(); });
}

// Uses controls unchecked, so Awake must have made it first.
void PlayerAttack::OnEnable() { controls->Gameplay().Enable(); }
void PlayerAttack::OnDisable() { controls->Gameplay().Disable(); }

void PlayerAttack::Start() {
    if (vk::GameObject* p = vk::GameObject::findWithTag("Player")) anim = p->getComponent<vk::Animator>();
    coll2D = gameObject().getComponent<vk::PolygonCollider2D>();
    cloud = gameObject().getComponent<vk::Animator>();
}

// Runs on below zero, so readiness is tested as "not above 0" and not as equality.
void PlayerAttack::Update() { attackCD -= vk::Time::deltaTime(); }

bool PlayerAttack::playerAlive() const {
    // No player, or one without a PlayerController, counts as not alive, and Spray does nothing.
    const PlayerController* controller = player ? player->getComponent<PlayerController>() : nullptr;
    return controller && controller->live;
}

void PlayerAttack::Spray() {
    if (!GlobalVar::possessInsecticide || !playerAlive() || attackCD > 0) return;
    SoundsController::PlayInsecticide();
    if (anim) anim->setTrigger("Attack");
    if (cloud) cloud->setTrigger("Spray");
    startRoutine(sprayRoutine());
    // Counted from the press, not from the hitbox. time has to stay under kCooldown: with
    // startTime 0.2 and time 0.8, a second spray at 0.7 switches on at 0.9 and the first one's
    // offRoutine ends it at 1.0.
    attackCD = kCooldown;
}

vk::Routine PlayerAttack::sprayRoutine() {
    co_await vk::Wait(startTime);
    if (coll2D) coll2D->setEnabled(true);
    startRoutine(offRoutine());
}

vk::Routine PlayerAttack::offRoutine() {
    co_await vk::Wait(time);
    if (coll2D) coll2D->setEnabled(false);
}

void PlayerAttack::OnTriggerEnter2D(vk::Collider2D& other) {
    // Contacts reported while the hitbox is off do no damage.
    if (!coll2D || !coll2D->enabled() || !other.gameObject().compareTag("bugs")) return;
    if (auto* creature = other.gameObject().getComponent<Bugs>()) creature->TakeDamage(damage);
}

namespace {
const bool registered = vk::registerComponent<PlayerAttack>("PlayerAttack", [](vk::TypeBuilder<PlayerAttack>& t) {
    t.field("player", &PlayerAttack::player).field("damage", &PlayerAttack::damage);
    t.field("time", &PlayerAttack::time).field("startTime", &PlayerAttack::startTime);
    t.field("attackCD", &PlayerAttack::attackCD);
    t.operation("Spray", &PlayerAttack::Spray);
});
}  // namespace
