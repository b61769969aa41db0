/*
 * Turns a box's size and offset into the one four-cornered piece its fixture is built from, and
 * registers the type with its fields at program start.
 */
#include "engine/physics/BoxCollider2D.h"

#include "engine/assets/FieldCodec.h"

namespace vk {

bool BoxCollider2D::localShape(ConvexPieces& pieces, std::string& error) const {
    // Asked as a negation so that a NaN size fails as well.
    if (!(size.x > 0 && size.y > 0)) {
        error = "size must be above zero in both directions";
        return false;
    }
    Vec2 h = size * 0.5f;
    pieces = {{offset + Vec2{-h.x, -h.y}, offset + Vec2{h.x, -h.y}, offset + Vec2{h.x, h.y},
               offset + Vec2{-h.x, h.y}}};
    return true;
}

namespace {
const bool registered = registerComponent<BoxCollider2D>("BoxCollider2D", [](TypeBuilder<BoxCollider2D>& t) {
    describeColliderFields(t);
    t.field("size", &BoxCollider2D::size);
});
}  // namespace

}  // namespace vk
