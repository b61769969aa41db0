#pragma once
// Icons from pixel art: a frame made square and brought to an icon size.
#include "engine/render/PixelArt.h"

namespace vk {

/// A `size`×`size` icon of a frame's opaque part, centred with a one-pixel margin: scaled up by
/// whole numbers (crisp, with a transparent border for what is left over) when the size is at
/// least the art's own, averaged down by area when it is smaller.
PixelImage pixelIcon(const PixelImage& frame, int size);

}  // namespace vk
