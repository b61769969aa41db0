/*
 * Turns an animation or sprite frame into a square icon. pixelIcon first crops the frame to its
 * opaque part and centres that on a transparent square, then compares the wanted size with the
 * square's side to choose between whole-number enlargement and area averaging. Both scalers read
 * one side length for both axes, so they depend on the square being made first.
 */
#include "engine/render/PixelIcon.h"

#include <algorithm>
#include <cmath>

namespace vk {
namespace {

std::uint8_t alphaOf(std::uint32_t rgba) { return rgba & 0xff; }

/// The frame's opaque part centred on a square with a one-pixel margin.
PixelImage squared(const PixelImage& frame) {
    // The bounds start inside out, so the first opaque pixel sets all four, and right stays -1
    // when there is none.
    int left = frame.width, right = -1, top = frame.height, bottom = -1;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x)
            if (alphaOf(frame.at(x, y))) {
                left = std::min(left, x), right = std::max(right, x);
                top = std::min(top, y), bottom = std::max(bottom, y);
            }
    // A frame with nothing opaque becomes one transparent pixel, which keeps the divisions by
    // art.width in scaledUp from being by zero.
    if (right < 0) return {1, 1, {0}};
    // An opaque part of 10 by 6 gives a side of 12, with offsets of 1 across and 3 down.
    const int w = right - left + 1, h = bottom - top + 1, side = std::max(w, h) + 2;
    PixelImage out{side, side, std::vector<std::uint32_t>(std::size_t(side) * std::size_t(side), 0)};
    const int ox = (side - w) / 2, oy = (side - h) / 2;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.rgba[std::size_t((oy + y) * side + ox + x)] = frame.at(left + x, top + y);
    return out;
}

PixelImage scaledUp(const PixelImage& art, int size) {
    // Art 12 wide in a 32-pixel icon gives k = 2 and an offset of 4: 24 drawn pixels with 4 clear
    // on each side. An odd remainder puts the extra clear pixel at the right and bottom.
    const int k = size / art.width, offset = (size - art.width * k) / 2;
    PixelImage out{size, size, std::vector<std::uint32_t>(std::size_t(size) * std::size_t(size), 0)};
    for (int y = 0; y < art.height * k; ++y)
        for (int x = 0; x < art.width * k; ++x)
            out.rgba[std::size_t((offset + y) * size + offset + x)] = art.at(x / k, y / k);
    return out;
}

/// Each icon pixel is the area-weighted mean of the art pixels it covers, colours weighted by
/// their opacity so that transparent pixels do not darken the edges.
PixelImage averagedDown(const PixelImage& art, int size) {
    PixelImage out{size, size, std::vector<std::uint32_t>(std::size_t(size) * std::size_t(size), 0)};
    // Art pixels per icon pixel: 48 into 32 gives 1.5, so icon pixel 1 covers art from 1.5 to 3.0,
    // half of pixel 1 and all of pixel 2.
    const double step = double(art.width) / size;
    auto span = [step](int i, int j) {  // overlap of icon pixel i with art pixel j, along one axis
        return std::max(0.0, std::min((i + 1) * step, j + 1.0) - std::max(i * step, double(j)));
    };
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            double sum[4] = {0, 0, 0, 0}, area = 0;
            for (int sy = int(y * step); sy < std::min(art.height, int(std::ceil((y + 1) * step))); ++sy)
                for (int sx = int(x * step); sx < std::min(art.width, int(std::ceil((x + 1) * step))); ++sx) {
                    const double w = span(x, sx) * span(y, sy);
                    const std::uint32_t p = art.at(sx, sy);
                    const double a = alphaOf(p) / 255.0;
                    for (int c = 0; c < 3; ++c) sum[c] += w * a * ((p >> (24 - 8 * c)) & 0xff);
                    sum[3] += w * a;
                    area += w;
                }
            // With no opacity gathered the pixel stays transparent, and the division by sum[3]
            // below is avoided.
            if (sum[3] <= 0) continue;
            // Opacity is averaged over the whole area, but colour only over the opacity: half red
            // and half clear gives full red at alpha 128.
            std::uint32_t pixel = std::uint32_t(std::lround(255.0 * sum[3] / area));
            for (int c = 0; c < 3; ++c) pixel |= std::uint32_t(std::lround(sum[c] / sum[3])) << (24 - 8 * c);
            out.rgba[std::size_t(y * size + x)] = pixel;
        }
    return out;
}

}  // namespace

PixelImage pixelIcon(const PixelImage& frame, int size) {
    const PixelImage art = squared(frame);
    return size >= art.width ? scaledUp(art, size) : averagedDown(art, size);
}

}  // namespace vk
