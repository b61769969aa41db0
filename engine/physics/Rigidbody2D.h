#pragma once
// A body that the physics world moves (dynamic), that scripts and velocity move (kinematic), or
// that stays put (static). Colliders on its object and on its children belong to it.
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace vk {

/// Scene files write "Dynamic", "Kinematic" or "Static".
enum class RigidbodyType2D { Dynamic, Kinematic, Static };

struct BodyRecord;

class Rigidbody2D final : public Behaviour {
public:
    RigidbodyType2D bodyType = RigidbodyType2D::Dynamic;
    float gravityScale = 1;
    /// The body's mass in kilograms, whatever the size of its colliders (dynamic bodies only).
    float mass = 1;
    /// No rotation from contacts; a walking character stays upright.
    bool fixedRotation = false;
    /// false takes the body and its colliders out of the world without removing them.
    bool simulated = true;

    /// Linear velocity in world units (metres) per second.
    Vec2 velocity() const;
    void setVelocity(Vec2 v);

    /// The body's position in the physics world (the transform's, once synchronised).
    Vec2 position() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class PhysicsSystem;
    Vec2 velocity_{};             ///< kept while no Box2D body exists yet
    BodyRecord* record_ = nullptr;  ///< owned by the physics system while registered
};

}  // namespace vk
