/*
 * Answers point and ray queries against the Box2D world and holds the layer matrix that decides
 * which solid colliders meet. A query first synchronizes the physics system, so moves made by
 * scripts since the last step count. Box2D callbacks then gather collider records, which are
 * sorted and reduced to one result per collider. The matrix belongs to the process rather than to
 * a physics system; its version number tells a system that contacts must be filtered again.
 */
#include "engine/physics/Physics2D.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsRecords.h"
#include "engine/physics/PhysicsSystem.h"

namespace vk {
namespace {

/// Row a, bit b: solid colliders on layers a and b collide.
struct CollisionMatrix {
    std::array<unsigned, 32> rows;
    unsigned version = 1;
    CollisionMatrix() { rows.fill(LayerMask::kEverything); }
};

CollisionMatrix& matrix() {
    static CollisionMatrix m;
    return m;
}

bool validLayer(int layer) { return layer >= 0 && layer < 32; }

// Uses the object's present layer. An object whose layer is out of range is in no mask, not even
// kAllLayers, although layersCollide lets such layers collide.
bool inMask(const ColliderRecord& r, unsigned mask) {
    int layer = r.owner->gameObject().layer;
    return validLayer(layer) && ((mask >> layer) & 1u);
}

/// The physics world brought up to date for a query, or nullptr when the engine has none.
b2World* queryWorld() {
    PhysicsSystem* physics = PhysicsSystem::current();
    if (!physics) return nullptr;
    physics->synchronize();
    return &physics->box2d();
}

class PointQuery final : public b2QueryCallback {
public:
    PointQuery(b2Vec2 point, unsigned mask) : point_(point), mask_(mask) {}

    bool ReportFixture(b2Fixture* f) override {
        ColliderRecord* r = recordOf(*f);
        // The box query only finds candidates, so the exact test follows. A collider made of
        // several pieces has several fixtures but is listed once.
        if (r && inMask(*r, mask_) && f->TestPoint(point_) && std::find(found.begin(), found.end(), r) == found.end())
            found.push_back(r);
        // True asks Box2D to go on; stopping at the first fixture could miss a collider registered
        // earlier.
        return true;
    }

    std::vector<ColliderRecord*> found;

private:
    b2Vec2 point_;
    unsigned mask_;
};

/// Colliders containing the point, in registration order.
std::vector<ColliderRecord*> containing(b2World& world, Vec2 point, unsigned mask) {
    PointQuery query({point.x, point.y}, mask);
    b2AABB box;
    // Gives the search box a small size around the point; TestPoint still decides, so this does
    // not widen the colliders.
    constexpr float kReach = 1e-4f;
    box.lowerBound = {point.x - kReach, point.y - kReach};
    box.upperBound = {point.x + kReach, point.y + kReach};
    world.QueryAABB(&query, box);
    // Box2D reports fixtures in the order of its search tree, which says nothing about
    // registration; ids rise with each registration.
    std::sort(query.found.begin(), query.found.end(),
              [](const ColliderRecord* a, const ColliderRecord* b) { return a->id < b->id; });
    return query.found;
}

struct RayHit {
    ColliderRecord* record;
    b2Vec2 point, normal;
    float fraction;
};

class RayQuery final : public b2RayCastCallback {
public:
    RayQuery(unsigned mask, bool all) : mask_(mask), all_(all) {}

    float ReportFixture(b2Fixture* f, const b2Vec2& point, const b2Vec2& normal, float fraction) override {
        ColliderRecord* r = recordOf(*f);
        if (!r || !inMask(*r, mask_)) return -1;  // pass through, as if it were not there
        hits.push_back({r, point, normal, fraction});
        // Returning the fraction shortens the ray to this hit, so farther fixtures are no longer
        // reported; 1 keeps its full length.
        return all_ ? 1.0f : fraction;  // closest only: clip the ray here
    }

    std::vector<RayHit> hits;

private:
    unsigned mask_;
    bool all_;
};

/// The ray's hits, those containing the origin first (distance 0), then along the ray, each
/// collider once; only the first when `all` is false.
std::vector<RaycastHit2D> castRay(Vec2 origin, Vec2 direction, float distance, unsigned mask, bool all) {
    std::vector<RaycastHit2D> out;
    b2World* world = queryWorld();
    if (!world) return out;
    Vec2 dir = direction.normalized();
    // Box2D does not report a polygon that the ray starts in, so colliders around the origin are
    // found by a point query. It runs before the length is checked, so a ray of length 0 still
    // finds them.
    for (ColliderRecord* r : containing(*world, origin, mask)) {
        out.push_back({r->owner, origin, dir * -1.0f, 0.0f});
        if (!all) return out;
    }
    // An infinite distance becomes 10000 here; a NaN distance stays NaN and fails the test below.
    float length = std::min(distance, Physics2D::kMaxRayLength);
    if (!(length > 0) || dir == Vec2{}) return out;
    RayQuery query(mask, all);
    Vec2 end = origin + dir * length;
    world->RayCast(&query, {origin.x, origin.y}, {end.x, end.y});
    // Hits arrive in tree order, and even the clipped ray may have recorded farther ones before
    // the nearest.
    std::stable_sort(query.hits.begin(), query.hits.end(),
                     [](const RayHit& a, const RayHit& b) { return a.fraction < b.fraction; });
    for (const RayHit& h : query.hits) {
        // A ray that crosses several pieces of one collider keeps the nearest hit. This also drops
        // later pieces of a collider already listed for containing the origin.
        bool seen = std::any_of(out.begin(), out.end(),
                                [&](const RaycastHit2D& o) { return o.collider == h.record->owner; });
        if (seen) continue;
        // The fraction is of the cut ray: 0.25 of a length of 40 is a distance of 10.
        out.push_back({h.record->owner, {h.point.x, h.point.y}, {h.normal.x, h.normal.y}, h.fraction * length});
        if (!all) break;
    }
    return out;
}

}  // namespace

RaycastHit2D Physics2D::raycast(Vec2 origin, Vec2 direction, float distance, unsigned layerMask) {
    std::vector<RaycastHit2D> hits = castRay(origin, direction, distance, layerMask, false);
    return hits.empty() ? RaycastHit2D{} : hits.front();
}

std::vector<RaycastHit2D> Physics2D::raycastAll(Vec2 origin, Vec2 direction, float distance, unsigned layerMask) {
    return castRay(origin, direction, distance, layerMask, true);
}

Collider2D* Physics2D::overlapPoint(Vec2 point, unsigned layerMask) {
    b2World* world = queryWorld();
    if (!world) return nullptr;
    std::vector<ColliderRecord*> found = containing(*world, point, layerMask);
    return found.empty() ? nullptr : found.front()->owner;
}

std::vector<Collider2D*> Physics2D::overlapPointAll(Vec2 point, unsigned layerMask) {
    std::vector<Collider2D*> out;
    if (b2World* world = queryWorld())
        for (ColliderRecord* r : containing(*world, point, layerMask)) out.push_back(r->owner);
    return out;
}

void Physics2D::ignoreLayerCollision(int layerA, int layerB, bool ignore) {
    if (!validLayer(layerA) || !validLayer(layerB)) return;
    auto& m = matrix();
    // Both rows are changed to keep the matrix symmetric, since layersCollide reads just one of
    // them: ignoring 3 and 5 clears bit 5 of row 3 and bit 3 of row 5.
    auto set = [&](int row, int bit) {
        if (ignore) m.rows[static_cast<std::size_t>(row)] &= ~(1u << bit);
        else m.rows[static_cast<std::size_t>(row)] |= 1u << bit;
    };
    set(layerA, layerB);
    set(layerB, layerA);
    // Raised even when the bits were already so; that costs one extra filtering at the next sync.
    ++m.version;
}

bool Physics2D::getIgnoreLayerCollision(int layerA, int layerB) { return !layersCollide(layerA, layerB); }

void Physics2D::resetCollisionMatrix() {
    matrix().rows.fill(LayerMask::kEverything);
    ++matrix().version;
}

bool Physics2D::layersCollide(int layerA, int layerB) {
    if (!validLayer(layerA) || !validLayer(layerB)) return true;
    return (matrix().rows[static_cast<std::size_t>(layerA)] >> layerB) & 1u;
}

unsigned Physics2D::collisionMatrixVersion() { return matrix().version; }

}  // namespace vk
