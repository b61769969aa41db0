#include "engine/physics/TriggerTracker.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <iterator>

#include "engine/core/GameObject.h"
#include "engine/core/Trace.h"
#include "engine/physics/PhysicsRecords.h"

namespace vk {
namespace {

using Pair = TriggerTracker::Pair;

void addPair(std::vector<Pair>& out, const b2Fixture& fa, const b2Fixture& fb) {
    ColliderRecord* ra = recordOf(fa);
    ColliderRecord* rb = recordOf(fb);
    if (!ra || !rb || ra == rb) return;
    if (ra->id > rb->id) std::swap(ra, rb);
    out.push_back({ra->id, rb->id, ra->owner, rb->owner});
}

bool touching(const b2Fixture& fa, int childA, const b2Fixture& fb, int childB) {
    return b2TestOverlap(fa.GetShape(), childA, fb.GetShape(), childB, fa.GetBody()->GetTransform(),
                         fb.GetBody()->GetTransform());
}

/// Pairs with a dynamic body: Box2D keeps a contact for every pair whose boxes overlap, so the
/// contact list holds them all; the shapes are tested at the positions after the step.
void findDynamicPairs(b2World& world, std::vector<Pair>& out) {
    for (b2Contact* c = world.GetContactList(); c; c = c->GetNext()) {
        const b2Fixture& fa = *c->GetFixtureA();
        const b2Fixture& fb = *c->GetFixtureB();
        if (!fa.IsSensor() && !fb.IsSensor()) continue;
        if (touching(fa, c->GetChildIndexA(), fb, c->GetChildIndexB())) addPair(out, fa, fb);
    }
}

/// Box2D makes no contacts between kinematic and static or kinematic bodies; a kinematic body
/// reports against anything, so its fixtures query the broad phase themselves.
class KinematicQuery final : public b2QueryCallback {
public:
    KinematicQuery(const b2Fixture& self, std::vector<Pair>& out) : self_(self), out_(out) {}

    bool ReportFixture(b2Fixture* other) override {
        if (other->GetBody() == self_.GetBody()) return true;
        if (other->GetBody()->GetType() == b2_dynamicBody) return true;  // the contact list has it
        if (!self_.IsSensor() && !other->IsSensor()) return true;
        if (touching(self_, 0, *other, 0)) addPair(out_, self_, *other);
        return true;
    }

private:
    const b2Fixture& self_;
    std::vector<Pair>& out_;
};

void findKinematicPairs(b2World& world, const std::vector<std::unique_ptr<BodyRecord>>& bodies,
                        std::vector<Pair>& out) {
    for (const auto& record : bodies) {
        b2Body* body = record->body;
        if (!body || body->GetType() != b2_kinematicBody || !body->IsEnabled()) continue;
        for (b2Fixture* f = body->GetFixtureList(); f; f = f->GetNext()) {
            KinematicQuery query(*f, out);
            world.QueryAABB(&query, f->GetAABB(0));
        }
    }
}

void notify(Collider2D& self, Collider2D& other, void (Behaviour::*hook)(Collider2D&)) {
    GameObject& go = self.gameObject();
    if (!go.activeInHierarchy()) return;  // an object switched off hears nothing
    for (Behaviour* b : go.getComponents<Behaviour>()) (b->*hook)(other);
}

}  // namespace

void TriggerTracker::update(b2World& world, const std::vector<std::unique_ptr<BodyRecord>>& bodies) {
    std::vector<Pair> now;
    findDynamicPairs(world, now);
    findKinematicPairs(world, bodies, now);
    std::sort(now.begin(), now.end());
    now.erase(std::unique(now.begin(), now.end(), [](const Pair& x, const Pair& y) { return x.sameAs(y); }),
              now.end());

    std::vector<Pair> left, entered;
    std::set_difference(overlapping_.begin(), overlapping_.end(), now.begin(), now.end(), std::back_inserter(left));
    std::set_difference(now.begin(), now.end(), overlapping_.begin(), overlapping_.end(),
                        std::back_inserter(entered));
    overlapping_ = std::move(now);
    deliver(left, &Behaviour::OnTriggerExit2D, "exit");
    deliver(entered, &Behaviour::OnTriggerEnter2D, "enter");
}

void TriggerTracker::deliver(const std::vector<Pair>& pairs, void (Behaviour::*hook)(Collider2D&),
                             const char* phase) {
    for (const Pair& p : pairs) {
        // A collider destroyed since the overlap began has nobody left to name.
        if (!p.a || !p.b) continue;
        if (Trace::enabled())
            Trace::emit({{"event", "trigger"}, {"phase", phase}, {"a", p.a->gameObject().path()},
                         {"b", p.b->gameObject().path()}});
        notify(*p.a, *p.b, hook);
        if (p.a && p.b) notify(*p.b, *p.a, hook);
    }
}

}  // namespace vk
