/*
 * Splits a polygon outline into convex pieces within Box2D's vertex limit, both when a scene is
 * read and when the collider's shape is asked for. Both paths share one split, so they refuse the
 * same outlines; loading keeps only the outline and drops the pieces.
 */
#include "engine/physics/PolygonCollider2D.h"

#include <box2d/box2d.h>

#include "engine/assets/FieldCodec.h"
#include "engine/physics/ConvexDecomposition.h"

namespace vk {
namespace {

bool splitOutline(const std::vector<Vec2>& outline, ConvexPieces& pieces, std::string& error) {
    return decomposeConvex(outline, b2_maxPolygonVertices, pieces, error);
}

}  // namespace

bool PolygonCollider2D::localShape(ConvexPieces& pieces, std::string& error) const {
    if (!splitOutline(points, pieces, error)) return false;
    // The offset moves the finished pieces, so `points` stays as written.
    for (auto& piece : pieces)
        for (Vec2& p : piece) p = p + offset;
    return true;
}

/// An outline is checked as it is read, so a broken one stops the load with its place.
template <>
struct FieldCodec<PolygonPoints> {
    static void read(const nlohmann::json& j, PolygonPoints& out, FieldReader& r) {
        // Read into a local first, so `out` is unchanged when the read or the split fails.
        std::vector<Vec2> outline;
        FieldCodec<std::vector<Vec2>>::read(j, outline, r);
        if (!r.ok()) return;
        ConvexPieces pieces;
        std::string error;
        if (!splitOutline(outline, pieces, error)) return r.failMessage(error);
        out.assign(outline.begin(), outline.end());
    }
};

namespace {
const bool registered =
    registerComponent<PolygonCollider2D>("PolygonCollider2D", [](TypeBuilder<PolygonCollider2D>& t) {
        describeColliderFields(t);
        t.field("points", &PolygonCollider2D::points);
    });
}  // namespace

}  // namespace vk
