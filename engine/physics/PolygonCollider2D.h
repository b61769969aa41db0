#pragma once
// A polygon outline in its object's local space; a concave outline is split into convex pieces.
#include <vector>

#include "engine/physics/Collider2D.h"

namespace vk {

/// The corners of an outline, in order (either winding). Its own type so that scene files can
/// refuse a broken outline at load, naming the file, the object and the field.
struct PolygonPoints : std::vector<Vec2> {
    using std::vector<Vec2>::vector;
};

class PolygonCollider2D final : public Collider2D {
public:
    PolygonPoints points;

    bool localShape(ConvexPieces& pieces, std::string& error) const override;
};

}  // namespace vk
