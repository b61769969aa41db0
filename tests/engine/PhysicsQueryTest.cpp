// Ray casts and point queries, shapes that follow their transforms, polygon outlines, and the
// physics components' fields in scene files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/ConvexDecomposition.h"
#include "engine/physics/LayerMaskCodec.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"
#include "PhysicsFixture.h"

using vk::Physics2D;
using vk::Vec2;
using vktest::Body;
using vktest::boxObject;
using vktest::sceneOf;

namespace {

// Carries one LayerMask field and no behaviour, so that scene files have somewhere to load a mask
// into and the tests can read back what the loader made of it.
class MaskHolder : public vk::Behaviour {
public:
    vk::LayerMask mask;
};

// Runs as a side effect of initialising this constant, so the type is known by the time a test
// builds a scene that names it. The two strings given here also form the "MaskHolder.mask"
// expected in the load error messages.
const bool maskHolderRegistered = vk::registerComponent<MaskHolder>(
    "MaskHolder", [](vk::TypeBuilder<MaskHolder>& t) { t.field("mask", &MaskHolder::mask); });

unsigned maskOf(std::initializer_list<std::string_view> names) { return vk::Layers::mask(names); }

// A miss has no collider to read a name from, so the hit is tested before it is followed. The
// "(none)" text lets hits and misses be compared as plain strings.
std::string nameOf(const vk::RaycastHit2D& hit) { return hit ? hit.collider->gameObject().name : "(none)"; }

// Each object sits on a layer of its own, so a mask can pick out exactly one of them. With
// half-widths of 0.5 the creature covers x -0.5 to 0.5 and the zone 2.5 to 3.5; the expected
// distances below come from these edges, so moving or resizing an object means working them out
// again.
class Queries : public vktest::PhysicsFixture {
protected:
    // Along the x axis: a creature around the origin, a trigger zone at 3, a wall at 6, and a
    // U-shaped outline at 10 whose two arms the axis crosses.
    Queries() {
        nlohmann::json creature = boxObject("Creature", 0, 0, Body::None, false);
        creature["layer"] = "Creature";
        nlohmann::json zone = boxObject("Zone", 3, 0, Body::None, true);
        zone["layer"] = "Trigger";
        // One wide and four tall: its faces stand at x 5.5 and 6.5.
        nlohmann::json wall = boxObject("Wall", 6, 0, Body::Static, false, 1, 4);
        wall["layer"] = "Ground";
        nlohmann::json cup = {{"name", "Cup"}, {"position", {10, 0, 0}}, {"layer", "UI"}};
        // The notch is open at the top and reaches down to y = -0.5, so a ray along y = 0 passes
        // through the left arm from x 9 to 9.5, the gap, then the right arm from 10.5 to 11. The
        // concave outline makes one collider that a ray enters twice.
        cup["components"] = nlohmann::json::array(
            {{{"type", "PolygonCollider2D"},
              {"points", {{-1, -1}, {1, -1}, {1, 1}, {0.5, 1}, {0.5, -0.5}, {-0.5, -0.5}, {-0.5, 1}, {-1, 1}}}}});
        build(sceneOf({creature, zone, wall, cup}));
    }
};

TEST_F(Queries, RaycastFindsTheFirstColliderInTheMask) {
    // A null `hit` means that nothing should be found; `hitDistance` and `normal` are then not
    // compared.
    struct Case {
        const char* what;
        Vec2 origin, direction;
        float distance;
        unsigned mask;
        const char* hit;
        float hitDistance;
        Vec2 normal;
    };
    const unsigned all = Physics2D::kAllLayers;
    // Distances run from the origin to the near face: going right from 0 the wall is 5.5 away, so
    // a length of 5 misses it, and going left from 9 its right face is 9 - 6.5 = 2.5 away. A ray
    // that starts inside a collider reports distance 0 and a normal pointing back against the ray,
    // since no face was crossed.
    const Case cases[] = {
        {"starts inside: distance 0", {0, 0}, {1, 0}, 20, all, "Creature", 0, {-1, 0}},
        {"trigger zones are hit", {0, 0}, {1, 0}, 20, maskOf({"Trigger", "Ground"}), "Zone", 2.5f, {-1, 0}},
        {"the mask skips the zone", {0, 0}, {1, 0}, 20, maskOf({"Ground"}), "Wall", 5.5f, {-1, 0}},
        {"too short", {0, 0}, {1, 0}, 5, maskOf({"Ground"}), nullptr, 0, {}},
        {"nothing on the mask's layers", {0, 0}, {1, 0}, 20, maskOf({"Player"}), nullptr, 0, {}},
        {"cast to the left", {9, 0}, {-1, 0}, 20, maskOf({"Ground"}), "Wall", 2.5f, {1, 0}},
        {"nothing behind the origin", {0, 0}, {-1, 0}, 20, maskOf({"Trigger", "Ground"}), nullptr, 0, {}},
        {"a direction of any length", {0, 0}, {0.25f, 0}, 20, maskOf({"Ground"}), "Wall", 5.5f, {-1, 0}},
        {"no length: only what holds the origin", {3, 0}, {1, 0}, 0, maskOf({"Trigger"}), "Zone", 0, {-1, 0}},
        {"a masked-out collider holding the origin is passed", {3, 0}, {1, 0}, 20, maskOf({"Ground"}), "Wall",
         2.5f, {-1, 0}},
        {"endless ray", {0, 0}, {1, 0}, Physics2D::kInfinity, maskOf({"UI"}), "Cup", 9, {-1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        vk::RaycastHit2D hit = Physics2D::raycast(c.origin, c.direction, c.distance, c.mask);
        EXPECT_EQ(nameOf(hit), c.hit ? c.hit : "(none)");
        // A wrong hit or miss has already been reported by the name check, and without both a hit
        // and an expectation there is nothing further to compare.
        if (!hit || !c.hit) continue;
        EXPECT_NEAR(hit.distance, c.hitDistance, 1e-4f);
        // Distances are in world units whatever the length of the direction. For {0.25, 0} the
        // point must be at x = 5.5; without normalizing it would come out at 0.25 × 5.5 = 1.375.
        Vec2 expectedPoint = c.origin + c.direction.normalized() * c.hitDistance;
        EXPECT_NEAR(hit.point.x, expectedPoint.x, 1e-4f);
        EXPECT_NEAR(hit.point.y, expectedPoint.y, 1e-4f);
        EXPECT_NEAR(hit.normal.x, c.normal.x, 1e-4f);
        EXPECT_NEAR(hit.normal.y, c.normal.y, 1e-4f);
    }
}

// The cup is the important case: the ray enters it at 9 and again at 10.5, yet it may appear only
// once, with the nearer distance. The creature holds the origin, so it leads the list at distance
// 0.
TEST_F(Queries, RaycastAllListsEachColliderOnceNearestFirstAfterThoseHoldingTheOrigin) {
    std::vector<std::string> names;
    std::vector<float> distances;
    for (const auto& hit : Physics2D::raycastAll({0, 0}, {1, 0}, 20)) {
        names.push_back(nameOf(hit));
        distances.push_back(hit.distance);
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Creature", "Zone", "Wall", "Cup"}));
    EXPECT_THAT(distances, ::testing::Pointwise(::testing::FloatNear(1e-4f), std::vector<float>{0, 2.5f, 5.5f, 9}));
}

// No step runs between the changes and the queries, so the queries themselves have to pick up the
// new position and the disabled state. The moved zone covers x 0.5 to 1.5, and (1, 0) is clear of
// the creature, so once the zone is off nothing is left at that point.
TEST_F(Queries, QueriesSeeScriptMovesAndSwitchedOffCollidersAtOnce) {
    object("Zone").transform().setPosition({1, 0, 0});
    EXPECT_EQ(nameOf(Physics2D::raycast({0.7f, 0}, {1, 0}, 20, maskOf({"Trigger"}))), "Zone");
    object("Zone").getComponent<vk::BoxCollider2D>()->setEnabled(false);
    EXPECT_FALSE(Physics2D::raycast({0, 0}, {1, 0}, 20, maskOf({"Trigger"})));
    EXPECT_EQ(Physics2D::overlapPoint({1, 0}), nullptr);
}

TEST_F(Queries, KeptHitsReadAsMissingOnceTheirColliderIsDestroyed) {
    vk::RaycastHit2D hit = Physics2D::raycast({0, 0}, {1, 0}, 20, maskOf({"Ground"}));
    ASSERT_TRUE(hit);
    vk::destroy(&object("Wall"));
    // The hit is read one frame after the destroy call, so this test does not settle what it reads
    // as within the same frame.
    step();
    EXPECT_FALSE(hit) << "a kept hit reads as missing once its collider is destroyed";
}

// Shapes follow the whole transform chain: scale, offset, rotation, mirroring, parents.
struct Placement {
    const char* what;
    nlohmann::json object;  ///< placed under a parent of its own at x = 100 × row
    std::vector<Vec2> inside, outside;  ///< relative to that parent
};

// Lists are made with json::array: a braced single value would not become a list.
nlohmann::json with(nlohmann::json object, const char* key, const nlohmann::json& item) {
    // Replaces whatever the key held with a list of one item, so a second call with the same key
    // drops the first item. Calls can be nested for different keys, as the kinematic row does with
    // "components" and "children". The object is taken by value, leaving the caller's own
    // unchanged.
    object[key] = nlohmann::json::array({item});
    return object;
}

nlohmann::json withBox(nlohmann::json object, Vec2 size, Vec2 offset = {}) {
    return with(std::move(object), "components",
                {{"type", "BoxCollider2D"}, {"size", {size.x, size.y}}, {"offset", {offset.x, offset.y}}});
}

class Shapes : public vktest::PhysicsFixture {};

TEST_F(Shapes, CollidersFollowTheirTransformsAndScale) {
    // The points lie just either side of the edges worked out by hand. For the scaled offset, 2 ×
    // 2 puts the centre at 4 and the width becomes 2, so the box covers x 3 to 5. For the scaled
    // parent, the child's centre lands at 2 with a width of 2, covering 1 to 3. On the rotated
    // body, a quarter turn carries the child from (2, 0) to (0, 2).
    const std::vector<Placement> rows = {
        {"scaled", withBox({{"name", "S"}, {"scale", {4, 1, 1}}}, {1, 1}), {{1.9f, 0}, {-1.9f, 0.4f}}, {{2.1f, 0}}},
        {"offset scales with the object", withBox({{"name", "S"}, {"scale", {2, 1, 1}}}, {1, 1}, {2, 0}),
         {{3.1f, 0}, {4.9f, 0}}, {{2.9f, 0}, {0, 0}}},
        {"rotated about z", withBox({{"name", "S"}, {"rotation", {0, 0, 90}}}, {4, 1}), {{0, 1.9f}}, {{1.9f, 0}}},
        {"mirrored by a half turn about y", withBox({{"name", "S"}, {"rotation", {0, 180, 0}}}, {1, 1}, {2, 0}),
         {{-2, 0}}, {{2, 0}}},
        {"child of a scaled parent",
         with({{"name", "P"}, {"scale", {2, 2, 1}}}, "children",
              withBox({{"name", "S"}, {"position", {1, 0, 0}}}, {1, 1})),
         {{2.9f, 0.9f}}, {{3.1f, 0}, {0, 0}}},
        {"concave outline",
         with({{"name", "S"}}, "components",
              {{"type", "PolygonCollider2D"}, {"points", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}}}),
         {{0.5f, 1.5f}, {1.5f, 0.5f}}, {{1.5f, 1.5f}, {-0.1f, 0.5f}}},
        {"on a rotated kinematic body",
         with(with({{"name", "B"}, {"rotation", {0, 0, 90}}}, "components",
                   {{"type", "Rigidbody2D"}, {"bodyType", "Kinematic"}}),
              "children", withBox({{"name", "S"}, {"position", {2, 0, 0}}}, {1, 1})),
         {{0, 2}}, {{2, 0}}},
    };
    // Rows stand 100 apart while no shape reaches further than 5 from its parent, so a point of
    // one row cannot fall inside a shape of another.
    std::vector<nlohmann::json> objects;
    for (std::size_t i = 0; i < rows.size(); ++i)
        objects.push_back(with({{"name", "Row" + std::to_string(i)},
                                {"position", {100.0f * static_cast<float>(i), 0, 0}}},
                               "children", rows[i].object));
    build(sceneOf(objects));
    // The first pass checks the shapes where the scene file put them, the second after lifting
    // each parent by 5. No step comes in between, and only the parent is moved, so the change has
    // to travel down to the collider, also where a kinematic body sits between them. In the second
    // pass row 2 tests its inside point {0, 1.9} at (200, 6.9).
    for (float lift : {0.0f, 5.0f}) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            SCOPED_TRACE(std::string(rows[i].what) + (lift > 0 ? ", after a script move" : ""));
            vk::GameObject& row = object("Row" + std::to_string(i));
            Vec2 base{100.0f * static_cast<float>(i), lift};
            row.transform().setPosition({base.x, base.y, 0});
            for (Vec2 p : rows[i].inside) EXPECT_NE(Physics2D::overlapPoint(base + p), nullptr) << p.x << ", " << p.y;
            for (Vec2 p : rows[i].outside) EXPECT_EQ(Physics2D::overlapPoint(base + p), nullptr) << p.x << ", " << p.y;
        }
    }
}

TEST_F(Shapes, ShapesTheWorldCannotHoldAreLeftOutWithAMessageUntilFixed) {
    // The height of zero leaves the box without an area.
    build(sceneOf({boxObject("Flat", 0, 0, Body::None, true, 1, 0)}));
    ::testing::internal::CaptureStderr();
    // Two frames, so that a message repeated every frame would show up twice.
    step(2);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_THAT(err, ::testing::HasSubstr("\"Flat\", BoxCollider2D: size must be above zero"));
    // The message contains the word "size" once, so finding it again after the first place means
    // the message was printed again.
    EXPECT_EQ(err.find("size", err.find("size") + 1), std::string::npos) << "said once";
    EXPECT_EQ(Physics2D::overlapPoint({0, 0}), nullptr);
    // A plain field write with no setter call and no step: the next query has to notice the new
    // size and add the shape.
    object("Flat").getComponent<vk::BoxCollider2D>()->size = {1, 1};
    EXPECT_NE(Physics2D::overlapPoint({0, 0}), nullptr);
}

// Outlines: split into convex counter-clockwise pieces of at most eight corners, same area.
TEST(ConvexDecomposition, SplitsOutlinesIntoConvexPiecesOfTheSameArea) {
    // Corners on the unit circle, 30 degrees apart and counter-clockwise. Already convex, it has
    // to be cut only because of the limit of eight: a cut repeats its two end corners, so the two
    // pieces share 12 + 2 = 14 corners, which fits.
    std::vector<Vec2> dodecagon;
    for (int i = 0; i < 12; ++i) {
        double a = 2 * std::numbers::pi * i / 12;
        dodecagon.push_back({static_cast<float>(std::cos(a)), static_cast<float>(std::sin(a))});
    }
    struct Case {
        const char* what;
        std::vector<Vec2> outline;
        int pieces;  ///< -1: any number
    };
    // The L shape has a single inward corner at (1, 1), and one cut resolves it. The comb has
    // four, and the number of pieces depends on which cuts are chosen, so only the general rules
    // are checked for it.
    const Case cases[] = {
        {"square", {{0, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1},
        {"corners on a straight edge are dropped", {{0, 0}, {0.5f, 0}, {1, 0}, {1, 1}, {0, 1}}, 1},
        {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2},
        {"twelve corners", dodecagon, 2},
        {"comb", {{0, 0}, {5, 0}, {5, 2}, {4, 2}, {4, 1}, {3, 1}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::vector<Vec2>> pieces;
        std::string error;
        ASSERT_TRUE(vk::decomposeConvex(c.outline, 8, pieces, error)) << error;
        if (c.pieces >= 0) {
            EXPECT_EQ(static_cast<int>(pieces.size()), c.pieces);
        }
        double total = 0;
        for (const auto& piece : pieces) {
            ASSERT_GE(piece.size(), 3u);
            EXPECT_LE(piece.size(), 8u);
            for (std::size_t i = 0, n = piece.size(); i < n; ++i) {
                Vec2 a = piece[i], b = piece[(i + 1) % n], d = piece[(i + 2) % n];
                // Cross product of two successive edges: positive for a left turn, zero for a
                // straight one. The small negative limit leaves room for rounding, and the indices
                // wrap so that the corners at the seam are tested too.
                EXPECT_GE((b.x - a.x) * (d.y - b.y) - (b.y - a.y) * (d.x - b.x), -1e-6f)
                    << "convex and counter-clockwise";
            }
            total += vk::doubleSignedArea(piece);
        }
        // Counter-clockwise pieces have positive areas that add up, while the outline may be
        // clockwise and negative, hence the absolute value. Both sides are doubled areas: the L
        // shape covers 3, so its pieces must total 6. A lost or repeated piece would change the
        // sum.
        EXPECT_NEAR(total, std::abs(vk::doubleSignedArea(c.outline)), 1e-5);
    }
}

TEST(ConvexDecomposition, RefusesOutlinesWithoutAnInside) {
    // Corners are counted after repeated and straight-line ones are dropped: the second row keeps
    // two distinct points, and the third only the ends of its line. In the last row the corner (1,
    // 0) merely touches the bottom edge from (0, 0) to (2, 0), and that counts as crossing.
    const std::pair<std::vector<Vec2>, const char*> cases[] = {
        {{{0, 0}, {1, 0}}, "three corners"},
        {{{0, 0}, {1, 0}, {1, 0}, {0, 0}}, "three corners"},
        {{{0, 0}, {1, 1}, {2, 2}}, "three corners"},
        {{{0, 0}, {1, 1}, {1, 0}, {0, 1}}, "cross"},
        {{{0, 0}, {2, 0}, {2, 2}, {1, 0}, {0, 2}}, "cross"},
    };
    for (const auto& [outline, message] : cases) {
        std::vector<std::vector<Vec2>> pieces;
        std::string error;
        EXPECT_FALSE(vk::decomposeConvex(outline, 8, pieces, error));
        EXPECT_THAT(error, ::testing::HasSubstr(message));
    }
}

class PhysicsFields : public vktest::PhysicsFixture {};

// A mask can be written in three ways: a list of layer names, the word "Everything", or a number
// taken as the bits themselves.
TEST_F(PhysicsFields, SceneFilesSetBodiesCollidersAndMasks) {
    build(R"({"objects": [{"name": "Guard", "components": [
        {"type": "Rigidbody2D", "bodyType": "Kinematic", "gravityScale": 0.5, "mass": 3, "freezeRotation": true,
         "simulated": false},
        {"type": "PolygonCollider2D", "isTrigger": true, "offset": [1, 2], "friction": 0, "density": 2,
         "points": [[0, 0], [1, 0], [0, 1]]},
        {"type": "MaskHolder", "mask": ["Player", "Ground"]}]},
      {"name": "All", "components": [{"type": "MaskHolder", "mask": "Everything"}]},
      {"name": "Bits", "components": [{"type": "MaskHolder", "mask": 5}]}]})");
    auto* rb = object("Guard").getComponent<vk::Rigidbody2D>();
    EXPECT_EQ(rb->bodyType, vk::RigidbodyType2D::Kinematic);
    EXPECT_FLOAT_EQ(rb->gravityScale, 0.5f);
    EXPECT_FLOAT_EQ(rb->mass, 3);
    // The scene file's key is "freezeRotation", while the member it sets is called
    // `fixedRotation`.
    EXPECT_TRUE(rb->fixedRotation);
    EXPECT_FALSE(rb->simulated);
    auto* poly = object("Guard").getComponent<vk::PolygonCollider2D>();
    EXPECT_TRUE(poly->isTrigger);
    EXPECT_EQ(poly->offset, (Vec2{1, 2}));
    EXPECT_EQ(poly->points.size(), 3u);
    // The collider finds the body that sits on the same object.
    EXPECT_EQ(poly->attachedRigidbody(), rb);
    EXPECT_EQ(unsigned(object("Guard").getComponent<MaskHolder>()->mask), maskOf({"Player", "Ground"}));
    EXPECT_EQ(unsigned(object("All").getComponent<MaskHolder>()->mask), Physics2D::kAllLayers);
    EXPECT_EQ(unsigned(object("Bits").getComponent<MaskHolder>()->mask), 5u);
}

TEST_F(PhysicsFields, BadValuesStopTheLoadNamingTheObjectAndField) {
    // "Player" on its own is refused although "Everything" is accepted: a single layer still has
    // to be written as a list.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"type": "Rigidbody2D", "bodyType": "Flying"})",
         R"(field "Rigidbody2D.bodyType": expected "Dynamic", "Kinematic" or "Static")"},
        {R"({"type": "PolygonCollider2D", "points": [[0, 0], [1, 1], [1, 0], [0, 1]]})",
         R"(field "PolygonCollider2D.points": the outline's edges cross)"},
        {R"({"type": "PolygonCollider2D", "points": [[0, 0], [1, 1]]})",
         R"(field "PolygonCollider2D.points": an outline needs at least three corners)"},
        {R"({"type": "MaskHolder", "mask": ["Player", "Nope"]})", R"(field "MaskHolder.mask": unknown layer "Nope")"},
        {R"({"type": "MaskHolder", "mask": "Player"})", R"(field "MaskHolder.mask": expected a list of layer names)"},
    };
    for (const auto& [component, message] : cases) {
        std::string error;
        std::string scene = std::string(R"({"objects": [{"name": "Thing", "components": [)") + component + "]}]}";
        // Called directly so that the error text can be read. The message has to lead from the
        // file name through the object to the field, which is why the prefix is checked together
        // with each row's own text.
        EXPECT_FALSE(vk::SceneFile::build(scene, "bad.scene.json", error));
        EXPECT_THAT(error, ::testing::HasSubstr(std::string("bad.scene.json: object \"Thing\", ") + message));
    }
}

}  // namespace
