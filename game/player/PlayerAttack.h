#pragma once
// The insecticide's spray: on Attack, while the can is carried, a hitbox in front of the player
// switches on for a moment and hurts each creature tagged "bugs" it touches, once per spray.
#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "game/player/PlayerInputAction.h"

namespace vk {
class Animator;
class PolygonCollider2D;
}  // namespace vk

class PlayerAttack : public vk::Behaviour {
public:
    vk::Ref<vk::GameObject> player;
    int damage = 0;               ///< health taken from a creature per hit
    vk::Ref<vk::Animator> anim;   ///< the player's, for its "Attack" trigger
    vk::Ref<vk::PolygonCollider2D> coll2D;  ///< the spray's reach; on only during a spray
    float time = 0;               ///< seconds the hitbox stays on
    float startTime = 0;          ///< seconds from the press to the hitbox switching on
    float attackCD = 0;           ///< seconds left before the next spray
    std::unique_ptr<PlayerInputAction> controls;
    /// The spray cloud's animator on this object, if it has one: it plays "Spray" with each spray.
    vk::Ref<vk::Animator> cloud;

    static constexpr float kCooldown = 0.7f;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(vk::Collider2D& other) override;
    /// Sprays if it can: the Attack action, and the on-screen attack button.
    void Spray();

private:
    bool playerAlive() const;
    vk::Routine sprayRoutine();
    vk::Routine offRoutine();
};
