// Every floor's interaction zones, walked id by id: no two lie so close that one position of the
// player touches both (one press would answer twice), every door answers from in front of itself,
// and from every way in the player arrives inside none of them.
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "DeviantFloor.h"
#include "engine/physics/Collider2D.h"
#include "game/doors/Door.h"
#include "game/doors/Elevator.h"
#include "game/doors/ToiletDoor.h"
#include "game/doors/Wcm.h"
#include "game/doors/Wcw.h"
#include "game/ghostroom/GuiRoom.h"
#include "game/run/Exitdoor.h"
#include "game/run/Exitdoorfalse.h"
#include "game/run/InteractionZone.h"

namespace {

// Starts inverted, so the first point replaces both ends. A span that received no points stays
// inverted, with lo above hi.
struct Span {
    float lo = 1e9f, hi = -1e9f;
};

/// The x extent of a collider in the world.
Span spanOf(const vk::Collider2D& c) {
    vk::ConvexPieces pieces;
    std::string error;
    // A failure is recorded but does not stop the function, so the span is then built from
    // whatever pieces were filled in.
    EXPECT_TRUE(c.localShape(pieces, error)) << error;
    Span s;
    for (const auto& piece : pieces)
        for (vk::Vec2 v : piece) {
            // Corners are taken to world space before comparing, so the transform's scale and
            // rotation count as well as its position. A convex piece has its extreme x at a
            // corner, so the corners are enough.
            const float x = c.transform().transformPoint({v.x, v.y, 0}).x;
            s.lo = std::min(s.lo, x);
            s.hi = std::max(s.hi, x);
        }
    return s;
}

std::string pathOf(const vk::GameObject& o) {
    std::string p = o.name;
    for (const vk::Transform* t = o.transform().parent(); t; t = t->parent()) p = t->gameObject().name + "/" + p;
    return p;
}

// Appends the object itself, then its descendants depth first. Activity is not checked here;
// zones() leaves that to counts().
void everyObject(vk::GameObject& o, std::vector<vk::GameObject*>& out) {
    out.push_back(&o);
    for (vk::Transform* c : o.transform().children()) everyObject(c->gameObject(), out);
}

/// A zone counts when it is live now, or when it belongs to the floor's deviant, whose creatures
/// show themselves later (the crying girl once reached).
bool counts(const vk::GameObject& o) {
    if (o.activeInHierarchy()) return true;
    // Climbs until the parent is a root, leaving the child of the root that holds the object. For
    // Deviants/a23/Deviant23/shade/Hitbox that is a23, so an inactive Hitbox still counts while
    // a23 is active. A root object has no such group and gives false.
    const vk::Transform* group = &o.transform();
    while (group->parent() && group->parent()->parent()) group = group->parent();
    return group->parent() && group->parent()->gameObject().name == "Deviants" && group->gameObject().activeInHierarchy();
}

// One of these components is enough. The result decides whether a zone must also contain its
// object's own x.
bool isDoor(const vk::GameObject& o) {
    return o.getComponent<Door1>() || o.getComponent<Door2>() || o.getComponent<Door3>() || o.getComponent<Door4>() ||
           o.getComponent<Wcm>() || o.getComponent<Wcw>() || o.getComponent<Elevator>() || o.getComponent<Exitdoor>() ||
           o.getComponent<Exitdoorfalse>() || o.getComponent<ToiletDoor>() || o.getComponent<ToiletDoorW>() ||
           o.getComponent<GuiRoomDoor>() || o.getComponent<GuiRoomDoorF>();
}

struct Floor {
    std::string name;
    const char* scene;
    int level, id;
    // Each mode is a separate arrival. The first also runs the spacing and door checks.
    std::vector<int> entryModes;
};
void PrintTo(const Floor& f, std::ostream* os) { *os << f.name; }

class Zones : public vktest::DeviantFloor, public ::testing::WithParamInterface<Floor> {
protected:
    struct Zone {
        std::string path;
        Span span;
        bool door;
        float x;
        // A raw pointer into the loaded scene. Every arrive() loads again, so the test collects a
        // new list for each mode and never keeps one across loads.
        InteractionZone* behaviour;
    };
    void arrive(const Floor& f, int entryMode) {
        onFloor(f.level, f.id);
        // Set before start(), so that the scene load already sees the entry mode.
        GlobalVar::enterMode = entryMode;
        start(f.scene);
        frames(3);
    }
    std::vector<Zone> zones() {
        std::vector<vk::GameObject*> all;
        for (vk::GameObject* root : vk::World::current().roots()) everyObject(*root, all);
        std::vector<Zone> out;
        for (vk::GameObject* o : all) {
            auto* zone = o->getComponent<InteractionZone>();
            if (!zone || !counts(*o)) continue;
            auto* collider = o->getComponent<vk::Collider2D>();
            // A zone without a collider fails the test but is then skipped, so the remaining zones
            // are still checked.
            EXPECT_NE(collider, nullptr) << pathOf(*o) << " has no zone";
            if (collider) out.push_back({pathOf(*o), spanOf(*collider), isDoor(*o), o->transform().position().x, zone});
        }
        return out;
    }
};

TEST_P(Zones, NeverAnswerOnePressTwiceAndHoldNoArrivingPlayer) {
    const Floor& f = GetParam();
    for (int mode : f.entryModes) {
        SCOPED_TRACE("entry mode " + std::to_string(mode));
        arrive(f, mode);
        const std::vector<Zone> here = zones();
        // Without this guard an empty list would pass, since the loops below would have nothing to
        // check.
        ASSERT_FALSE(here.empty());
        for (const Zone& z : here) EXPECT_FALSE(z.behaviour->isPlayerEnter) << "the player arrives inside " << z.path;
        // Later modes repeat only the arrival check; spacing and doors are measured once per
        // floor.
        if (mode != f.entryModes.front()) continue;

        // Box2D lets shapes touch within a hundredth; a margin keeps "apart" honest.
        const Span body = spanOf(*player().gameObject().getComponent<vk::Collider2D>());
        // A player can touch both zones when the gap between them is no wider than its body. For a
        // body 1 unit wide, the gap must be at least 1.05.
        const float apart = body.hi - body.lo + 0.05f;
        for (std::size_t i = 0; i < here.size(); ++i)
            for (std::size_t j = i + 1; j < here.size(); ++j) {
                const Zone &a = here[i], &b = here[j];
                // One of the two differences is the gap, whichever zone lies on the left. For [0,
                // 1] and [3, 4] it is max(3 - 1, 0 - 4) = 2; overlapping zones give a negative
                // value and fail.
                const float gap = std::max(b.span.lo - a.span.hi, a.span.lo - b.span.hi);
                EXPECT_GE(gap, apart) << a.path << " [" << a.span.lo << ", " << a.span.hi << "] and " << b.path << " ["
                                      << b.span.lo << ", " << b.span.hi << "]";
            }
        for (const Zone& z : here) {
            if (!z.door) continue;
            // Both comparisons are strict, so a door standing exactly on the edge of its zone
            // fails.
            EXPECT_TRUE(z.span.lo < z.x && z.x < z.span.hi) << z.path << " does not answer in front of itself";
        }
    }
}

// Builds 51 floors: 46 ids on level 5 and five special places. The ids and Floor1 are entered in
// four modes and the other four places in one, which makes 192 arrivals. Names must stay unique
// because they become test names.
std::vector<Floor> everyFloor() {
    std::vector<Floor> floors;
    for (int id = 0; id <= 45; ++id)
        floors.push_back({"Id" + std::to_string(id), id == 17 ? "Scene5" : "Scene0", 5, id, {0, 1, 2, 3}});
    floors.push_back({"Floor1", "Scene0", 1, 0, {0, 1, 2, 3}});
    floors.push_back({"Floor13", "Scene0", 13, 0, {0}});
    floors.push_back({"MensToilet", "Scene1", 5, 0, {0}});
    floors.push_back({"WomensToilet", "Scene2", 5, 0, {0}});
    floors.push_back({"GhostRoom", "Scene4", 5, 39, {0}});
    return floors;
}

INSTANTIATE_TEST_SUITE_P(EveryFloor, Zones, ::testing::ValuesIn(everyFloor()),
                         [](const auto& test) { return test.param.name; });

}  // namespace
