// Drawing the interface offscreen: the test scene's four languages, bitmap text scaled by whole
// numbers, sprites and fills, and canvas-group alpha.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <set>

#include "UiTestSupport.h"
#include "engine/assets/Resources.h"
#include "engine/render/RenderSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiRenderer.h"

namespace {

/// A software renderer on a surface; y counts from the top, as in the picture.
class Offscreen {
public:
    // If either SDL call fails, renderer_ stays null and ok() reports it; draw() and the pixel
    // readers need a picture that is ok.
    Offscreen(int w, int h) : w_(w), h_(h) {
        // The channel shifts in red(), green() and blue() depend on this format: 32 bits a pixel,
        // with alpha in the top byte and blue in the lowest.
        surface_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        renderer_ = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
    }
    ~Offscreen() {
        // The renderer goes first because it draws into the surface.
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool ok() const { return renderer_ != nullptr; }
    void draw(vk::UiRenderer& layer) {
        // Clears to opaque black, so a pixel with any green in it was drawn by the interface. The
        // ink and colour counts below rely on that.
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        layer.drawScreen(renderer_, w_, h_);
        // SDL may queue drawing commands; the flush makes sure they have reached the surface
        // before its pixels are read directly.
        SDL_RenderFlush(renderer_);
    }
    // The pitch is the length of a row in bytes and may include padding, so it is divided by the 4
    // bytes of a pixel instead of using the width. The point must lie inside the picture, as there
    // is no bounds check.
    Uint32 at(int x, int y) const { return static_cast<const Uint32*>(surface_->pixels)[y * (surface_->pitch / 4) + x]; }
    int red(int x, int y) const { return (at(x, y) >> 16) & 255; }
    int green(int x, int y) const { return (at(x, y) >> 8) & 255; }
    int blue(int x, int y) const { return at(x, y) & 255; }
    int height() const { return h_; }

private:
    int w_, h_;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
};

/// Pixel bounds, from the top left, of a screen rectangle (bottom-left origin).
struct Box {
    // x1 and y1 are one past the last pixel, which is how the loops over a box use them.
    int x0, y0, x1, y1;
};
// Flipping y swaps the edges: the rectangle's top gives y0. With a height of 720, a rectangle from
// y 30 to 80 becomes rows 640 to 690. Fractions are cut off.
Box boxOf(const vk::Rect& r, int screenHeight) {
    return {int(r.min.x), screenHeight - int(r.max().y), int(r.max().x), screenHeight - int(r.min.y)};
}

class UiRender : public vktest::UiFixture {
protected:
    explicit UiRender(int w = 1280, int h = 720) : picture(w, h) {
        // Layout follows the Screen size while drawing uses the picture's, so both get the same
        // numbers; otherwise boxes would not match the drawn pixels.
        vk::Screen::setOutputSize(w, h);
        // EXPECT because a constructor cannot use ASSERT, which returns from the function on
        // failure.
        EXPECT_TRUE(picture.ok()) << SDL_GetError();
    }
    // The body of a destructor runs before the members are destroyed, so the textures are released
    // while picture's renderer still exists.
    ~UiRender() override { ui.screenLayer().releaseTextures(); }

    void draw() { picture.draw(ui.screenLayer()); }
    // The leading :: is needed, since this member hides the free function of the same name.
    Box boxOf(const std::string& path) { return ::boxOf(vk::screenRectOf(*vk::GameObject::find(path)), picture.height()); }
    /// Pixels of a box whose green channel is above `threshold`: the ink of light text.
    std::vector<bool> inkIn(const Box& b, int threshold) {
        // Filled row by row, so two boxes of equal size can be compared pixel for pixel as whole
        // vectors.
        std::vector<bool> ink;
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x) ink.push_back(picture.green(x, y) > threshold);
        return ink;
    }
    Offscreen picture;
};

TEST_F(UiRender, TheTestSceneShowsEachLanguageAndItsFirstButtonSelected) {
    std::string error;
    ASSERT_TRUE(engine.loadScene("UiTest", error)) << error;
    // The first-selected object is applied when a frame runs, so the selection is checked only
    // after one.
    frames(1);
    EXPECT_EQ(selectedName(), "Restart");
    draw();

    const char* lines[] = {"Text(CNS)", "Text(CNT)", "Text(ENG)", "Text(JPY)"};
    std::vector<std::vector<bool>> inks;
    for (const char* line : lines) {
        std::vector<bool> ink = inkIn(boxOf(std::string("Canvas/Panel/") + line), 150);
        // Each line needs a fair amount of ink; without this check, a blank line would still count
        // as different from the others below.
        EXPECT_GT(std::count(ink.begin(), ink.end(), true), 400) << line << " has no text drawn";
        inks.push_back(ink);
    }
    // Every pair is compared once. Two languages showing the same text in equal boxes would give
    // equal ink and fail.
    for (std::size_t a = 0; a < inks.size(); ++a)
        for (std::size_t b = a + 1; b < inks.size(); ++b) EXPECT_NE(inks[a], inks[b]) << lines[a] << " and " << lines[b];

    // The selected button is tinted lighter than the others; its corner is clear of its label.
    Box restart = boxOf("Canvas/Panel/Buttons/Restart"), menu = boxOf("Canvas/Panel/Buttons/MainMenu");
    EXPECT_GT(picture.green(restart.x0 + 4, restart.y0 + 4), picture.green(menu.x0 + 4, menu.y0 + 4) + 40);

    // The bar is filled to 0.6 from the left.
    Box bar = boxOf("Canvas/Panel/Bar");
    int y = (bar.y0 + bar.y1) / 2, width = bar.x1 - bar.x0;
    // The samples at 55% and 65% of the width lie on either side of the fill's edge at 60%, far
    // enough away that rounding of the edge does not matter.
    EXPECT_GT(picture.green(bar.x0 + width * 55 / 100, y), 120);
    EXPECT_LT(picture.green(bar.x0 + width * 65 / 100, y), 40);
}

// At 1920 x 1080 the canvas scale is 1, so a font size in the JSON is also its size in pixels.
class UiRenderFullHd : public UiRender {
protected:
    UiRenderFullHd() : UiRender(1920, 1080) {}
    /// The height of the ink in a box; -1 if there is none.
    int inkHeight(const Box& b) {
        // Rows are scanned downwards: top keeps the first row with ink and bottom the latest. Both
        // are inclusive, hence the + 1; ink in rows 3 to 14 is 12 high.
        int top = -1, bottom = -1;
        for (int y = b.y0; y < b.y1; ++y)
            for (int x = b.x0; x < b.x1; ++x)
                if (picture.green(x, y) > 0) {
                    if (top < 0) top = y;
                    bottom = y;
                }
        return top < 0 ? -1 : bottom - top + 1;
    }
};

TEST_F(UiRenderFullHd, BitmapTextIsScaledByWholeNumbersWithoutSmoothing) {
    std::string texts;
    // The left edges at 320, 640 and 960 keep the 200-wide boxes apart, so no box holds ink from
    // its neighbour.
    for (int size : {16, 32, 48})
        texts += std::string(texts.empty() ? "" : ", ") + R"({"name": "T)" + std::to_string(size) +
                 R"(", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0],
                 "anchoredPosition": [)" + std::to_string(size * 20) + R"(, 500], "sizeDelta": [200, 200]},
                 {"type": "Text", "text": "木", "fontSize": )" + std::to_string(size) + "}]}";
    build(vktest::canvasScene(texts));
    draw();
    int base = inkHeight(boxOf("Canvas/T16"));
    // Stops here if the glyph is missing or tiny, because the multiples below are measured against
    // this height.
    ASSERT_GT(base, 8);
    // Exact equality is intended: whole-number scaling repeats each pixel row, while smoothing
    // could add faint rows that inkHeight would count.
    EXPECT_EQ(inkHeight(boxOf("Canvas/T32")), 2 * base);
    EXPECT_EQ(inkHeight(boxOf("Canvas/T48")), 3 * base);
    std::set<Uint32> colours;
    Box b = boxOf("Canvas/T48");
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) colours.insert(picture.at(x, y));
    EXPECT_EQ(colours.size(), 2u) << "ink and background only: no smoothed edges";
}

TEST_F(UiRenderFullHd, CharactersTheBitmapFontLacksComeSmoothFromItsFallback) {
    build(vktest::canvasScene(R"({"name": "Heart", "components": [{"type": "UiRect", "sizeDelta": [200, 200]},
        {"type": "Text", "text": "\u2665", "fontSize": 48, "alignment": "MiddleCenter"}]})"));
    draw();
    Box b = boxOf("Canvas/Heart");
    std::set<Uint32> colours;
    for (int y = b.y0; y < b.y1; ++y)
        for (int x = b.x0; x < b.x1; ++x) colours.insert(picture.at(x, y));
    EXPECT_GT(inkHeight(b), 20) << "drawn at about its 48 pixels";
    // Blended edges bring in shades between ink and background, whereas the bitmap text above has
    // exactly two colours.
    EXPECT_GT(colours.size(), 4u) << "a smooth font's edges blend";
}

TEST_F(UiRender, TheEnginesRendererDrawsTheInterfaceOverTheWorld) {
    // This test reads the engine's own 320 x 180 output, not the fixture's picture.
    auto& render = engine.add<vk::RenderSystem>(320, 180);
    build(vktest::canvasScene(R"({"name": "Red", "components": [{"type": "UiRect", "anchorMin": [0, 0],
        "anchorMax": [0.5, 1], "sizeDelta": [0, 0]}, {"type": "Image", "color": "#ff0000"}]})"));
    frames(1);
    render.drawFrame();
    vk::PixelImage shot = render.capture();
    ASSERT_EQ(shot.width, 320);
    // The shift drops the lowest byte and leaves red, green and blue. The anchors end the red at
    // half the width, x 160, so 40 and 280 are well inside either half.
    EXPECT_EQ(shot.at(40, 90) >> 8, 0xff0000u) << "the left half is the interface's red";
    EXPECT_NE(shot.at(280, 90) >> 8, 0xff0000u);
}

TEST_F(UiRender, CanvasGroupsFadeEverythingTheyHold) {
    // White squares under groups whose alphas multiply: 1, 0.5, 0.5 × 0.5 and 0.
    build(vktest::canvasScene(R"(
        {"name": "Full", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0],
          "anchoredPosition": [100, 100], "sizeDelta": [100, 100]}, {"type": "Image"}]},
        {"name": "Half", "components": [{"type": "CanvasGroup", "alpha": 0.5}], "children": [
          {"name": "Square", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0],
            "anchoredPosition": [300, 100], "sizeDelta": [100, 100]}, {"type": "Image"}]},
          {"name": "Quarter", "components": [{"type": "CanvasGroup", "alpha": 0.5}], "children": [
            {"name": "Square", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0],
              "anchoredPosition": [500, 100], "sizeDelta": [100, 100]}, {"type": "Image"}]}]}]},
        {"name": "Gone", "components": [{"type": "CanvasGroup", "alpha": 0}], "children": [
          {"name": "Square", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [0, 0],
            "anchoredPosition": [700, 100], "sizeDelta": [100, 100]}, {"type": "Image"}]}]})"));
    draw();
    // The squares are about 67 pixels wide and centred on their anchored positions, so the
    // whole-number division still samples near the middle: 100 units gives x 66 and row 720 - 66 =
    // 654.
    int y = picture.height() - 100 * 2 / 3;  // canvas units are 2/3 of a pixel at 1280 x 720
    struct Case {
        int x;
        int grey;
    } cases[] = {{100 * 2 / 3, 255}, {300 * 2 / 3, 128}, {500 * 2 / 3, 64}, {700 * 2 / 3, 0}};
    // White over black makes the red channel equal to the alpha: 0.5 gives about 128 and 0.25
    // about 64. The tolerance of 3 allows for rounding when blending in 8 bits.
    for (const Case& c : cases) EXPECT_NEAR(picture.red(c.x, y), c.grey, 3) << "square at x " << c.x;
}

/// A content folder in front of the real one, holding a 4 x 2 sprite: red left half, blue right.
class UiRenderSprites : public UiRender {
protected:
    UiRenderSprites() {
        // The process id keeps test processes running at the same time out of each other's folder.
        folder_ = std::filesystem::temp_directory_path() / ("vornik-ui-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder_ / "sprites");
        // The stream is a temporary, so the file is written and closed by the end of this
        // statement, before the folder becomes a root.
        std::ofstream(folder_ / "sprites" / "uitiny.px") << "size 4 2\npivot 0 0\npalette\n  r #ff0000\n  b #0000ff\n"
                                                           "end\n\nframe rb\nrrbb\nrrbb\n";
        auto roots = vk::Resources::roots();
        // Only the front is added to; the existing roots stay behind it for other content.
        roots.insert(roots.begin(), folder_);
        vk::Resources::setRoots(roots);
    }
    ~UiRenderSprites() override {
        std::error_code ec;
        // The overload with an error code reports a failed removal without throwing, which matters
        // in a destructor.
        std::filesystem::remove_all(folder_, ec);
    }
    std::filesystem::path folder_;
};

// Each sprite pixel becomes a 100 x 100 block on screen, red up to x 200 and blue up to 400. A
// fill of 0.75 must show 200 red and 100 blue: the picture is cut off at 300, not squeezed into
// that width.
TEST_F(UiRenderSprites, SpritesStretchWithSquarePixelsAndFillsCropThem) {
    build(vktest::canvasScene(R"({"name": "Pic", "components": [{"type": "UiRect", "anchorMin": [0, 0],
        "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [0, 0], "sizeDelta": [600, 300]},
        {"type": "Image", "sprite": "uitiny/rb"}]})"));
    auto* image = vk::GameObject::find("Canvas/Pic")->getComponent<vk::Image>();
    // Row 620 is halfway up the sprite; both of its rows have the same colours, so one line of
    // samples is enough.
    int y = picture.height() - 100;  // the sprite covers 400 x 200 pixels at the bottom left
    struct Case {
        vk::ImageType type;
        vk::FillOrigin origin;
        float fill;
        int redUpTo, blueUpTo;  // drawn pixels, from the left; 0 for none
    } cases[] = {
        {vk::ImageType::Simple, vk::FillOrigin::Left, 0.25f, 200, 400},  // not filled: the fill is ignored
        {vk::ImageType::Filled, vk::FillOrigin::Left, 0.5f, 200, 0},
        {vk::ImageType::Filled, vk::FillOrigin::Left, 0.75f, 200, 300},
        {vk::ImageType::Filled, vk::FillOrigin::Left, -2.0f, 0, 0},      // held at 0
        {vk::ImageType::Filled, vk::FillOrigin::Left, 7.0f, 200, 400},   // held at 1
    };
    for (const Case& c : cases) {
        // One image serves all cases, so type, origin and fill are set each time and nothing
        // carries over from the case before.
        image->type = c.type;
        image->fillOrigin = c.origin;
        image->setFillAmount(c.fill);
        draw();
        // Samples fall at 2, 6, 10 and so on, never on the edges at 200, 300 or 400, so the
        // colours can be compared exactly.
        for (int x = 2; x < 398; x += 4) {
            bool red = x < c.redUpTo, blue = !red && x < c.blueUpTo;
            EXPECT_EQ(picture.red(x, y), red ? 255 : 0) << "x " << x << " fill " << c.fill;
            EXPECT_EQ(picture.blue(x, y), blue ? 255 : 0) << "x " << x << " fill " << c.fill;
        }
    }
    // The type is still Filled from the last case. Half a fill from the right covers x 200 to 400,
    // leaving 150 black and 250 blue.
    image->fillOrigin = vk::FillOrigin::Right;  // growing from the right edge: only blue shows
    image->setFillAmount(0.5f);
    draw();
    EXPECT_EQ(picture.red(150, y), 0);
    EXPECT_EQ(picture.blue(250, y), 255);
}

}  // namespace
