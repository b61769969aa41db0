// Interface layout: canvas scaling, anchors and pivots, nesting, and moves made through the transform.
#include <gtest/gtest.h>

#include <cmath>

#include "UiTestSupport.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"

namespace {

using vk::Rect;
using vk::Vec2;

// Runs on the fixture's simulated 1920 x 1080 output, where one canvas unit is one pixel, so the
// expected numbers can be read straight off the JSON until a test changes the output size.
// Rectangles have their origin at the bottom left.
class UiLayout : public vktest::UiFixture {
protected:
    // The path must name an object in the built scene, because the result of find is dereferenced
    // at once. Call it after a layout, since it reports where that pass put the rectangle.
    Rect screenRectOf(const std::string& path) { return vk::screenRectOf(*vk::GameObject::find(path)); }
};

// Compares position and size apart, within a hundredth of a pixel: scales such as 2/3 have no
// exact float value. The label tells which case failed.
void expectRect(const Rect& got, const Rect& want, const std::string& label) {
    EXPECT_NEAR(got.min.x, want.min.x, 0.01f) << label;
    EXPECT_NEAR(got.min.y, want.min.y, 0.01f) << label;
    EXPECT_NEAR(got.size.x, want.size.x, 0.01f) << label;
    EXPECT_NEAR(got.size.y, want.size.y, 0.01f) << label;
}

// For 3840 x 1080 the width ratio is 2 and the height ratio 1. Halfway between their logarithms is
// the square root of 2, about 1.414, where a plain average would give 1.5.
TEST(UiCanvasScale, BlendsWidthAndHeightFitInLogarithms) {
    struct Case {
        Vec2 screen;
        float match;
        float scale;
    } cases[] = {
        {{1920, 1080}, 0.5f, 1.0f},
        {{1280, 720}, 0.5f, 2.0f / 3.0f},
        {{3840, 1080}, 0.0f, 2.0f},             // width decides
        {{3840, 1080}, 1.0f, 1.0f},             // height decides
        {{3840, 1080}, 0.5f, std::sqrt(2.0f)},  // halfway, in logarithms
    };
    // A bare canvas outside any scene is enough, as scaleFor takes the screen size as an argument.
    vk::Canvas canvas;
    for (const Case& c : cases) {
        canvas.matchWidthOrHeight = c.match;
        EXPECT_NEAR(canvas.scaleFor(c.screen), c.scale, 1e-4f) << c.screen.x << "x" << c.screen.y << " match " << c.match;
    }
    // With scaling by screen size off, the fixed factor comes back whatever the screen. 3 is exact
    // in a float, so equality is fair here.
    canvas.scaleWithScreenSize = false;
    canvas.scaleFactor = 3;
    EXPECT_EQ(canvas.scaleFor({640, 480}), 3.0f);
}

// The pivot is the point of the rectangle that anchoredPosition places relative to the anchor. In
// the top-right case it lands at (1910, 1070), and taking off the 100 x 50 size gives (1810,
// 1020). With stretched anchors sizeDelta is added to the parent's size: 1920 - 40 = 1880, leaving
// 20 on each side.
TEST_F(UiLayout, AnchorsPivotsAndSizesPlaceRectangles) {
    struct Case {
        const char* rect;  // the UiRect's fields
        Rect want;         // on the 1920 x 1080 screen
    } cases[] = {
        {R"("sizeDelta": [200, 100])", {{860, 490}, {200, 100}}},
        {R"("anchorMin": [0, 0], "anchorMax": [0, 0], "pivot": [0, 0], "anchoredPosition": [20, 30], "sizeDelta": [100, 50])",
         {{20, 30}, {100, 50}}},
        {R"("anchorMin": [1, 1], "anchorMax": [1, 1], "pivot": [1, 1], "anchoredPosition": [-10, -10], "sizeDelta": [100, 50])",
         {{1810, 1020}, {100, 50}}},
        {R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0])", {{0, 0}, {1920, 1080}}},
        {R"("anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [-40, -40])", {{20, 20}, {1880, 1040}}},
        {R"("anchorMin": [0, 0], "anchorMax": [1, 0], "pivot": [0.5, 0], "sizeDelta": [0, 120])", {{0, 0}, {1920, 120}}},
        {R"("pivot": [0, 1], "sizeDelta": [300, 200])", {{960, 340}, {300, 200}}},
    };
    std::string children;
    // All cases become siblings R0, R1 and so on in one scene, so a single layout pass places them
    // and the index ties each object to its expected rectangle.
    for (std::size_t i = 0; i < std::size(cases); ++i)
        children += (i ? ", " : "") + std::string(R"({"name": "R)") + std::to_string(i) +
                    R"(", "components": [{"type": "UiRect", )" + cases[i].rect + "}]}";
    build(vktest::canvasScene(children));
    ui.layout();
    for (std::size_t i = 0; i < std::size(cases); ++i)
        expectRect(screenRectOf("Canvas/R" + std::to_string(i)), cases[i].want, cases[i].rect);
}

TEST_F(UiLayout, NestedRectanglesFollowTheScreenAndTheirParentsScale) {
    build(vktest::canvasScene(R"({"name": "Panel", "components": [{"type": "UiRect", "anchorMin": [1, 0],
        "anchorMax": [1, 0], "pivot": [1, 0], "sizeDelta": [600, 300]}], "children": [
        {"name": "Bar", "components": [{"type": "UiRect", "anchorMin": [0, 1], "anchorMax": [1, 1],
         "pivot": [0.5, 1], "anchoredPosition": [0, -20], "sizeDelta": [-40, 30]}]}]})"));
    // The panel spans x 1320 to 1920 and y 0 to 300. The bar is 600 - 40 = 560 wide and centred,
    // so it starts at 1340; its top is 20 below the panel's, at 280, and its height of 30 puts the
    // bottom at 250.
    ui.layout();
    expectRect(screenRectOf("Canvas/Panel/Bar"), {{1340, 250}, {560, 30}}, "at 1920x1080");

    vk::Screen::setOutputSize(1280, 720);  // canvas scale 2/3: the same layout, shrunk
    ui.layout();
    expectRect(screenRectOf("Canvas/Panel/Bar"), {{1340 * 2 / 3.0f, 250 * 2 / 3.0f}, {560 * 2 / 3.0f, 20}}, "at 1280x720");

    // Back to canvas scale 1 first, so that only the panel's own scale changes the numbers below.
    vk::Screen::setOutputSize(1920, 1080);
    vk::GameObject::find("Canvas/Panel")->transform().localScale = {0.5f, 0.5f, 1};  // about its pivot, lower right
    ui.layout();
    // The pivot at (1920, 0) stays put while the panel halves to 300 x 150. The bar's inset halves
    // with it, from 20 to 10, hence x 1630.
    expectRect(screenRectOf("Canvas/Panel"), {{1620, 0}, {300, 150}}, "panel at half scale");
    expectRect(screenRectOf("Canvas/Panel/Bar"), {{1630, 125}, {280, 15}}, "bar at half scale");
}

TEST_F(UiLayout, MovingALaidOutTransformMovesItsAnchoredPosition) {
    build(vktest::canvasScene(R"({"name": "Button", "components": [{"type": "UiRect", "anchorMin": [1, 1],
        "anchorMax": [1, 1], "anchoredPosition": [-100, -100], "sizeDelta": [80, 80]}]})"));
    ui.layout();
    vk::GameObject* button = vk::GameObject::find("Canvas/Button");
    // The position is that of the pivot, here the button's centre: 100 in from the top-right
    // corner at (1920, 1080).
    EXPECT_EQ(button->transform().position().xy(), (Vec2{1820, 980}));

    button->transform().setPosition({400, 300, 0});  // placed at a screen point, as a gallery does
    // This pass must take the moved transform as the new truth and write it back to
    // anchoredPosition; restoring the old offset would undo the move.
    ui.layout();
    EXPECT_NEAR(button->transform().position().x, 400, 0.01f);
    EXPECT_NEAR(button->transform().position().y, 300, 0.01f);
    EXPECT_NEAR(button->getComponent<vk::UiRect>()->anchoredPosition.x, 400 - 1920, 0.01f);

    vk::Screen::setOutputSize(1280, 720);  // the offset from the corner scales with the canvas
    ui.layout();
    // The stored offset of -1520 units becomes about -1013.3 pixels at scale 2/3, which puts the
    // button at about 266.7.
    EXPECT_NEAR(button->transform().position().x, 1280 - 1520 * 2 / 3.0f, 0.01f);
}

}  // namespace
