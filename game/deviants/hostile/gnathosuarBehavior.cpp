/*
 * Runs the creature frame by frame: Update first settles damage, then needs a living target, then
 * casts a ray to the left to see whether the watch goes on. While the ray hits, enemyLogic either
 * walks towards the player or bites. A bite is shared with the animation: startBite raises "Bite",
 * the animation calls TriggerCooling, and coolDown counts down before the next bite. The flags
 * inRange, cooling and live carry this state from one frame to the next.
 */
#include "game/deviants/hostile/gnathosuarBehavior.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldCodec.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/LayerMaskCodec.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "game/audio/SoundsController.h"
#include "game/deviants/hostile/Chase.h"
#include "game/player/PlayerController.h"
#include "game/run/InteractionZone.h"

void gnathosuarBehavior::Awake() {
    // timer is counted down later, so its configured length is saved here before any Update can
    // change it.
    intTimer = timer;
    anim = gameObject().getComponent<vk::Animator>();
}

void gnathosuarBehavior::Start() {
    lastHealth = static_cast<float>(health);
    // gnathosuarBite raises this bool when the jaws catch the player.
    if (anim) anim->setBool("Hit", false);
    rb = gameObject().getComponent<vk::Rigidbody2D>();
    audioSrc = gameObject().getComponent<vk::AudioSource>();
    live = true;
}

void gnathosuarBehavior::OnTriggerEnter2D(vk::Collider2D& other) {
    if (isPlayer(other)) notice(other.gameObject());
}

void gnathosuarBehavior::notice(vk::GameObject& player) {
    target = &player;
    // Only opens the watch: the next Update casts the ray, and a miss closes it again.
    inRange = true;
}

void gnathosuarBehavior::Update() {
    // Must come before the live test below, since this call is what clears live when the health
    // runs out.
    checkDamage();
    if (!live || !targetAlive()) return;
    if (inRange && rayCast) {
        vk::Vec3 from = rayCast->position();
        // Sight reaches only to the left, and any collider in rayCastMask counts as a hit; the
        // result is not compared with the target.
        hit = vk::Physics2D::raycast(from.xy(), {-1, 0}, rayCastLength, rayCastMask);
    }
    if (hit)
        enemyLogic();
    else
        inRange = false;
    if (!inRange) {
        if (anim) anim->setBool("Move", false);
        stopAttack();
    }
}

// Runs before anything else, and on after death: the "Death" trigger is set again every frame.
void gnathosuarBehavior::checkDamage() {
    // Damage is noticed by looking at health each frame, because TakeDamage only subtracts. A drop
    // from 3 to 0 goes straight to death without "Hurt".
    if (health <= 0) {
        if (anim) anim->setTrigger("Death");
        // Tested before live is cleared, so the colliders are switched off once and not on every
        // frame after death.
        if (live) layDown();
        live = false;
    } else if (lastHealth > static_cast<float>(health)) {
        if (anim) anim->setTrigger("Hurt");
        // Remembering the new value gives one "Hurt" per drop: from 3 to 2 fires it, and the next
        // frame compares 2 with 2.
        lastHealth = static_cast<float>(health);
    }
}

bool gnathosuarBehavior::targetAlive() const {
    // Before the first notice there is no target, so Update does nothing beyond the damage check.
    // A target without a PlayerController counts as not alive.
    if (!target) return false;
    const auto* player = target->getComponent<PlayerController>();
    return player && player->live;
}

void gnathosuarBehavior::enemyLogic() {
    vk::Vec2 gap = transform().position().xy() - target->transform().position().xy();
    // Height counts too: a gap of 3 across and 4 up is a distance of 5. With attackDistance 5 that
    // is already close enough to bite.
    distance = gap.length();
    if (attackDistance < distance) {
        walk();
        // Stepping out of reach also drops a running cool-down, so a bite can start as soon as the
        // player is close again.
        stopAttack();
    } else if (!cooling) {
        // Called every frame until the animation calls TriggerCooling, so the timer stays full up
        // to that moment.
        startBite();
    }
    if (cooling) {
        coolDown();
        // Lowered on every frame of the cool-down, so the animator is not asked for another bite
        // meanwhile.
        if (anim) anim->setBool("Bite", false);
    }
}

void gnathosuarBehavior::walk() {
    if (anim) anim->setBool("Move", true);
    // "Move" is already raised, but the body stays in place until both bite states are over;
    // otherwise it would slide along while biting.
    if (anim && (anim->isName(kBiteState) || anim->isName(kBiteStopState))) return;
    chase::towards(transform(), target->transform().position(), moveSpeed);
}

void gnathosuarBehavior::startBite() {
    timer = intTimer;
    attackMode = true;
    if (!anim) return;
    anim->setBool("Move", false);
    anim->setBool("Bite", true);
}

void gnathosuarBehavior::coolDown() {
    // With a timer of 2 and frames of 0.5 seconds, the fourth frame reaches 0 and ends the
    // cool-down; a new bite can start on the frame after.
    timer -= vk::Time::deltaTime();
    if (timer <= 0 && cooling && attackMode) {
        cooling = false;
        timer = intTimer;
    }
}

void gnathosuarBehavior::stopAttack() {
    cooling = false;
    attackMode = false;
    if (anim) anim->setBool("Bite", false);
}

void gnathosuarBehavior::setVelocityX(float vx) {
    // The vertical speed is kept, so a lunge does not disturb a fall.
    if (rb) rb->setVelocity({vx, rb->velocity().y});
}

// Lunges left, the way the ray looks. The speed is set once, and MoveStop is the call that takes
// it back to 0.
void gnathosuarBehavior::attackMove() { setVelocityX(-attackSpeed); }
void gnathosuarBehavior::MoveStop() { setVelocityX(0); }
void gnathosuarBehavior::SetIdle() {
    if (anim) anim->setTrigger("Idle");
}
void gnathosuarBehavior::BiteStop() {
    if (anim) anim->setBool("Bite", false);
}
void gnathosuarBehavior::Stop() {
    // Freezes the animation at its current pose; nothing in this class sets the speed back.
    if (anim) anim->speed = 0;
}

void gnathosuarBehavior::bloodSpit() {
    if (!blood) return;
    blood->setActive(true);
    vk::Vec3 at = transform().position();
    // Placed one unit left of the creature and one above: from (10, 2) the blood appears at (9,
    // 3).
    blood->transform().setPosition({at.x - 1, at.y + 1, 0});
}

void gnathosuarBehavior::setJaw(bool on) {
    if (jaw) jaw->setEnabled(on);
}

void gnathosuarBehavior::CrashSound() { SoundsController::PlayCrash(); }

void gnathosuarBehavior::play(const Clip& clip) {
    if (audioSrc) audioSrc->PlayOneShot(clip);
}

namespace {
const bool registered = vk::registerComponent<gnathosuarBehavior>("gnathosuarBehavior", [](vk::TypeBuilder<gnathosuarBehavior>& t) {
    // Adds the health field, which belongs to the base class Bugs.
    describeBugs(t);
    t.field("rayCast", &gnathosuarBehavior::rayCast).field("rayCastMask", &gnathosuarBehavior::rayCastMask);
    t.field("rayCastLength", &gnathosuarBehavior::rayCastLength);
    t.field("attackDistance", &gnathosuarBehavior::attackDistance).field("moveSpeed", &gnathosuarBehavior::moveSpeed);
    t.field("attackSpeed", &gnathosuarBehavior::attackSpeed).field("timer", &gnathosuarBehavior::timer);
    t.field("blood", &gnathosuarBehavior::blood).field("jaw", &gnathosuarBehavior::jaw);
    t.field("idle", &gnathosuarBehavior::idle).field("move1", &gnathosuarBehavior::move1);
    t.field("move2", &gnathosuarBehavior::move2).field("openMouth", &gnathosuarBehavior::openMouth);
    t.field("bite1", &gnathosuarBehavior::bite1).field("bite2", &gnathosuarBehavior::bite2);
    t.field("hurt", &gnathosuarBehavior::hurt).field("death", &gnathosuarBehavior::death);
    t.field("death2", &gnathosuarBehavior::death2);
    t.operation("TriggerCooling", &gnathosuarBehavior::TriggerCooling);
    t.operation("attackMove", &gnathosuarBehavior::attackMove).operation("MoveStop", &gnathosuarBehavior::MoveStop);
    t.operation("SetIdle", &gnathosuarBehavior::SetIdle).operation("BiteStop", &gnathosuarBehavior::BiteStop);
    t.operation("Stop", &gnathosuarBehavior::Stop).operation("bloodSpit", &gnathosuarBehavior::bloodSpit);
    t.operation("JawOn", &gnathosuarBehavior::JawOn).operation("JawOff", &gnathosuarBehavior::JawOff);
    t.operation("IdleSound", &gnathosuarBehavior::IdleSound).operation("MoveSound", &gnathosuarBehavior::MoveSound);
    t.operation("OpenMouthSound", &gnathosuarBehavior::OpenMouthSound);
    t.operation("BiteSound1", &gnathosuarBehavior::BiteSound1).operation("BiteSound2", &gnathosuarBehavior::BiteSound2);
    t.operation("CrashSound", &gnathosuarBehavior::CrashSound).operation("HurtSound", &gnathosuarBehavior::HurtSound);
    t.operation("DeathSound", &gnathosuarBehavior::DeathSound).operation("DeathSound2", &gnathosuarBehavior::DeathSound2);
});
}  // namespace
