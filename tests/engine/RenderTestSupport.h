#pragma once
// Offscreen pictures for render tests: a tiny content folder of flat-colour sheets, a camera at
// the origin and a software RenderSystem, with helpers that read the picture back.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/Screen.h"
#include "support/EngineFixture.h"

namespace vktest {

/// The pure colours of the sheets below as a picture holds them (RGBA).
inline constexpr std::uint32_t kRed = 0xff0000ffu, kBlue = 0x0000ffffu, kWhite = 0xffffffffu,
                               kBlack = 0x000000ffu;

/// Sheets every render test can use; colours are pure so that pixels can be compared exactly.
/// "tiny/rb": 4 x 2, red left half, blue right half, pivot at the bottom-left corner.
/// "tiny/white": the same size in white. "block": 32 x 32 (one unit) of white, pivot at the centre.
inline constexpr const char* kTinySheet = R"(size 4 2
pivot 0 0
palette
  r #ff0000
  b #0000ff
  w #ffffff
end

frame rb
rrbb
rrbb

frame white
wwww
wwww
)";

inline std::string blockSheet() {
    std::string text = "size 32 32\npivot 16 16\npalette\n  w #ffffff\nend\n\nframe plain\n";
    for (int i = 0; i < 32; ++i) text += std::string(32, 'w') + "\n";
    return text;
}

/// Red, green, blue and alpha of a 0xRRGGBBAA pixel.
struct Rgb {
    int r, g, b;
};
inline Rgb rgbOf(std::uint32_t p) { return {int(p >> 24), int((p >> 16) & 255), int((p >> 8) & 255)}; }
inline double lumaOf(std::uint32_t p) {
    Rgb c = rgbOf(p);
    return 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
}

class RenderFixture : public EngineFixture {
protected:
    /// An offscreen picture of width x height with the test sheets as the only content.
    explicit RenderFixture(int width = 64, int height = 36) {
        content_ = std::filesystem::temp_directory_path() /
                   ("vornik-render-" + std::to_string(::getpid()) + "-" + std::to_string(++counter()));
        std::filesystem::create_directories(content_ / "sprites");
        write("sprites/tiny.px", kTinySheet);
        write("sprites/block.px", blockSheet());
        vk::Resources::setRoots({content_});
        vk::Screen::reset();
        renderer = &engine.add<vk::RenderSystem>(width, height);
    }
    ~RenderFixture() override {
        std::error_code ec;
        std::filesystem::remove_all(content_, ec);
    }

    void write(const std::string& relative, const std::string& text) {
        std::filesystem::create_directories((content_ / relative).parent_path());
        std::ofstream(content_ / relative) << text;
    }
    const std::filesystem::path& contentFolder() const { return content_; }

    /// Draws the current scene and keeps its pixels.
    void draw() {
        renderer->drawFrame();
        picture = renderer->capture();
        ASSERT_GT(picture.width, 0) << "the picture could not be read back";
    }
    std::uint32_t at(int x, int y) const { return picture.at(x, y); }
    double luma(int x, int y) const { return lumaOf(at(x, y)); }
    double meanLuma() const {
        double sum = 0;
        for (std::uint32_t p : picture.rgba) sum += lumaOf(p);
        return sum / double(picture.rgba.size());
    }

    vk::RenderSystem* renderer = nullptr;
    vk::PixelImage picture;

private:
    static int& counter() {
        static int n = 0;
        return n;
    }
    std::filesystem::path content_;
};

}  // namespace vktest
