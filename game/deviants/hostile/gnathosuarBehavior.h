#pragma once
// The gnathosaur: crouched in the corridor until the player comes into its zone, then it looks
// left along the corridor, stalks the player it sees and bites within range. The insecticide
// hurts it; its animations call the lunge, the bite's timing and its sounds back here.
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"
#include "game/deviants/hostile/Bugs.h"

namespace vk {
class Animator;
class AudioSource;
class Collider2D;
class Rigidbody2D;
}  // namespace vk

class gnathosuarBehavior : public Bugs {
public:
    using Clip = vk::AssetRef<vk::AudioClip>;

    vk::Ref<vk::Transform> rayCast;  ///< where the sight ray starts
    vk::LayerMask rayCastMask;
    float rayCastLength = 0;
    float attackDistance = 0;  ///< bites at or below this straight-line distance to the player
    float moveSpeed = 0;
    float attackSpeed = 0;  ///< horizontal speed of the lunge
    float timer = 0;        ///< the bite's cool-down; also its running count-down
    vk::Ref<vk::GameObject> blood;
    /// The jaw's hitbox, switched on by the bite animation only while the jaws snap shut.
    vk::Ref<vk::Collider2D> jaw;
    Clip idle, move1, move2, openMouth, bite1, bite2, hurt, death, death2;

    vk::RaycastHit2D hit;
    vk::Ref<vk::GameObject> target;  ///< the player, once it entered the zone
    float distance = 0;
    float lastHealth = 0;
    bool attackMode = false;  ///< a bite was started and not yet called off
    bool inRange = false;     ///< the player is being watched
    bool cooling = false;
    float intTimer = 0;  ///< the cool-down length to restore
    bool live = true;

    vk::Ref<vk::Animator> anim;
    vk::Ref<vk::Rigidbody2D> rb;
    vk::Ref<vk::AudioSource> audioSrc;

    static constexpr const char* kBiteState = "m-gnathosaur-bite";
    static constexpr const char* kBiteStopState = "m-gnathosaur-bitestop";

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(vk::Collider2D& other) override;
    /// The player came into the watch zone: watch it from now on.
    void notice(vk::GameObject& player);

    // Animation events.
    void TriggerCooling() { cooling = true; }
    void attackMove();
    void MoveStop();
    void SetIdle();
    void BiteStop();
    void Stop();
    void bloodSpit();
    void JawOn() { setJaw(true); }
    void JawOff() { setJaw(false); }
    void IdleSound() { play(idle); }
    void MoveSound() {
        play(move1);
        play(move2);
    }
    void OpenMouthSound() { play(openMouth); }
    void BiteSound1() { play(bite1); }
    void BiteSound2() { play(bite2); }
    void CrashSound();
    void HurtSound() { play(hurt); }
    void DeathSound() {
        play(hurt);
        play(death);
    }
    void DeathSound2() { play(death2); }

private:
    void checkDamage();
    bool targetAlive() const;
    void enemyLogic();
    void walk();
    void startBite();
    void coolDown();
    void stopAttack();
    void setJaw(bool on);
    void play(const Clip& clip);
    void setVelocityX(float vx);
};
