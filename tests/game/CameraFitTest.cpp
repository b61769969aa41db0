// The camera: its follow step, its limits in the real corridor, and the screen-fit resolution.
#include <algorithm>
#include <ostream>
#include <string>

#include "RunTestSupport.h"
#include "engine/render/Screen.h"
#include "game/player/CameraFollow.h"
#include "game/player/Camrea16_9.h"
#include "support/EngineFixture.h"

namespace {

using vktest::objectAt;

// ---- one follow step ----

struct StepCase {
    // The name doubles as the test's suffix, so it must be unique and hold only letters and
    // digits.
    const char* name;
    vk::Vec3 camera, target;
    float smoothing;
    vk::Vec3 expected;
};
// Failure messages then show the row's name instead of the struct's raw bytes.
void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

// Limits as in the corridor: x within -13 … 13, y held at 4.
constexpr vk::Vec2 kMin{-13, 4}, kMax{13, 4};

// Only the goal is clamped, in x and y; the camera may start outside the limits. The "already
// there" check compares with the unclamped target, which is why a camera at x = 30 stays at 30
// instead of being pulled to 13. In the last row the goal is -13, and a quarter of the 8 units
// from -5 gives -7.
const StepCase kSteps[] = {
    {"AtTheTargetOutsideTheLimitsStays", {30, 9, 0}, {30, 9, 0}, 1, {30, 9, 0}},
    {"WithinATinyDistanceOfTheTargetStays", {30, 9, 0}, {30, 9.000001f, 0}, 1, {30, 9, 0}},
    {"Smoothing1JumpsToTheClampedGoal", {0, 4, -10}, {20, 1, 0}, 1, {13, 4, 0}},
    {"Smoothing0NeverMoves", {0, 4, -10}, {20, 1, 0}, 0, {0, 4, -10}},
    {"SmoothingAbove1ActsAs1", {0, 4, -10}, {20, 1, 0}, 2.5f, {13, 4, 0}},
    {"SmoothingBelow0ActsAs0", {0, 4, -10}, {20, 1, 0}, -0.5f, {0, 4, -10}},
    {"HalfTheWayAtOneHalf", {0, 4, -10}, {10, 4, 0}, 0.5f, {5, 4, -5}},
    {"ZFollowsTheTargetUnclamped", {0, 4, 0}, {0, 4, -30}, 1, {0, 4, -30}},
    {"AtTheLimitWithTheTargetBeyondStays", {13, 4, 0}, {20, 4, 0}, 0.5f, {13, 4, 0}},
    {"FromOutsideTheLimitsBackToATargetInside", {20, 7, 0}, {2, 4, 0}, 1, {2, 4, 0}},
    {"BelowTheLowerLimitGoesToIt", {-5, 4, 0}, {-20, -3, 0}, 0.25f, {-7, 4, 0}},
};

class CameraStep : public ::testing::TestWithParam<StepCase> {};

// The frame time is left at its default here, for which the smoothing is exactly the share of the
// way covered by one step.
TEST_P(CameraStep, MovesByTheSmoothedShareOfTheWayToTheClampedTarget) {
    const StepCase& c = GetParam();
    vk::Vec3 got = CameraFollow::step(c.camera, c.target, kMin, kMax, c.smoothing);
    EXPECT_FLOAT_EQ(got.x, c.expected.x);
    EXPECT_FLOAT_EQ(got.y, c.expected.y);
    EXPECT_FLOAT_EQ(got.z, c.expected.z);
}

INSTANTIATE_TEST_SUITE_P(Cases, CameraStep, ::testing::ValuesIn(kSteps),
                         [](const auto& row) { return std::string(row.param.name); });

// Guards against a fixed share per frame. Taking 0.08 of the remaining way at each step would
// leave 22 * 0.92^24, about 3 units, after 24 frames but only about 0.15 after 60, so slow
// machines would trail further behind.
TEST(CameraStepRate, ASecondOfFollowingEndsInTheSamePlaceAtAnyFrameRate) {
    // Chasing a target for one second: at 60 Hz, uncapped at 240 Hz, and at a slow 24 Hz.
    auto followFor = [](int framesPerSecond) {
        vk::Vec3 camera{-10, 4, -10};
        // The frame times add up to one second at each rate, so only the number of steps differs.
        for (int i = 0; i < framesPerSecond; ++i)
            camera = CameraFollow::step(camera, {12, 4, -10}, kMin, kMax, 0.08f, 1.0f / float(framesPerSecond));
        return camera.x;
    };
    float at60 = followFor(60);
    EXPECT_GT(at60, 10.0f);  // most of the way, not there yet
    EXPECT_LT(at60, 12.0f);
    EXPECT_NEAR(followFor(240), at60, 1e-3f);
    EXPECT_NEAR(followFor(24), at60, 1e-3f);
}

// ---- the screen fit ----

struct FitCase {
    // The screen and the aspect are inputs; the last two numbers are the resolution expected back.
    const char* name;
    int screenW, screenH, aspectW, aspectH;
    int width, height;
};
void PrintTo(const FitCase& c, std::ostream* os) { *os << c.name; }

// The whole-number quotients screenW / aspectW and screenH / aspectH decide which side limits the
// picture. The limiting side keeps its full size and the other is the smaller quotient times its
// aspect number. For 2400 x 1080 they are 150 and 120, so the width is 120 * 16 = 1920. For 1080 x
// 2400 the width limits, 1080 / 16 rounds down to 67, and the height is 67 * 9 = 603, not 607. For
// 1366 x 768 both round to 85, which leaves the screen as it is.
const FitCase kFits[] = {
    {"WidePhone", 2400, 1080, 16, 9, 1920, 1080},
    {"WiderPhone", 2340, 1080, 16, 9, 1920, 1080},
    {"FullHdKeepsItsSize", 1920, 1080, 16, 9, 1920, 1080},
    {"FourKKeepsItsSize", 3840, 2160, 16, 9, 3840, 2160},
    {"SixteenByTenIsLetterboxed", 2560, 1600, 16, 9, 2560, 1440},
    {"PortraitGivesAStrip", 1080, 2400, 16, 9, 1080, 603},
    {"SquareScreen", 1000, 1000, 16, 9, 1000, 558},
    {"EqualQuotientsKeepTheScreen", 1366, 768, 16, 9, 1366, 768},
    {"FourByThree", 2400, 1080, 4, 3, 1440, 1080},
    {"AspectWidth0KeepsTheScreen", 2400, 1080, 0, 9, 2400, 1080},
    {"AspectHeight0KeepsTheScreen", 2400, 1080, 16, 0, 2400, 1080},
};

class ScreenFit : public ::testing::TestWithParam<FitCase> {};

TEST_P(ScreenFit, ChoosesTheLargestResolutionOfTheAspectThatFits) {
    const FitCase& c = GetParam();
    Camrea16_9::Resolution r = Camrea16_9::fit(c.screenW, c.screenH, c.aspectW, c.aspectH);
    EXPECT_EQ(r.width, c.width);
    EXPECT_EQ(r.height, c.height);
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreenFit, ::testing::ValuesIn(kFits),
                         [](const auto& row) { return std::string(row.param.name); });

class ScreenFitComponent : public vktest::EngineFixture {};

// No frame runs between adding the component and the checks, so the fit has to happen inside
// addComponent.
TEST_F(ScreenFitComponent, AtCreationAsksForTheFittedResolutionFullScreen) {
    vk::Screen::reset();
    vk::Screen::setOutputSize(2400, 1080);
    bool fullScreenAsked = false;
    // The handler writes to a local by reference, so it must not be called once this test has
    // returned.
    vk::Screen::setFullScreenHandler([&](bool on) { fullScreenAsked = on; });

    auto* fit = vk::GameObject::create("Main Camera")->addComponent<Camrea16_9>();
    EXPECT_EQ(fit->width, 1920);
    EXPECT_EQ(fit->height, 1080);
    EXPECT_TRUE(fullScreenAsked);
    EXPECT_EQ(vk::Screen::width(), 1920);
    EXPECT_EQ(vk::Screen::height(), 1080);
    vk::Screen::reset();
}

// ---- the camera in the corridor ----

class CorridorCamera : public vktest::CorridorFixture {
protected:
    // Looked up afresh at each call, so no reference is kept across a scene start.
    CameraFollow& follow() { return *objectAt("Main Camera")->getComponent<CameraFollow>(); }
    vk::Vec3 camera() { return objectAt("Main Camera")->transform().position(); }

    /// Runs one way (-1 left, 1 right) for `seconds`, checking the camera after every frame;
    /// the furthest x it reached that way.
    float runFor(int dir, double seconds) {
        const char* arrow = dir < 0 ? "<Keyboard>/leftArrow" : "<Keyboard>/rightArrow";
        input().press(arrow);
        input().press("<Keyboard>/leftShift");
        // Starts from the present position, so the result is meaningful even if the camera never
        // moves that way.
        float extreme = camera().x;
        // Counts frames at 60 per second; a fraction of a frame is dropped.
        for (int i = 0; i < int(seconds * 60); ++i) {
            frames(1);
            vk::Vec3 c = camera();
            // The small slack allows for rounding in the smoothed step.
            EXPECT_GE(c.x, follow().minPosition.x - 1e-4f) << "frame " << i;
            EXPECT_LE(c.x, follow().maxPosition.x + 1e-4f) << "frame " << i;
            // Exact equality works because the corridor's lower and upper y limits are the same,
            // which pins the height.
            EXPECT_FLOAT_EQ(c.y, follow().minPosition.y);
            extreme = dir < 0 ? std::min(extreme, c.x) : std::max(extreme, c.x);
        }
        // Both keys must be up before the next run, or the opposite arrow would be held together
        // with this one.
        input().release(arrow);
        input().release("<Keyboard>/leftShift");
        return extreme;
    }
};

TEST_F(CorridorCamera, NeverLeavesItsLimitsWhileThePlayerRunsToEitherEnd) {
    start("Scene0");
    frames(2);
    ASSERT_TRUE(follow().target);
    EXPECT_EQ(follow().target.get(), &player().transform());

    // The order matters: the second run starts from the left end and has to cross the whole
    // corridor, hence its longer time.
    EXPECT_NEAR(runFor(-1, 2.0), follow().minPosition.x, 0.01f);
    EXPECT_LT(playerX(), follow().minPosition.x - 5) << "the player stands past the camera's limit";
    EXPECT_NEAR(runFor(1, 12.0), follow().maxPosition.x, 0.01f);
    EXPECT_GT(playerX(), follow().maxPosition.x + 5);
}

TEST_F(CorridorCamera, FollowsThePlayerInTheMiddleOfTheCorridor) {
    start("Scene0");
    frames(2);
    // Starting in the middle keeps the goal inside the limits, so clamping can't hide a camera
    // that fails to follow.
    placePlayer(0.0f);
    // Lets the smoothed follow settle on the player before the movement is measured.
    seconds(1.0);
    EXPECT_NEAR(camera().x, 0.0f, 0.01f);
    input().press("<Keyboard>/rightArrow");
    // Half a second is long enough for visible movement, while the player is still walking and the
    // camera is still behind.
    frames(30);
    EXPECT_GT(camera().x, 0.3f) << "the camera follows";
    EXPECT_LT(camera().x, playerX()) << "a smoothed follow trails the player";
}

}  // namespace
