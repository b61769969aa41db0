// Icons from a frame: square, crisp when scaled up, averaged by area when scaled down.
#include <gtest/gtest.h>

#include "engine/render/PixelIcon.h"

namespace {

constexpr std::uint32_t kRed = 0xff0000ff, kClear = 0;

TEST(PixelIcon, TheOpaquePartIsCentredAndScaledUpByWholeNumbers) {
    // A 1x2 red bar in a 5x4 frame with transparent surroundings: squared to 4x4 (2 plus the
    // one-pixel margin each way), then 3 times to 12 pixels in a 13-pixel icon.
    vk::PixelImage frame{5, 4, std::vector<std::uint32_t>(20, kClear)};
    frame.rgba[1 * 5 + 2] = frame.rgba[2 * 5 + 2] = kRed;
    vk::PixelImage icon = vk::pixelIcon(frame, 13);
    ASSERT_EQ(icon.width, 13);
    ASSERT_EQ(icon.height, 13);
    // Square 4x4: the bar sits in column 1 (of 0..3), rows 1 and 2; at 3x from offset 0.
    for (int y = 0; y < 13; ++y)
        for (int x = 0; x < 13; ++x) {
            const bool inBar = x >= 3 && x < 6 && y >= 3 && y < 9;
            EXPECT_EQ(icon.at(x, y), inBar ? kRed : kClear) << x << "," << y;
        }
}

TEST(PixelIcon, ScaledDownEachPixelIsTheMeanOfWhatItCoversTransparencyNotDarkening) {
    // One opaque pixel squared to 3x3, shrunk to 1 pixel: a ninth of the cover, still pure red.
    vk::PixelImage frame{1, 1, {kRed}};
    vk::PixelImage icon = vk::pixelIcon(frame, 1);
    ASSERT_EQ(icon.rgba.size(), 1u);
    EXPECT_EQ(icon.at(0, 0) >> 8, kRed >> 8) << "colour kept";
    EXPECT_EQ(icon.at(0, 0) & 0xff, 28u) << "alpha 255 / 9";
}

}  // namespace
