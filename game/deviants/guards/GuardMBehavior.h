#pragma once
// The monster guard, id 16: a guard with a mouth torn wide. When the player comes into his zone
// he lowers the paper, looks up and runs at the player along the corridor; his animator drives
// the course, this behaviour only moves him and answers the animations' events. Once woken he
// also keeps the men's toilet shut.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace vk {
class Animator;
class BoxCollider2D;
class Rigidbody2D;
}  // namespace vk

class GuardMBehavior : public vk::Behaviour {
public:
    static constexpr const char* kChaseState = "m-guard-chase";
    static constexpr const char* kGameoverState = "m-guard-gameover";
    static constexpr float kSlide = 0.9f;  ///< share of his speed kept each frame after the catch

    float moveSpeed = 0;            ///< chase speed, units a second
    float wallX = 0;                ///< world x where the corridor's end stops his run
    int runningOrder = 0;           ///< sorting order once he is up: in front of the booth and the player
    vk::Ref<vk::GameObject> blood;  ///< the spatter left where he bites
    vk::Ref<vk::Rigidbody2D> rb;
    vk::Ref<vk::Animator> anim;
    vk::Ref<vk::BoxCollider2D> box;

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(vk::Collider2D& other) override;

    // Animation events.
    void Stop();
    void bloodSpit();
    /// Arms the catch hitbox: he only catches once he is up and running, so that a player who
    /// comes past the booth from the toilets isn't caught by a guard still reading.
    void CatchOn();

private:
    bool atWall_ = false;
    float chaseVelocityX() const;
    void stopAtWall();
    void armCatch(bool armed);
};
