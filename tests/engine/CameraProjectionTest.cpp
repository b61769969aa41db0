// The world's fit to the screen (whole-number zoom, letterbox) and the camera's projection.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/ViewFit.h"
#include "support/EngineFixture.h"

namespace {

using vk::PixelRect;
using vk::Vec3;
using vk::ViewFit;

// A viewport size in screen pixels and the frame expected for it in art pixels; wholeZoom says
// whether one art pixel covers a whole number of screen pixels.
struct FitCase {
    int width, height;
    int targetW, targetH;
    bool wholeZoom;
};

// A unit is 32 art pixels, so a frame 360 high shows 360 / 32 = 11.25 units. The height stays
// fixed and the width follows the viewport: 1000x720 has zoom 720 / 360 = 2 and shows 1000 / 2 =
// 500 across.
TEST(ViewFit, EveryViewportShowsTheSameFrameOfArtPixels) {
    const FitCase cases[] = {
        {1280, 720, 640, 360, true},    // 11.25 units tall, 20 wide
        {1920, 1080, 640, 360, true},
        {3840, 2160, 640, 360, true},
        {1366, 768, 640, 360, false},   // 2.13 screen pixels an art pixel
        {1600, 900, 640, 360, false},
        {800, 450, 640, 360, false},
        {320, 180, 640, 360, false},    // smaller than the frame: the whole frame, shrunk
        {1000, 720, 500, 360, true},    // a narrower viewport shows less width, never less height
    };
    for (const FitCase& c : cases) {
        ViewFit f = ViewFit::compute(c.width, c.height, 5);
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height);
        EXPECT_EQ(f.targetW, c.targetW);
        EXPECT_EQ(f.targetH, c.targetH);
        EXPECT_EQ(f.wholeZoom(), c.wholeZoom);
        EXPECT_FLOAT_EQ(f.visibleHeight(), 11.25f);
        // The target width is a whole number, so the two scales can differ slightly: 1366 / 640 is
        // 2.134 and 768 / 360 is 2.133.
        EXPECT_NEAR(f.scaleX, f.scaleY, 0.01f) << "art pixels stay square";
        EXPECT_FLOAT_EQ(f.scaleY * float(f.targetH), float(c.height)) << "the picture fills the viewport";
    }
    // The frame's height grows in proportion to the size: 5 gives 360, so 2.5 gives 180. For a
    // size of 0 it is held at 1.
    EXPECT_EQ(ViewFit::compute(1280, 720, 2.5f).targetH, 180) << "a smaller orthographic size zooms in";
    EXPECT_EQ(ViewFit::compute(1280, 720, 0).targetH, 1) << "a size of 0 must not divide by zero";
}

TEST(Letterbox, TheRequestedAspectCentredInTheOutput) {
    struct Case {
        int outW, outH, aspectW, aspectH;
        PixelRect expected;
    };
    // The picture takes the largest area of the wanted aspect, and the rest is split into two
    // equal bars. For 1000x720 at 16:9 the height is 1000 * 9 / 16 = 562.5, cut to 562, and each
    // bar is (720 - 562) / 2 = 79.
    const Case cases[] = {
        {1280, 720, 16, 9, {0, 0, 1280, 720}},
        {2400, 1080, 1920, 1080, {240, 0, 1920, 1080}},  // a wide phone: bars left and right
        {1000, 720, 16, 9, {0, 79, 1000, 562}},          // a narrow window: bars top and bottom
        {1280, 1024, 4, 3, {0, 32, 1280, 960}},
        {1280, 720, 0, 9, {0, 0, 1280, 720}},            // no request: the whole output
    };
    for (const Case& c : cases)
        EXPECT_EQ(vk::letterbox(c.outW, c.outH, c.aspectW, c.aspectH), c.expected)
            << c.outW << "x" << c.outH << " at " << c.aspectW << ":" << c.aspectH;
}

TEST(Screen, ResolutionRequestLetterboxesAndPassesTheFullScreenWish) {
    // Screen keeps its state in statics, so what an earlier test set has to be cleared first.
    vk::Screen::reset();
    vk::Screen::setOutputSize(2400, 1080);
    bool wish = false;
    int calls = 0;
    vk::Screen::setFullScreenHandler([&](bool on) { wish = on, ++calls; });
    // The request has to be narrower than the output to show the difference: width() must report
    // the 1920 of the viewport, not the 2400 of the output.
    vk::Screen::setResolution(1920, 1080, true);
    EXPECT_EQ(vk::Screen::width(), 1920);
    EXPECT_EQ(vk::Screen::height(), 1080);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(wish);
    // Pointers arrive in output pixels, y down; screen points start at the viewport's bottom-left.
    vk::Vec2 p = vk::Screen::outputToScreen({240, 1079});
    // The left bar is 240 wide, so x is 240 - 240 = 0. Turning y over gives 1080 - 1079 = 1.
    EXPECT_FLOAT_EQ(p.x, 0);
    EXPECT_FLOAT_EQ(p.y, 1);
    vk::Screen::setResolution(0, 0, false);
    EXPECT_EQ(vk::Screen::width(), 2400) << "a resolution of 0 clears the request";
}

class CameraProjection : public vktest::EngineFixture {
protected:
    vk::Camera& camera(Vec3 at) {
        vk::Screen::reset();  // 1280 x 720: two screen pixels an art pixel, 64 a unit
        build(R"({"objects": [{"name": "Cam", "tag": "MainCamera", "position": [0, 0, -10],
                  "components": [{"type": "Camera"}]}]})");
        vk::Camera* c = vk::Camera::main();
        // Replaces the position given in the scene, so each case can place the camera where it
        // needs it.
        c->transform().localPosition = at;
        return *c;
    }
};

TEST_F(CameraProjection, WorldToScreenAndBack) {
    struct Case {
        Vec3 cameraAt, world, screen;
    };
    // With 64 screen pixels a unit, a point lands at 640 + 64 * (x - camera x), and z is its
    // distance from the camera: from (3.5, 2, -10), the point (4, 1.5, 2) gives 672, 328 and 12.
    // In the last two cases 0.01 units is 0.32 of an art pixel and rounds to 0, while 0.02 is 0.64
    // and rounds to 1, a shift of two screen pixels.
    const Case cases[] = {
        {{0, 0, -10}, {0, 0, 0}, {640, 360, 10}},
        {{0, 0, -10}, {1, 0, 0}, {704, 360, 10}},
        {{0, 0, -10}, {0, 1, 0}, {640, 424, 10}},              // y grows upwards on screen
        {{0, 0, -10}, {-10, -5.625f, 0}, {0, 0, 10}},          // the bottom-left corner
        {{0, 0, -10}, {10, 5.625f, 0}, {1280, 720, 10}},
        {{3.5f, 2, -10}, {3.5f, 2, 0}, {640, 360, 10}},         // the camera's own point is the centre
        {{3.5f, 2, -10}, {4, 1.5f, 2}, {672, 328, 12}},
        {{0.01f, 0, -10}, {0, 0, 0}, {640, 360, 10}},           // the camera snaps to whole art pixels
        {{0.02f, 0, -10}, {0, 0, 0}, {638, 360, 10}},
    };
    for (const Case& c : cases) {
        vk::Camera& cam = camera(c.cameraAt);
        Vec3 s = cam.worldToScreenPoint(c.world);
        SCOPED_TRACE(testing::Message() << "camera " << c.cameraAt.x << "," << c.cameraAt.y << " world " << c.world.x
                                        << "," << c.world.y);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3);
        EXPECT_NEAR(s.z, c.screen.z, 1e-3);
        // The way back must use the snapped camera too. For the camera at 0.02, 638 leads back to
        // 0 only from the snapped 0.03125; from 0.02 it would miss by about 0.011.
        Vec3 back = cam.screenToWorldPoint(s);
        EXPECT_NEAR(back.x, c.world.x, 1e-4);
        EXPECT_NEAR(back.y, c.world.y, 1e-4);
        EXPECT_NEAR(back.z, c.world.z, 1e-4);
        // The next case builds another camera with the same tag, so this one must be gone before
        // Camera::main() is asked again; the frame carries out the destroy.
        vk::destroy(&cam.gameObject());
        frames(1);
    }
}

TEST_F(CameraProjection, ProjectionFollowsTheLetterboxedViewport) {
    vk::Camera& cam = camera({0, 0, -10});
    // Must come after camera(), which resets the screen to 1280x720.
    vk::Screen::setOutputSize(2400, 1080);
    vk::Screen::setResolution(1920, 1080, false);  // three pixels an art pixel in a 1920-wide viewport
    Vec3 s = cam.worldToScreenPoint({1, 1, 0});
    // Three screen pixels times 32 art pixels is 96 a unit. The centre is 960, half the viewport,
    // so the bars do not count in screen points.
    EXPECT_NEAR(s.x, 960 + 96, 1e-3);
    EXPECT_NEAR(s.y, 540 + 96, 1e-3);
}

TEST_F(CameraProjection, MainCameraIsTheTaggedOneElseTheFirstEnabled) {
    build(R"({"objects": [
        {"name": "A", "components": [{"type": "Camera"}]},
        {"name": "B", "tag": "MainCamera", "components": [{"type": "Camera", "orthographicSize": 3}]},
        {"name": "C", "components": [{"type": "Camera"}]}]})");
    ASSERT_NE(vk::Camera::main(), nullptr);
    EXPECT_EQ(vk::Camera::main()->gameObject().name, "B");
    // Cameras drop out one by one, either through their object or through the component, and both
    // must count. The tag wins over scene order only while B is active; after that, the first one
    // left is chosen.
    vk::GameObject::find("B")->setActive(false);
    EXPECT_EQ(vk::Camera::main()->gameObject().name, "A");
    vk::GameObject::find("A")->getComponent<vk::Camera>()->setEnabled(false);
    EXPECT_EQ(vk::Camera::main()->gameObject().name, "C");
    vk::GameObject::find("C")->setActive(false);
    // With no enabled camera left the result is null, so callers have to be ready for that.
    EXPECT_EQ(vk::Camera::main(), nullptr);
}

}  // namespace
