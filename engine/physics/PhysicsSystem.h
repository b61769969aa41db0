#pragma once
// The 2D physics world (Box2D): steps at the fixed step, keeps bodies and colliders in step
// with their transforms, and delivers trigger enter and leave after each step.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Subsystem.h"

class b2ContactFilter;
class b2World;

namespace vk {

class Collider2D;
class Rigidbody2D;
struct BodyRecord;
struct ColliderRecord;
class TriggerTracker;

class PhysicsSystem final : public Subsystem {
public:
    /// Box2D's iterations per step; its own recommendation for games.
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    PhysicsSystem();
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    /// The running engine's physics system, or nullptr when it runs without one.
    static PhysicsSystem* current();

    /// World units (metres) per second squared; (0, -9.81) unless set.
    Vec2 gravity() const;
    void setGravity(Vec2 g);

    /// Step 3: transforms into Box2D, one fixed step, positions back, then trigger events.
    void physicsStep() override;

    /// Brings Box2D up to date with the scene: new bodies and colliders, objects moved by
    /// script, changed shapes, layers and settings. Queries call it first.
    void synchronize();

    // Registration, called by the components as they are enabled and disabled.
    void add(Rigidbody2D& body);
    void remove(Rigidbody2D& body);
    void add(Collider2D& collider);
    void remove(Collider2D& collider);

    /// The Box2D world, for the queries of this layer (Box2D stays out of every header).
    b2World& box2d() { return *world_; }
    /// Registered colliders in registration order.
    const std::vector<std::unique_ptr<ColliderRecord>>& colliders() const { return colliders_; }

private:
    /// The record of the rigidbody that carries `collider` now, or nullptr if it stands alone.
    static BodyRecord* hostOf(const Collider2D& collider);
    void syncBody(BodyRecord& record);
    void syncCollider(ColliderRecord& record);
    void destroyFixtures(ColliderRecord& record);
    void applyMass(BodyRecord& record);
    void writeBack();
    void adoptEnabledComponents();

    std::unique_ptr<b2World> world_;
    std::unique_ptr<b2ContactFilter> filter_;  ///< layers decide solid contacts, see Physics2D
    std::unique_ptr<TriggerTracker> triggers_;
    std::vector<std::unique_ptr<BodyRecord>> bodies_;
    std::vector<std::unique_ptr<ColliderRecord>> colliders_;
    std::uint64_t nextColliderId_ = 1;
    unsigned appliedMatrixVersion_ = 0;
};

}  // namespace vk
