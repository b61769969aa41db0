#pragma once
// An axis-aligned box in its object's local space, centred on the offset.
#include "engine/physics/Collider2D.h"

namespace vk {

class BoxCollider2D final : public Collider2D {
public:
    /// Width and height in local units, before the object's scale.
    Vec2 size{1, 1};

    bool localShape(ConvexPieces& pieces, std::string& error) const override;
};

}  // namespace vk
