// Offscreen pictures: where sprites land, how lights, darkness and brightness change the picture.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/Script.h"
#include "engine/render/Camera.h"
#include "engine/render/Light2D.h"
#include "engine/render/SpriteRenderer.h"
#include "tests/engine/RenderTestSupport.h"

namespace {

using vktest::rgbOf;

// Scenes built from JSON are drawn offscreen, and single pixels or brightness values of the result
// are compared with expected ones. A test builds a scene, may change objects or renderer settings,
// then calls draw(), which refreshes the picture that at(), luma() and meanLuma() read; a change
// made after draw() shows only in the next one. The fixtures set the picture size, so that
// together with the camera size a known number of screen pixels falls on each art pixel. The
// screenshot tests go without draw() and check the files the renderer writes.
constexpr std::uint32_t kRed = 0xff0000ffu, kBlue = 0x0000ffffu, kBlack = 0x000000ffu;

// The frame is 2.25 x orthographicSize units tall: 0.5 fills a 36-pixel-high picture at 32 pixels a unit.
std::string cameraJson(float orthographicSize = 0.5f, const char* background = "#000000") {
    // The object carries no comma before or after it, so callers put it first in the array and add
    // the comma themselves. The lighting scenes pass 2.5: 2.25 x 2.5 = 5.625 units, times 32 gives
    // their 180 pixels.
    return R"({"name": "Cam", "tag": "MainCamera", "position": [0, 0, -10], "components": [{"type": "Camera",
              "orthographicSize": )" + std::to_string(orthographicSize) + R"(, "backgroundColor": ")" + background + "\"}]}";
}

// ---- placement: 64 x 36, one screen pixel an art pixel, the origin at pixel (32, 18) ----

class RenderPlacement : public vktest::RenderFixture {};

// Untransformed, the 4 x 2 sprite covers columns 32 to 35 and rows 16 to 17, red in the left two
// columns and blue in the right two. Its pivot is its bottom-left corner and stays at the origin,
// so a mirror or half turn moves it to the other side of that point instead of turning it in
// place.
TEST_F(RenderPlacement, MirrorsTurnsAndScalesAboutThePivot) {
    // Both JSON fragments must be empty or end in a comma, because further members follow them in
    // the scene text.
    struct Case {
        const char* what;
        const char* transform;  // JSON members of the sprite's object
        const char* renderer;   // JSON members of its SpriteRenderer
        int redX, redY, blueX, blueY;  // one pixel of each half
        int emptyX, emptyY;            // a pixel the sprite must not cover
    };
    // The quarter turn runs counter-clockwise: the sprite's x axis points up and its y axis left,
    // so it covers columns 30 to 31 and rows 14 to 17, with red in rows 16 and 17 next to the
    // pivot. Doubling the width puts red in columns 32 to 35 and blue in 36 to 39, so 40 is the
    // first empty one.
    const Case cases[] = {
        {"plain", "", "", 32, 16, 34, 17, 31, 16},
        {"turned 180 about y (faces left)", R"("rotation": [0, 180, 0],)", "", 31, 16, 29, 17, 32, 16},
        {"flipX", "", R"("flipX": true,)", 31, 16, 29, 17, 32, 16},
        {"flipY", "", R"("flipY": true,)", 32, 18, 34, 19, 32, 17},
        {"negative x scale", R"("scale": [-1, 1, 1],)", "", 31, 17, 28, 16, 32, 17},
        {"scaled twice as wide", R"("scale": [2, 1, 1],)", "", 35, 16, 36, 17, 40, 16},
        {"half turn about z", R"("rotation": [0, 0, 180],)", "", 31, 18, 29, 19, 32, 18},
        {"quarter turn about z", R"("rotation": [0, 0, 90],)", "", 31, 17, 30, 14, 32, 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one engine; emptying the world keeps the previous case's sprite out of
        // this picture.
        engine.world().clear();
        build(R"({"objects": [)" + cameraJson() + R"(, {"name": "S", )" + c.transform +
              R"( "components": [{"type": "SpriteRenderer", )" + c.renderer + R"( "sprite": "tiny/rb"}]}]})");
        draw();
        EXPECT_EQ(at(c.redX, c.redY), kRed);
        EXPECT_EQ(at(c.blueX, c.blueY), kBlue);
        EXPECT_EQ(at(c.emptyX, c.emptyY), kBlack);
    }
}

// At 32 pixels a unit, an offset of 0.25 is 8 pixels: the hidden sprite would cover columns 24 to
// 27, and the half-transparent one lies in rows 8 and 9. None of the three overlap, so each
// sampled pixel shows one sprite over black.
TEST_F(RenderPlacement, ColourTintsAndZeroAlphaHides) {
    build(R"({"objects": [)" + cameraJson() + R"(,
        {"name": "Green", "components": [{"type": "SpriteRenderer", "sprite": "tiny/white", "color": [0, 1, 0, 1]}]},
        {"name": "Hidden", "position": [-0.25, 0, 0], "components": [{"type": "SpriteRenderer", "sprite": "tiny/white",
         "color": [1, 1, 1, 0]}]},
        {"name": "Half", "position": [0, 0.25, 0], "components": [{"type": "SpriteRenderer", "sprite": "tiny/white",
         "color": [1, 1, 1, 0.5]}]}]})");
    draw();
    EXPECT_EQ(at(33, 17), 0x00ff00ffu);
    EXPECT_EQ(at(25, 17), kBlack) << "alpha 0 draws nothing";
    vktest::Rgb half = rgbOf(at(33, 9));
    // Half of 255 is 127.5; the tolerance allows for rounding in the blend.
    EXPECT_NEAR(half.r, 128, 2) << "alpha 0.5 over black";
    // Three sprites are in the scene, but the one with alpha 0 does not count as drawn.
    EXPECT_EQ(renderer->spritesDrawn(), 2);
}

// ---- the picture matches the projection: 128 x 72, two screen pixels an art pixel ----

class RenderProjection : public vktest::RenderFixture {
protected:
    RenderProjection() : RenderFixture(128, 72) {}
};

// One scene serves all cases, with camera and sprite moved between draws. In the second case the
// sprite is 0.25 units right of and above the camera, which is 8 art pixels or 16 screen pixels,
// so its pivot belongs at column 64 + 16 = 80 and 36 - 16 = 20 rows from the top.
TEST_F(RenderProjection, SpritesLandWhereWorldToScreenPointSays) {
    struct Case {
        vk::Vec3 camera, sprite;
    };
    const Case cases[] = {
        {{0, 0, -10}, {0, 0, 0}},
        {{0.25f, -0.5f, -10}, {0.5f, -0.25f, 0}},
        {{-1.5f, 0.75f, -10}, {-1.75f, 0.5f, 0}},
    };
    build(R"({"objects": [)" + cameraJson(0.5f) + R"(,
        {"name": "S", "components": [{"type": "SpriteRenderer", "sprite": "tiny/white"}]}]})");
    vk::Camera* camera = vk::Camera::main();
    // The exact comparisons below need a whole zoom: 72 rows over a target of 36 give 2 screen
    // pixels an art pixel.
    ASSERT_TRUE(camera->fit().wholeZoom());
    ASSERT_EQ(camera->fit().targetH, 36);
    for (const Case& c : cases) {
        camera->transform().localPosition = c.camera;
        vk::GameObject::find("S")->transform().localPosition = c.sprite;
        draw();
        // These start values lie outside the picture, so a sprite that is not drawn fails the
        // comparison.
        int minX = 999, maxY = -1;
        for (int y = 0; y < picture.height; ++y)
            for (int x = 0; x < picture.width; ++x)
                if (at(x, y) != kBlack) minX = std::min(minX, x), maxY = std::max(maxY, y);
        // Screen points count y upwards from the bottom while picture rows count downwards, hence
        // the subtraction from the height. The pivot is a corner between pixels, so it matches the
        // sprite's first column and the row just below its last one.
        vk::Vec3 s = camera->worldToScreenPoint(c.sprite);  // the pivot: the sprite's bottom-left corner
        EXPECT_EQ(minX, int(s.x)) << "camera x " << c.camera.x;
        EXPECT_EQ(maxY + 1, picture.height - int(s.y)) << "camera y " << c.camera.y;
    }
}

// ---- light: 320 x 180, one screen pixel an art pixel, a white wall over the whole view ----

class RenderLighting : public vktest::RenderFixture {
protected:
    RenderLighting() : RenderFixture(320, 180) {}

    /// A white wall, dark ambient light, and whatever else the test adds.
    void scene(const std::string& lighting, const std::string& extra) {
        // The view is 10 x 5.625 units and the wall 12 x 8, so no background shows at the edges.
        // The extra objects are appended after the last one and must therefore begin with a comma.
        build(R"({"objects": [)" + cameraJson(2.5f) + R"(,
            {"name": "Wall", "scale": [12, 8, 1], "components": [{"type": "SpriteRenderer", "sprite": "block",
             "sortingLayer": "Background"}]},
            {"name": "Lighting", "components": [{"type": "SceneLighting", )" + lighting + "}]}" + extra + "]}");
    }
    // Added fields follow an existing member and need a leading comma too. The lamp has no
    // position, so it sits at the centre of the view.
    static std::string pointLight(const std::string& fields = "") {
        return R"(, {"name": "Lamp", "components": [{"type": "Light2D", "radius": 2, "softness": 0.8 )" + fields + "}]}";
    }
    // With black ambient light and no vignette or grain, whatever brightness the wall shows comes
    // from the lights under test.
    static constexpr const char* kDark = R"("ambient": "#000000", "vignette": 0, "grain": 0)";
};

// The four samples must fall strictly from the centre outwards, and the last, 70 pixels out, lies
// past the 64-pixel radius and must be almost black.
TEST_F(RenderLighting, APoolIsBrightestAtItsCentreAndEndsAtItsRadius) {
    scene(kDark, pointLight());
    draw();
    // Samples along +x from the light at (160, 90); 64 pixels make its radius of 2 units.
    double centre = luma(160, 90), inner = luma(160 + 24, 90), outer = luma(160 + 52, 90), beyond = luma(160 + 70, 90);
    EXPECT_GT(centre, 240);
    EXPECT_GT(centre, inner);
    EXPECT_GT(inner, outer);
    EXPECT_GT(outer, beyond);
    EXPECT_LT(beyond, 2);
    // Pixel 184's centre lies 24.5 pixels right of the light, as does pixel 135's on the left.
    EXPECT_NEAR(luma(160 - 25, 90), inner, 2) << "round, not lopsided";
    EXPECT_NEAR(luma(160, 90 + 24), inner, 2);
}

// The cases are different ways for a light to contribute nothing. The limit applies to the
// brightest pixel of the whole picture, so even a small leftover pool of light would fail.
TEST_F(RenderLighting, DarknessWithoutLightsIsNearBlack) {
    struct Case {
        const char* what;
        std::string extra;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"no light at all", "", [] {}},
        {"a light whose object is inactive", pointLight(), [] { vk::GameObject::find("Lamp")->setActive(false); }},
        {"a disabled light", pointLight(),
         [] { vk::GameObject::find("Lamp")->getComponent<vk::Light2D>()->setEnabled(false); }},
        {"a light following its sprite's alpha of 0",
         R"(, {"name": "Lamp", "components": [{"type": "Light2D", "radius": 2, "followSprite": true},
             {"type": "SpriteRenderer", "sprite": "tiny/white", "color": [1, 1, 1, 0]}]})",
         [] {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        scene(R"("vignette": 0, "grain": 0)", c.extra);  // the default ambient: a dim blue-grey
        // The light is switched off after the scene is built and before it is drawn, so a light
        // that was once active must leave nothing behind.
        c.act();
        draw();
        double brightest = 0;
        for (std::uint32_t p : picture.rgba) brightest = std::max(brightest, vktest::lumaOf(p));
        EXPECT_LT(brightest, 24);
        engine.world().clear();
    }
}

// The dark picture in between shows that the light really went out, so the final bright one cannot
// be left over from the start.
TEST_F(RenderLighting, LightsComeBackWhenTheirObjectIsActivatedAgain) {
    scene(kDark, pointLight());
    vk::GameObject* lamp = vk::GameObject::find("Lamp");
    lamp->setActive(false);
    draw();
    EXPECT_LT(luma(160, 90), 2);
    lamp->setActive(true);
    draw();
    EXPECT_GT(luma(160, 90), 240);
}

// Directions are in degrees, with 0 along +x and -90 down, while picture rows grow downwards, so
// "below" means a larger y. The third sample is 30 pixels right and 5 down, about 80 degrees off
// the axis and far outside a 60-degree opening.
TEST_F(RenderLighting, ConesShineTheirWayAndMirrorWithTheirObject) {
    scene(kDark, R"(, {"name": "Down", "components": [{"type": "Light2D", "kind": "Cone", "radius": 2,
        "angle": 60, "direction": -90}]})");
    draw();
    EXPECT_GT(luma(160, 90 + 30), 100) << "below the apex";
    EXPECT_LT(luma(160, 90 - 30), 2) << "above it";
    EXPECT_LT(luma(160 + 30, 90 + 5), 2) << "outside the opening";

    engine.world().clear();
    scene(kDark, R"(, {"name": "Left", "rotation": [0, 180, 0], "components": [{"type": "Light2D", "kind": "Cone",
        "radius": 2, "angle": 60, "direction": 0}]})");
    draw();
    EXPECT_GT(luma(160 - 30, 90), 100) << "a light facing +x faces -x when its object is turned about y";
    EXPECT_LT(luma(160 + 30, 90), 2);
}

// Both signs are the same white sprite on a black-lit wall and differ in layer and position. The
// second stands one unit to the left, hence the 32 pixels in its sample.
TEST_F(RenderLighting, UnlitLayersShineInTheDark) {
    scene(kDark, R"(, {"name": "Sign", "components": [{"type": "SpriteRenderer", "sprite": "tiny/white",
        "sortingLayer": "Glow"}]}, {"name": "Dull", "position": [-1, 0, 0], "components": [{"type": "SpriteRenderer",
        "sprite": "tiny/white", "sortingLayer": "Foreground"}]})");
    draw();
    EXPECT_EQ(at(161, 89), 0xffffffffu);
    EXPECT_LT(luma(161 - 32, 89), 2) << "a lit layer stays dark";
}

// White ambient light would leave the wall white everywhere, so the dark corner can only come from
// the vignette.
TEST_F(RenderLighting, VignetteDarkensTheCorners) {
    scene(R"("ambient": "#ffffff", "vignette": 0.8, "grain": 0)", "");
    draw();
    EXPECT_GT(luma(160, 90), 250);
    EXPECT_LT(luma(2, 2), 120);
}

/// The brightness setting and the light multiplier, in a lit scene and in an unlit one.
TEST_F(RenderLighting, BrightnessAndLightMultiplierRaiseTheMeanInOrder) {
    const std::string lit = R"("ambient": "#101018", "vignette": 0.4, "grain": 0.05)";
    struct Case {
        const char* what;
        bool lighting;
        // A plain function pointer is enough because the two lambdas below capture nothing.
        void (*set)(vk::RenderSystem&, float);
        float values[3];
    };
    auto brightness = [](vk::RenderSystem& r, float v) { r.setBrightness(v); };
    auto multiplier = [](vk::RenderSystem& r, float v) { r.setLightMultiplier(v); };
    const Case cases[] = {
        {"brightness, lit", true, brightness, {-0.6f, 0, 0.8f}},
        {"brightness, unlit", false, brightness, {-0.6f, 0, 0.8f}},
        {"light multiplier", true, multiplier, {0, 1, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.lighting) {
            scene(lit, pointLight(R"(, "intensity": 0.8)"));
        } else {
            // Without a SceneLighting object the picture is unlit. The wall is mid-grey, about 102
            // of 255, so that it has room to become both darker and brighter.
            build(R"({"objects": [)" + cameraJson(2.5f) + R"(, {"name": "Wall", "scale": [12, 8, 1],
                "components": [{"type": "SpriteRenderer", "sprite": "block", "color": [0.4, 0.4, 0.4, 1]}]}]})");
        }
        // Starting at -1 makes the first mean exceed 2, so even the lowest setting may not give a
        // black picture. The values of a case must be listed in rising order.
        double previous = -1;
        for (float v : c.values) {
            c.set(*renderer, v);
            draw();
            double mean = meanLuma();
            EXPECT_GT(mean, previous + 3) << "at " << v;
            previous = mean;
        }
        // The renderer outlives the case: without this reset the light multiplier would be tested
        // at the brightness of 0.8 left by the case before.
        renderer->setBrightness(0);
        renderer->setLightMultiplier(1);
        engine.world().clear();
    }
}

// ---- screenshots ----

class RenderScreenshot : public vktest::RenderFixture {
protected:
    /// The width and height from a PNG file's header; 0 x 0 if it is not one.
    static std::pair<int, int> pngSize(const std::filesystem::path& file) {
        std::ifstream in(file, std::ios::binary);
        unsigned char h[24] = {};
        in.read(reinterpret_cast<char*>(h), sizeof h);
        // A missing or too short file leaves the stream failed and ends here as well.
        if (!in || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {0, 0};
        // PNG stores its numbers with the highest byte first, the width at byte 16 and the height
        // at byte 20; bytes 0, 0, 0, 64 give 64.
        auto be = [&](int at) { return (h[at] << 24) | (h[at + 1] << 16) | (h[at + 2] << 8) | h[at + 3]; };
        return {be(16), be(20)};
    }
};

// The command only requests a picture; the next frame draws and writes it. A path in a folder that
// does not exist is refused by the command itself, with no frame needed.
TEST_F(RenderScreenshot, ScriptCommandWritesTheNextFrameAndHeadlessDrawsOnlyThen) {
    build(R"({"objects": [)" + cameraJson() + R"(, {"name": "S", "components": [{"type": "SpriteRenderer",
        "sprite": "tiny/rb"}]}]})");
    frames(3);
    EXPECT_EQ(renderer->spritesDrawn(), 0) << "headless frames draw nothing unless a picture is wanted";

    const vk::ScriptCommands::Handler* screenshot = vk::ScriptCommands::find("screenshot");
    ASSERT_NE(screenshot, nullptr);
    std::filesystem::path file = contentFolder() / "frame.png";
    std::string error;
    ASSERT_TRUE((*screenshot)({.line = 4, .time = 0, .command = "screenshot", .args = {file.string()}}, error)) << error;
    EXPECT_FALSE(std::filesystem::exists(file)) << "written after the frame is drawn, not at once";
    frames(1);
    EXPECT_EQ(renderer->spritesDrawn(), 1);
    EXPECT_EQ(pngSize(file), std::make_pair(64, 36));

    std::filesystem::path nowhere = contentFolder() / "no-such-folder" / "x.png";
    EXPECT_FALSE((*screenshot)({.line = 5, .time = 0, .command = "screenshot", .args = {nowhere.string()}}, error));
    EXPECT_NE(error.find("no-such-folder"), std::string::npos) << error;
}

// No frame has run and draw() was not called, so the call has to draw the scene itself, and the
// file is there when it returns.
TEST_F(RenderScreenshot, SaveScreenshotDrawsTheSceneAsItStands) {
    build(R"({"objects": [)" + cameraJson() + "]}");
    std::filesystem::path file = contentFolder() / "last.png";
    std::string error;
    ASSERT_TRUE(renderer->saveScreenshot(file.string(), error)) << error;
    EXPECT_EQ(pngSize(file), std::make_pair(64, 36));
    EXPECT_FALSE(renderer->saveScreenshot((contentFolder() / "none" / "x.png").string(), error));
    EXPECT_NE(error.find("x.png"), std::string::npos) << error;
}

}  // namespace
