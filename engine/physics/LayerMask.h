#pragma once
// A set of layers, one bit per index of vk::Layers, as ray casts and overlap queries take it.
#include <initializer_list>
#include <string_view>

#include "engine/core/Layers.h"

namespace vk {

struct LayerMask {
    unsigned bits = 0;

    static constexpr unsigned kEverything = 0xFFFFFFFFu;

    /// Converts to the plain bit set that Physics2D queries take.
    constexpr operator unsigned() const { return bits; }
    constexpr bool contains(int layer) const { return layer >= 0 && layer < 32 && ((bits >> layer) & 1u); }

    /// The mask of the named layers; unknown names are left out.
    static LayerMask of(std::initializer_list<std::string_view> names) { return {Layers::mask(names)}; }
    static constexpr LayerMask everything() { return {kEverything}; }
};

}  // namespace vk
