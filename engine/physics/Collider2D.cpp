/*
 * Links a collider to the running physics system: enabling registers it, disabling removes it, and
 * without a system both do nothing. The system then asks attachedRigidbody which body should carry
 * the shape.
 */
#include "engine/physics/Collider2D.h"

#include <box2d/box2d.h>

#include <typeinfo>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/physics/Rigidbody2D.h"

namespace vk {

Rigidbody2D* Collider2D::attachedRigidbody() const {
    for (const Transform* t = &transform(); t; t = t->parent())
        for (const auto& component : t->gameObject().components()) {
            const Component& c = *component;
            // Exact type, so a subclass does not match. A disabled rigidbody is passed over and
            // the search goes on upwards.
            if (typeid(c) == typeid(Rigidbody2D))
                if (auto* rb = static_cast<Rigidbody2D*>(component.get()); rb->enabled()) return rb;
        }
    return nullptr;
}

bool Collider2D::overlapPoint(Vec2 worldPoint) const {
    PhysicsSystem* physics = PhysicsSystem::current();
    if (!physics || !record_) return false;
    physics->synchronize();
    if (!record_) return false;
    // Fixtures of a body that is not simulated stay in the list, so the body is asked too.
    for (const b2Fixture* f : record_->fixtures)
        if (f->GetBody()->IsEnabled() && f->TestPoint({worldPoint.x, worldPoint.y})) return true;
    return false;
}

void Collider2D::OnEnable() {
    if (PhysicsSystem* physics = PhysicsSystem::current()) physics->add(*this);
}

void Collider2D::OnDisable() {
    if (PhysicsSystem* physics = PhysicsSystem::current()) physics->remove(*this);
}

}  // namespace vk
