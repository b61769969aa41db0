#include "game/deviants/guards/GuardMBehavior.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldCodec.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/deviants/guards/GuardMHit.h"
#include "game/deviants/guards/GuardMSound.h"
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
    if (atWall_) return;
    if (anim->isName(kChaseState)) {
        if (transform().position().x <= wallX)
            stopAtWall();
        else
            rb->setVelocity({chaseVelocityX(), v.y});
    }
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

// A guard who missed runs into the end of the corridor: he stops there, stands still, catches no
// more (the up stairs beside him stay the way out), and his running loop fades out.
void GuardMBehavior::stopAtWall() {
    atWall_ = true;
    armCatch(false);
    rb->setVelocity({0, rb->velocity().y});
    vk::Vec3 at = transform().position();
    transform().setPosition({wallX, at.y, at.z});
    anim->speed = 0;
    if (auto* voice = gameObject().getComponent<GuardMSound>()) voice->fadeOut();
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

// Up and running he leaves the booth: drawn in front of its counter and of the player, so the
// chase and the catch are in view.
void GuardMBehavior::CatchOn() {
    if (auto* picture = gameObject().getComponent<vk::SpriteRenderer>()) picture->sortingOrder = runningOrder;
    if (!atWall_) armCatch(true);
}

void GuardMBehavior::armCatch(bool armed) {
    if (auto* hit = gameObject().getComponentInChildren<GuardMHit>(true))
        if (auto* hitbox = hit->gameObject().getComponent<vk::BoxCollider2D>()) hitbox->setEnabled(armed);
}

namespace {
const bool registered = vk::registerComponent<GuardMBehavior>("GuardMBehavior", [](vk::TypeBuilder<GuardMBehavior>& t) {
    t.field("moveSpeed", &GuardMBehavior::moveSpeed).field("blood", &GuardMBehavior::blood);
    t.field("wallX", &GuardMBehavior::wallX).field("runningOrder", &GuardMBehavior::runningOrder);
    t.operation("Stop", &GuardMBehavior::Stop).operation("bloodSpit", &GuardMBehavior::bloodSpit);
    t.operation("CatchOn", &GuardMBehavior::CatchOn);
});
}  // namespace
