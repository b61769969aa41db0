#pragma once
// What a ray cast found: the collider, where, the surface normal there, and how far along.
#include "engine/core/Object.h"
#include "engine/physics/Collider2D.h"

namespace vk {

struct RaycastHit2D {
    /// The collider hit; reads as missing once it is destroyed, so a hit may be kept.
    Ref<Collider2D> collider;
    Vec2 point{};
    /// Unit normal of the surface at the point; against the ray for a ray that starts inside.
    Vec2 normal{};
    /// From the ray's origin to the point; 0 when the origin lies inside the collider.
    float distance = 0;

    explicit operator bool() const { return static_cast<bool>(collider); }
};

}  // namespace vk
