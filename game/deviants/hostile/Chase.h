#pragma once
// The chase rule the hunting creatures share: each frame, straight towards a point by at most
// speed x frame time, never past it, on the z = 0 plane.
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace chase {

/// Where a step of at most `maxStep` from `from` towards `to` ends, measured in x and y, z = 0.
inline vk::Vec3 step(vk::Vec3 from, vk::Vec3 to, float maxStep) {
    return vk::Vec3::moveTowards({from.x, from.y, 0}, {to.x, to.y, 0}, maxStep);
}

/// Moves `mover` one frame's step towards `target` at `speed` units a second.
inline void towards(vk::Transform& mover, vk::Vec3 target, float speed) {
    mover.setPosition(step(mover.position(), target, speed * vk::Time::deltaTime()));
}

}  // namespace chase
