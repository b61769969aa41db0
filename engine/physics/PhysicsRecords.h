#pragma once
// What the physics system keeps for each registered body and collider. Internal to
// engine/physics: Box2D types are only named here, never included.
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/Rigidbody2D.h"

class b2Body;
class b2Fixture;

namespace vk {

/// A pose in the plane: world position and rotation about z in degrees.
struct Pose2D {
    Vec2 position{};
    float angle = 0;
    bool operator==(const Pose2D&) const = default;
};

/// The settings of a rigidbody as they were last given to Box2D, to notice script changes.
struct BodySettings {
    RigidbodyType2D type = RigidbodyType2D::Dynamic;
    float gravityScale = 1;
    float mass = 1;
    bool fixedRotation = false;
    bool simulated = true;
    bool operator==(const BodySettings&) const = default;
};

struct BodyRecord {
    Rigidbody2D* owner = nullptr;
    b2Body* body = nullptr;  ///< made at the first synchronisation after registering
    Pose2D synced;           ///< the transform's pose when Box2D last matched it
    std::vector<float> chain;  ///< the transform chain that pose was taken from (see ColliderRecord)
    BodySettings applied;
    Pose2D stepStart;        ///< Box2D's pose before the step, to tell whether it moved
    bool massDirty = true;   ///< colliders or settings changed: the mass override is due
};

struct ColliderRecord {
    Collider2D* owner = nullptr;
    /// Unique per registration, rising: a pair of ids names one overlap, so a collider that is
    /// switched off and on again between two steps leaves and enters again.
    std::uint64_t id = 0;
    BodyRecord* host = nullptr;  ///< the rigidbody it belongs to; null: it has a static body of its own
    b2Body* ownBody = nullptr;   ///< that static body
    Pose2D ownSynced;            ///< the object's pose when the static body last matched it
    std::vector<b2Fixture*> fixtures;
    ConvexPieces built;          ///< the pieces the fixtures were made from, in the body's frame
    /// What those pieces were made from: the object's transform chain (each level's position,
    /// angles and scale, the object's own first), its shape in its own space, and the body's
    /// pose. While all three stay the same the pieces are too, and nothing is mapped again.
    std::vector<float> chain;
    ConvexPieces local;
    Pose2D frame;
    bool hasFixtures = false;    ///< false also for a shape that could not be built
    int layer = 0;
    bool trigger = false;
    float friction = 0, density = 0;
    bool problemReported = false;  ///< a shape problem is printed once per registration
};

/// The collider record a Box2D fixture was made for.
ColliderRecord* recordOf(const b2Fixture& fixture);

}  // namespace vk
