/*
 * Gives a body's velocity and position whether or not a Box2D body exists. While one exists, both
 * are read from it; otherwise velocity comes from the stored value and position from the
 * transform. Enabling and disabling register and unregister the component with the running physics
 * system, if there is one.
 */
#include "engine/physics/Rigidbody2D.h"

#include <box2d/box2d.h>

#include "engine/assets/FieldCodec.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/PhysicsSystem.h"

namespace vk {

Vec2 Rigidbody2D::velocity() const {
    if (record_ && record_->body) {
        b2Vec2 v = record_->body->GetLinearVelocity();
        return {v.x, v.y};
    }
    // After setVelocity({3, 0}) a static body still reads zero here, but the 3 stays stored and
    // shows if bodyType turns Dynamic before a Box2D body exists.
    return bodyType == RigidbodyType2D::Static ? Vec2{} : velocity_;
}

void Rigidbody2D::setVelocity(Vec2 v) {
    velocity_ = v;
    if (record_ && record_->body) record_->body->SetLinearVelocity({v.x, v.y});
}

Vec2 Rigidbody2D::position() const {
    if (record_ && record_->body) {
        b2Vec2 p = record_->body->GetPosition();
        return {p.x, p.y};
    }
    return transform().position().xy();
}

void Rigidbody2D::OnEnable() {
    if (PhysicsSystem* physics = PhysicsSystem::current()) physics->add(*this);
}

void Rigidbody2D::OnDisable() {
    if (PhysicsSystem* physics = PhysicsSystem::current()) physics->remove(*this);
}

template <>
struct FieldCodec<RigidbodyType2D> {
    static void read(const nlohmann::json& j, RigidbodyType2D& out, FieldReader& r) {
        // A value that is not a string becomes an empty name, which matches no type and so fails
        // like a misspelt one.
        std::string name = j.is_string() ? j.get<std::string>() : std::string();
        if (name == "Dynamic") out = RigidbodyType2D::Dynamic;
        else if (name == "Kinematic") out = RigidbodyType2D::Kinematic;
        else if (name == "Static") out = RigidbodyType2D::Static;
        else r.fail("\"Dynamic\", \"Kinematic\" or \"Static\"", j);
    }
};

namespace {
const bool registered = registerComponent<Rigidbody2D>("Rigidbody2D", [](TypeBuilder<Rigidbody2D>& t) {
    t.field("bodyType", &Rigidbody2D::bodyType).field("gravityScale", &Rigidbody2D::gravityScale);
    t.field("mass", &Rigidbody2D::mass).field("simulated", &Rigidbody2D::simulated);
    // Both names for the same switch: scenes written either way read the same.
    t.field("fixedRotation", &Rigidbody2D::fixedRotation).field("freezeRotation", &Rigidbody2D::fixedRotation);
});
}  // namespace

}  // namespace vk
