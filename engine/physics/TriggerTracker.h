#pragma once
// Which trigger pairs overlap after each step, and the enter and leave events that follow.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Object.h"

class b2World;

namespace vk {

class Behaviour;
class Collider2D;
struct BodyRecord;

/// Overlaps are found afresh after every step and compared with the last step's, rather than
/// taken from Box2D's begin and end callbacks: those fire inside SetEnabled, DestroyFixture and
/// DestroyBody, miss pairs without a dynamic body, and would report a shape rebuilt for a new
/// scale as a leave and an enter.
class TriggerTracker {
public:
    /// Finds the overlapping pairs now and delivers what changed since the last call: leaves
    /// first, then enters, each to every behaviour of both objects.
    void update(b2World& world, const std::vector<std::unique_ptr<BodyRecord>>& bodies);

    /// One overlap between two registrations of colliders (lower id first).
    struct Pair {
        std::uint64_t idA = 0, idB = 0;
        Ref<Collider2D> a, b;
        bool operator<(const Pair& o) const { return idA != o.idA ? idA < o.idA : idB < o.idB; }
        bool sameAs(const Pair& o) const { return idA == o.idA && idB == o.idB; }
    };

private:
    static void deliver(const std::vector<Pair>& pairs, void (Behaviour::*hook)(Collider2D&), const char* phase);

    std::vector<Pair> overlapping_;
};

}  // namespace vk
