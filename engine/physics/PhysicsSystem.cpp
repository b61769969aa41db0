/*
 * Keeps a Box2D world in step with the scene's rigidbodies and colliders. Registering a component
 * only makes a record; synchronize later creates or updates the Box2D side from the transforms and
 * fields. A physics step synchronizes, runs Box2D, writes moved bodies back to their transforms
 * and then updates the triggers. Records, components and Box2D objects point at one another, so
 * these links must be cleared together on removal. Much of the code avoids rebuilding fixtures,
 * because that drops their contacts.
 */
#include "engine/physics/PhysicsSystem.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/physics/ConvexDecomposition.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/TriggerTracker.h"

namespace vk {
namespace {

constexpr float kRadiansPerDegree = std::numbers::pi_v<float> / 180.0f;

b2Vec2 toB2(Vec2 v) { return {v.x, v.y}; }
Vec2 fromB2(const b2Vec2& v) { return {v.x, v.y}; }

b2BodyType toB2(RigidbodyType2D type) {
    switch (type) {
        case RigidbodyType2D::Kinematic: return b2_kinematicBody;
        case RigidbodyType2D::Static: return b2_staticBody;
        case RigidbodyType2D::Dynamic: break;
    }
    return b2_dynamicBody;
}

Pose2D poseOf(const Transform& t) {
    Vec3 p = t.position();
    return {{p.x, p.y}, t.eulerAngles().z};
}

// Box2D's angle counts whole turns, so it may lie far outside 0 to 360 degrees.
Pose2D poseOf(const b2Body& body) { return {fromB2(body.GetPosition()), body.GetAngle() / kRadiansPerDegree}; }

BodySettings settingsOf(const Rigidbody2D& rb) {
    return {rb.bodyType, rb.gravityScale, rb.mass, rb.fixedRotation, rb.simulated};
}

/// Maps the collider's local pieces through its object's full transform (position, rotation,
/// scale, mirroring) into the frame of the body that carries it.
ConvexPieces piecesInFrame(const Collider2D& c, const ConvexPieces& local, Pose2D frame) {
    Transform::Axes axes = c.transform().worldAxes();
    Vec3 o = axes.origin, ex = axes.x, ey = axes.y;
    // Undoes the body's rotation. For a body at (10, 0) turned by 90 degrees, the world corner
    // (10, 2) is first (0, 2) from the body and then (2, 0) in its frame.
    float a = -frame.angle * kRadiansPerDegree, cs = std::cos(a), sn = std::sin(a);
    ConvexPieces out;
    out.reserve(local.size());
    for (const auto& piece : local) {
        auto& mapped = out.emplace_back();
        mapped.reserve(piece.size());
        for (Vec2 p : piece) {
            float wx = o.x + ex.x * p.x + ey.x * p.y - frame.position.x;
            float wy = o.y + ex.y * p.x + ey.y * p.y - frame.position.y;
            // A mirrored object reverses the corner order here. That does no harm: fitsBox2D takes
            // the area without its sign, and Box2D's Set builds the hull in its own order.
            mapped.push_back({cs * wx - sn * wy, sn * wx + cs * wy});
        }
    }
    return out;
}

/// Writes the transform chain of `t` into `chain`; true when it differs from what was there.
bool chainChanged(const Transform& t, std::vector<float>& chain) {
    std::size_t at = 0;
    bool changed = false;
    // Nine floats per level, so an object with one parent fills 18. The walk goes on after the
    // first difference, because the whole chain must be stored for the next comparison. A changed
    // number of levels counts as a change as well.
    for (const Transform* level = &t; level; level = level->parent())
        for (const Vec3* v : {&level->localPosition, &level->localEulerAngles, &level->localScale})
            for (float f : {v->x, v->y, v->z}) {
                if (at == chain.size()) chain.push_back(f), changed = true;
                else if (chain[at] != f) chain[at] = f, changed = true;
                ++at;
            }
    if (at != chain.size()) chain.resize(at), changed = true;
    return changed;
}

/// Box2D welds corners closer than half its linear slop and refuses pieces without area.
bool fitsBox2D(const std::vector<Vec2>& piece) {
    // The upper limit also protects the fixed corner array in syncCollider.
    if (piece.size() < 3 || piece.size() > static_cast<std::size_t>(b2_maxPolygonVertices)) return false;
    constexpr float kWeld = 0.5f * b2_linearSlop;
    int distinct = 0;
    for (std::size_t i = 0; i < piece.size(); ++i) {
        bool welded = false;
        // A corner counts as distinct only if no earlier corner lies within the weld distance.
        for (std::size_t j = 0; j < i && !welded; ++j) welded = (piece[i] - piece[j]).length() < kWeld;
        distinct += !welded;
    }
    return distinct >= 3 && std::abs(doubleSignedArea(piece)) * 0.5 > b2_linearSlop * b2_linearSlop;
}

/// How far a rebuilt shape may differ from the built one and still count as the same: the
/// transform chain rounds differently as a body moves, and a needless rebuild drops contacts.
float shapeTolerance(Pose2D frame) {
    // Floats get coarser away from the origin: a frame at (300, 100) allows 0.0001 * (1 + 4) =
    // 0.0005.
    return 1e-4f * (1.0f + 0.01f * (std::abs(frame.position.x) + std::abs(frame.position.y)));
}

bool samePieces(const ConvexPieces& a, const ConvexPieces& b, float tolerance) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].size() != b[i].size()) return false;
        for (Vec2 p : a[i]) {
            // Looks for each corner anywhere in the matching piece, so a different starting corner
            // or direction still counts as the same shape.
            bool found = std::any_of(b[i].begin(), b[i].end(), [&](Vec2 q) {
                return std::abs(p.x - q.x) <= tolerance && std::abs(p.y - q.y) <= tolerance;
            });
            if (!found) return false;
        }
    }
    return true;
}

void reportShapeProblem(ColliderRecord& r, const std::string& problem) {
    // syncCollider tries a failed shape again at each sync, so without this flag the line would be
    // printed every time.
    if (r.problemReported) return;
    r.problemReported = true;
    const TypeInfo* type = r.owner->typeInfo();
    std::fprintf(stderr, "vornik: object \"%s\", %s: %s; the collider is left out of the physics world\n",
                 r.owner->gameObject().path().c_str(), type ? type->name.c_str() : "collider", problem.c_str());
}

/// Solid colliders collide by the layer matrix; a trigger always reports.
class LayerContactFilter final : public b2ContactFilter {
public:
    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override {
        // Comes before the matrix, so that ignored layers still set off trigger zones.
        if (a->IsSensor() || b->IsSensor()) return true;
        const ColliderRecord* ra = recordOf(*a);
        const ColliderRecord* rb = recordOf(*b);
        return !ra || !rb || Physics2D::layersCollide(ra->layer, rb->layer);
    }
};

}  // namespace

ColliderRecord* recordOf(const b2Fixture& fixture) {
    // Box2D 2.4 has no const accessor for user data.
    return reinterpret_cast<ColliderRecord*>(const_cast<b2Fixture&>(fixture).GetUserData().pointer);
}

BodyRecord* PhysicsSystem::hostOf(const Collider2D& collider) {
    Rigidbody2D* rb = collider.attachedRigidbody();
    // An enabled rigidbody that has not registered yet gives null too; the collider then stands on
    // a static body of its own until a later sync finds the record.
    return rb ? rb->record_ : nullptr;
}

PhysicsSystem::PhysicsSystem()
    : world_(std::make_unique<b2World>(b2Vec2(0.0f, -9.81f))),
      filter_(std::make_unique<LayerContactFilter>()),
      triggers_(std::make_unique<TriggerTracker>()),
      appliedMatrixVersion_(Physics2D::collisionMatrixVersion()) {
    // Box2D's SetTransform does not wake a sleeping body, so a resting body that a script moves
    // would hang where it was put; a gravity-free body falls asleep within half a second. The
    // game's worlds are small: every body stays awake.
    world_->SetAllowSleeping(false);
    // The world keeps this plain pointer, so filter_ must live as long as the world is used.
    world_->SetContactFilter(filter_.get());
    adoptEnabledComponents();
}

PhysicsSystem::~PhysicsSystem() {
    // Components can outlive the system. With a null record_ their later removal does nothing, and
    // a new system can adopt them.
    for (auto& r : colliders_) r->owner->record_ = nullptr;
    for (auto& r : bodies_) {
        // Saved so that a body made later for the same component starts with this velocity.
        if (r->body) r->owner->velocity_ = fromB2(r->body->GetLinearVelocity());
        r->owner->record_ = nullptr;
    }
}

PhysicsSystem* PhysicsSystem::current() { return Engine::exists() ? Engine::current().get<PhysicsSystem>() : nullptr; }

Vec2 PhysicsSystem::gravity() const { return fromB2(world_->GetGravity()); }
void PhysicsSystem::setGravity(Vec2 g) { world_->SetGravity(toB2(g)); }

void PhysicsSystem::adoptEnabledComponents() {
    // Components enabled before the system existed registered with nobody.
    if (!World::exists()) return;
    for (Behaviour* b : World::current().behaviours()) {
        if (!b->isActiveAndEnabled()) continue;
        if (auto* rb = dynamic_cast<Rigidbody2D*>(b); rb && !rb->record_) add(*rb);
        if (auto* c = dynamic_cast<Collider2D*>(b); c && !c->record_) add(*c);
    }
}

void PhysicsSystem::add(Rigidbody2D& rb) {
    if (rb.record_) return;
    // Held by pointer so that its address stays the same when the list grows: the component, its
    // colliders' records and Box2D's user data all refer to it.
    auto record = std::make_unique<BodyRecord>();
    record->owner = &rb;
    rb.record_ = record.get();
    bodies_.push_back(std::move(record));
}

void PhysicsSystem::remove(Rigidbody2D& rb) {
    BodyRecord* record = rb.record_;
    if (!record) return;
    // Box2D destroys the body's fixtures with it; its colliders find a new home at the next sync.
    for (auto& c : colliders_)
        if (c->host == record) {
            // These pointers die with the body below, so they are dropped here without destroying
            // the fixtures one by one.
            c->fixtures.clear();
            c->built.clear();
            c->hasFixtures = false;
            c->host = nullptr;
        }
    if (record->body) {
        // Must be read before the body is destroyed.
        rb.velocity_ = fromB2(record->body->GetLinearVelocity());
        world_->DestroyBody(record->body);
    }
    rb.record_ = nullptr;
    std::erase_if(bodies_, [&](const auto& r) { return r.get() == record; });
}

void PhysicsSystem::add(Collider2D& collider) {
    if (collider.record_) return;
    auto record = std::make_unique<ColliderRecord>();
    record->owner = &collider;
    record->id = nextColliderId_++;
    collider.record_ = record.get();
    colliders_.push_back(std::move(record));
}

void PhysicsSystem::remove(Collider2D& collider) {
    ColliderRecord* record = collider.record_;
    if (!record) return;
    // Comes before the record is erased, since the fixtures' user data points to it.
    destroyFixtures(*record);
    if (record->ownBody) world_->DestroyBody(record->ownBody);
    collider.record_ = nullptr;
    std::erase_if(colliders_, [&](const auto& r) { return r.get() == record; });
}

void PhysicsSystem::destroyFixtures(ColliderRecord& r) {
    for (b2Fixture* f : r.fixtures) f->GetBody()->DestroyFixture(f);
    // The body loses part of its shape, so its centre of mass and inertia must be worked out
    // again.
    if (r.host && !r.fixtures.empty()) r.host->massDirty = true;
    r.fixtures.clear();
    r.built.clear();
    r.hasFixtures = false;
}

// Runs before every step and every query, so it must be cheap when nothing has changed. Bodies go
// first, because colliders need their host's Box2D body and synced pose. Mass goes last, because
// adding or removing fixtures makes Box2D compute it anew.
void PhysicsSystem::synchronize() {
    if (unsigned version = Physics2D::collisionMatrixVersion(); version != appliedMatrixVersion_) {
        appliedMatrixVersion_ = version;
        for (auto& c : colliders_)
            for (b2Fixture* f : c->fixtures) f->Refilter();
    }
    for (auto& b : bodies_) syncBody(*b);
    for (auto& c : colliders_) syncCollider(*c);
    for (auto& b : bodies_)
        if (b->massDirty) applyMass(*b);
}

void PhysicsSystem::syncBody(BodyRecord& r) {
    Rigidbody2D& rb = *r.owner;
    bool moved = chainChanged(rb.transform(), r.chain);
    // An unchanged chain reuses the stored pose, which saves working out the world pose for bodies
    // at rest.
    Pose2D pose = moved || !r.body ? poseOf(rb.transform()) : r.synced;
    BodySettings wanted = settingsOf(rb);
    if (!r.body) {
        b2BodyDef def;
        def.type = toB2(wanted.type);
        def.position = toB2(pose.position);
        def.angle = pose.angle * kRadiansPerDegree;
        // Starts from the velocity set or saved while there was no Box2D body.
        if (wanted.type != RigidbodyType2D::Static) def.linearVelocity = toB2(rb.velocity_);
        def.gravityScale = wanted.gravityScale;
        def.fixedRotation = wanted.fixedRotation;
        def.enabled = wanted.simulated;
        def.allowSleep = false;
        def.userData.pointer = reinterpret_cast<std::uintptr_t>(&r);
        r.body = world_->CreateBody(&def);
        r.synced = pose;
        r.applied = wanted;
        r.massDirty = true;
        // The definition already carries the settings, so there is nothing left to compare.
        return;
    }
    if (!(pose == r.synced)) {  // moved by script since the last step: teleport
        r.body->SetTransform(toB2(pose.position), pose.angle * kRadiansPerDegree);
        r.synced = pose;
    }
    if (wanted == r.applied) return;
    if (wanted.type != r.applied.type) r.body->SetType(toB2(wanted.type));
    if (wanted.gravityScale != r.applied.gravityScale) r.body->SetGravityScale(wanted.gravityScale);
    if (wanted.fixedRotation != r.applied.fixedRotation) r.body->SetFixedRotation(wanted.fixedRotation);
    if (wanted.simulated != r.applied.simulated) r.body->SetEnabled(wanted.simulated);
    r.applied = wanted;
    // Changing the type or the rotation lock makes Box2D recompute the mass from densities, which
    // undoes the override.
    r.massDirty = true;
}

void PhysicsSystem::syncCollider(ColliderRecord& r) {
    Collider2D& c = *r.owner;
    BodyRecord* host = hostOf(c);
    if (host != r.host) {
        // Must run while r.host is still the old body, since that is the one whose mass changes.
        destroyFixtures(r);
        r.host = host;
    }
    bool moved = chainChanged(c.transform(), r.chain);
    Pose2D frame;
    b2Body* body = nullptr;
    if (host) {
        if (r.ownBody) {
            // Empty by now: gaining a host made the branch above destroy the fixtures it carried.
            world_->DestroyBody(r.ownBody);
            r.ownBody = nullptr;
        }
        body = host->body;
        // Uses the pose syncBody has just stored, so the pieces are placed relative to where the
        // body now stands.
        frame = host->synced;
    } else {
        // A collider without a rigidbody gets a static body of its own, so that moving it by
        // script is a teleport rather than a rebuilt shape.
        frame = moved || !r.ownBody ? poseOf(c.transform()) : r.ownSynced;
        if (!r.ownBody) {
            b2BodyDef def;
            def.type = b2_staticBody;
            def.position = toB2(frame.position);
            def.angle = frame.angle * kRadiansPerDegree;
            r.ownBody = world_->CreateBody(&def);
        } else if (!(frame == r.ownSynced)) {
            r.ownBody->SetTransform(toB2(frame.position), frame.angle * kRadiansPerDegree);
        }
        r.ownSynced = frame;
        body = r.ownBody;
    }

    ConvexPieces local, wanted;
    std::string problem;
    // Asked at every sync, because scripts may change the shape's fields without telling the
    // system.
    bool shaped = c.localShape(local, problem);
    int layer = c.gameObject().layer;
    bool unchanged = shaped && r.hasFixtures && !moved && frame == r.frame && local == r.local && c.density == r.density;
    if (!unchanged) {
        if (shaped) {
            // Pieces too small for Box2D are dropped one at a time; the collider fails only when
            // none is left.
            for (auto& piece : piecesInFrame(c, local, frame))
                if (fitsBox2D(piece)) wanted.push_back(std::move(piece));
            if (wanted.empty()) problem = "the shape is too small for the physics world (under 5 mm across)";
        }
        if (wanted.empty()) {
            reportShapeProblem(r, problem);
            destroyFixtures(r);
            r.chain.clear();  // so the next step looks again
            return;
        }
        // Stored even when the fixtures are kept, so that the next sync can take the short way.
        r.local = std::move(local);
        r.frame = frame;
    }
    // Compared with the pieces the fixtures were really made from, not with the last mapping.
    // Small shifts therefore cannot add up unnoticed: once their sum passes the tolerance, the
    // shape is rebuilt.
    if (!unchanged && (!r.hasFixtures || !samePieces(wanted, r.built, shapeTolerance(frame)) || c.density != r.density)) {
        destroyFixtures(r);
        r.layer = layer;
        r.trigger = c.isTrigger;
        r.friction = c.friction;
        r.density = c.density;
        for (const auto& piece : wanted) {
            b2Vec2 corners[b2_maxPolygonVertices];
            for (std::size_t i = 0; i < piece.size(); ++i) corners[i] = toB2(piece[i]);
            b2PolygonShape shape;
            shape.Set(corners, static_cast<int32>(piece.size()));
            b2FixtureDef def;
            def.shape = &shape;
            def.isSensor = c.isTrigger;
            def.friction = c.friction;
            def.density = c.density;
            def.userData.pointer = reinterpret_cast<std::uintptr_t>(&r);
            // Box2D copies the shape, so the local one may go out of scope.
            r.fixtures.push_back(body->CreateFixture(&def));
        }
        r.built = std::move(wanted);
        r.hasFixtures = true;
        if (host) host->massDirty = true;
        // The new fixtures already have the current trigger, layer and friction.
        return;
    }
    if (c.isTrigger != r.trigger || layer != r.layer) {
        // Changed in place to keep the fixtures. The record is updated because LayerContactFilter
        // reads the layer from it, and Refilter is needed because a sensor passes the matrix while
        // a solid fixture may not.
        r.trigger = c.isTrigger;
        r.layer = layer;
        for (b2Fixture* f : r.fixtures) {
            f->SetSensor(r.trigger);
            f->Refilter();
        }
    }
    if (c.friction != r.friction) {
        r.friction = c.friction;
        for (b2Fixture* f : r.fixtures) f->SetFriction(r.friction);
    }
}

void PhysicsSystem::applyMass(BodyRecord& r) {
    r.massDirty = false;
    // A body that later becomes dynamic is marked dirty again by syncBody.
    if (!r.body || r.body->GetType() != b2_dynamicBody) return;
    // Box2D weighs a body by its colliders' areas; here a body weighs its `mass`, and the
    // colliders' densities only share it out (centre of mass, inertia).
    r.body->ResetMassData();
    b2MassData data;
    r.body->GetMassData(&data);
    float wanted = r.owner->mass > 0 ? r.owner->mass : 1.0f;
    // Inertia grows in proportion to mass: colliders weighing 4 with inertia 2, on a body of mass
    // 10, give 2 * 10 / 4 = 5. The test avoids dividing by zero when the colliders weigh nothing.
    if (data.mass > 0) data.I *= wanted / data.mass;
    data.mass = wanted;
    r.body->SetMassData(&data);
}

void PhysicsSystem::physicsStep() {
    synchronize();
    // Taken after the sync, so a teleport by script does not count as movement by Box2D. The sync
    // has also made every missing body, so none is null here.
    for (auto& b : bodies_) b->stepStart = poseOf(*b->body);
    world_->Step(Time::fixedDeltaTime(), kVelocityIterations, kPositionIterations);
    writeBack();
    // Comes after writeBack, so the transforms already show the result of this step.
    triggers_->update(*world_, bodies_);
}

void PhysicsSystem::writeBack() {
    for (auto& r : bodies_) {
        Pose2D now = poseOf(*r->body);
        if (now == r->stepStart) continue;  // static, disabled or resting: leave the transform alone
        Transform& t = r->owner->transform();
        // Box2D knows nothing of depth, so the object keeps its z.
        t.setPosition({now.position.x, now.position.y, t.position().z});
        // Adds the difference instead of setting the angle, because Box2D's angle is in world
        // space and this one is local: with a world angle of 40 and Box2D at 45, a local angle of
        // 10 becomes 15. A locked rotation is left as scripts set it.
        if (!r->applied.fixedRotation) t.localEulerAngles.z += now.angle - t.eulerAngles().z;
        // Read back from the transform, not taken from Box2D, because going through the parents
        // can round differently. The next sync then finds an equal pose and does not mistake this
        // write for a script's teleport.
        r->synced = poseOf(t);
    }
}

}  // namespace vk
