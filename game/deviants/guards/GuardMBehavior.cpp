#include "game/deviants/guards/GuardMBehavior.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldCodec.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/deviants/guards/GuardMHit.h"
#include "game/deviants/hostile/Chase.h"
#include "game/doors/Wcm.h"
#include "game/player/PlayerController.h"
#include "game/run/InteractionZone.h"

void GuardMBehavior::Start() {
    anim = gameObject().getComponent<vk::Animator>();
    box = gameObject().getComponent<vk::BoxCollider2D>();
    rb = gameObject().getComponent<vk::Rigidbody2D>();
}

void GuardMBehavior::Update() {
    if (!anim || !rb) return;
    vk::Vec2 v = rb->velocity();
    if (anim->isName(kChaseState))
        rb->setVelocity({chaseVelocityX(), v.y});
    else if (anim->isName(kGameoverState))
        rb->setVelocity({v.x * kSlide, v.y});
}

// Full speed towards -x, by the shared chase rule aimed at the player along his own floor line:
// the same -moveSpeed while the player is ahead, and never a step past where the player stands.
float GuardMBehavior::chaseVelocityX() const {
    const float dt = vk::Time::deltaTime();
    PlayerController* player = PlayerController::instance.get();
    if (!player || dt <= 0) return -moveSpeed;
    vk::Vec3 at = transform().position();
    vk::Vec3 aim{player->transform().position().x, at.y, 0};
    if (aim.x > at.x) return -moveSpeed;  // he only ever runs down the corridor towards -x
    return (chase::step(at, aim, moveSpeed * dt).x - at.x) / dt;
}

void GuardMBehavior::OnTriggerEnter2D(vk::Collider2D& other) {
    if (!isPlayer(other)) return;
    if (anim) anim->setTrigger("Enter");
    Wcm::disable = true;
}

void GuardMBehavior::Stop() {
    if (anim) anim->speed = 0;
}

void GuardMBehavior::bloodSpit() {
    if (!blood) return;
    blood->setActive(true);
    vk::Vec3 at = transform().position();
    blood->transform().setPosition({at.x - 1.5f, at.y, 0});
}

void GuardMBehavior::CatchOn() {
    if (auto* hit = gameObject().getComponentInChildren<GuardMHit>(true))
        if (auto* hitbox = hit->gameObject().getComponent<vk::BoxCollider2D>()) hitbox->setEnabled(true);
}

namespace {
const bool registered = vk::registerComponent<GuardMBehavior>("GuardMBehavior", [](vk::TypeBuilder<GuardMBehavior>& t) {
    t.field("moveSpeed", &GuardMBehavior::moveSpeed).field("blood", &GuardMBehavior::blood);
    t.operation("Stop", &GuardMBehavior::Stop).operation("bloodSpit", &GuardMBehavior::bloodSpit);
    t.operation("CatchOn", &GuardMBehavior::CatchOn);
});
}  // namespace
