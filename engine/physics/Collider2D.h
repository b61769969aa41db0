#pragma once
// The base of the 2D colliders: a shape on an object, solid or a trigger zone, that belongs to
// the nearest Rigidbody2D on its object or above it, or stands alone as a static collider.
#include <string>
#include <vector>

#include "engine/assets/Registry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace vk {

class Rigidbody2D;
struct ColliderRecord;

/// Convex polygons, counter-clockwise, in the collider object's local space.
using ConvexPieces = std::vector<std::vector<Vec2>>;

class Collider2D : public Behaviour {
public:
    /// A trigger reports enter and leave instead of pushing back.
    bool isTrigger = false;
    /// Moves the shape in the object's local space (so it scales and mirrors with the object).
    Vec2 offset{};
    float friction = 0.4f;
    /// Mass per square metre; only the share between a body's colliders matters (see mass).
    float density = 1;

    /// The rigidbody this collider belongs to, or nullptr for a static collider of its own.
    Rigidbody2D* attachedRigidbody() const;
    /// Whether the world point lies inside the collider as the physics world has it.
    bool overlapPoint(Vec2 worldPoint) const;

    /// The shape as convex pieces in local space, offset applied; false with `error` for a shape
    /// the physics world cannot hold.
    virtual bool localShape(ConvexPieces& pieces, std::string& error) const = 0;

    void OnEnable() override;
    void OnDisable() override;

protected:
    Collider2D() = default;

private:
    friend class PhysicsSystem;
    ColliderRecord* record_ = nullptr;  ///< owned by the physics system while registered
};

/// Registers the fields every collider shares; call from a collider's own registration.
template <class T>
void describeColliderFields(TypeBuilder<T>& t) {
    t.field("isTrigger", &T::isTrigger).field("offset", &T::offset);
    t.field("friction", &T::friction).field("density", &T::density);
}

}  // namespace vk
