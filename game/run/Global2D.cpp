/*
 * Registers both holder types with their references as named fields; the two L1 fields belong to
 * separate classes and are set independently.
 */
#include "game/run/Global2D.h"

#include "engine/assets/FieldCodec.h"

namespace {
const bool registered = [] {
    vk::registerComponent<Global2D>("Global2D", [](vk::TypeBuilder<Global2D>& t) {
        t.field("L1", &Global2D::L1).field("L2", &Global2D::L2).field("L3", &Global2D::L3).field("L4", &Global2D::L4);
    });
    vk::registerComponent<Global2DToilet>("Global2DToilet", [](vk::TypeBuilder<Global2DToilet>& t) {
        t.field("L1", &Global2DToilet::L1);
    });
    return true;
}();
}  // namespace
