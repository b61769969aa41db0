// Every window a player has: the 16:9 frame letterboxed in it, the corridor's ends in view, and
// the menus' buttons and texts inside their boards and panels. Checked on laid-out rectangles and
// on the sprites' projected bounds, at each window size.
#include <algorithm>
#include <ostream>
#include <string>

#include "RunTestSupport.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/InterfaceSystem.h"
#include "engine/ui/UiRect.h"
#include "game/run/Menu_Restart.h"

namespace {

using vktest::objectAt;

struct WindowSize {
    int w, h;
};
void PrintTo(const WindowSize& s, std::ostream* os) { *os << s.w << "x" << s.h; }

// The sizes cover windows of exactly 16:9, wider ones (2340x1080), squarer ones (800x600) and
// upright ones (500x900), so the spare room falls beside the frame in some cases and above and
// below it in others.
const WindowSize kWindows[] = {
    {1280, 720}, {1366, 768}, {1600, 900},  {1920, 1080}, {1280, 800}, {1920, 1200}, {800, 600},
    {1024, 768}, {2340, 1080}, {500, 900}, {720, 1280},  {320, 180},  {2560, 1440}, {3840, 2160},
};

/// Where a sprite lands on the screen: its frame's corners projected by the main camera.
vk::Rect screenBoundsOf(const vk::SpriteRenderer& r) {
    // The renderer must hold a sprite and a main camera must exist, because both are dereferenced
    // without a check.
    const vk::Sprite& s = *r.sprite;
    const float ppu = float(vk::kPixelsPerUnit);
    // The pivot is in pixels from the sprite's lower left corner, so dividing by the pixels per
    // unit gives the corner relative to the object's origin. A pivot two units' worth of pixels in
    // from the left puts `left` at -2.
    const float left = -float(s.pivotX) / ppu, bottom = -float(s.pivotY) / ppu;
    const float right = left + s.widthUnits(), top = bottom + s.heightUnits();
    const vk::Camera& camera = *vk::Camera::main();
    // The box starts inside out, so the first projected corner replaces both limits.
    vk::Vec2 lo{1e9f, 1e9f}, hi{-1e9f, -1e9f};
    // All four corners are projected because a turned or mirrored object can bring any of them to
    // the outside. Two opposite corners would give too small a box once the sprite is rotated.
    for (vk::Vec2 corner : {vk::Vec2{left, bottom}, {right, bottom}, {left, top}, {right, top}}) {
        vk::Vec3 p = camera.worldToScreenPoint(r.transform().transformPoint({corner.x, corner.y, 0}));
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return {lo, hi - lo};
}

// A pixel counts when its low byte is not zero. A sprite without pixels, or with no such pixel,
// draws nothing, and expectSpritesOnScreen then leaves its bounds unchecked.
bool drawsSomething(const vk::Sprite& s) {
    return s.pixels && std::any_of(s.pixels->rgba.begin(), s.pixels->rgba.end(), [](std::uint32_t p) { return (p & 0xff) != 0; });
}

/// Within `outer`, give or take a pixel of rounding.
::testing::AssertionResult inside(const vk::Rect& inner, const vk::Rect& outer, const std::string& what) {
    // The slack applies to each side separately and is in screen pixels: against an edge at 0, a
    // rectangle starting at -1.5 still passes and one starting at -2 fails.
    constexpr float slack = 1.5f;
    if (inner.min.x >= outer.min.x - slack && inner.min.y >= outer.min.y - slack &&
        inner.max().x <= outer.max().x + slack && inner.max().y <= outer.max().y + slack)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << what << " [" << inner.min.x << ", " << inner.min.y << " .. " << inner.max().x
                                         << ", " << inner.max().y << "] leaves [" << outer.min.x << ", " << outer.min.y
                                         << " .. " << outer.max().x << ", " << outer.max().y << "]";
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: with x spans
// 0..10 and 10..20, the test 10 < 10 fails.
bool overlap(const vk::Rect& a, const vk::Rect& b) {
    return a.min.x < b.max().x && b.min.x < a.max().x && a.min.y < b.max().y && b.min.y < a.max().y;
}

vk::Rect screenArea() { return {{0, 0}, {float(vk::Screen::width()), float(vk::Screen::height())}}; }

class EveryWindow : public vktest::CorridorFixture, public ::testing::WithParamInterface<WindowSize> {
protected:
    // The window gets its size in the constructor, before a test body loads a scene, so everything
    // in the test is laid out for that size from the beginning.
    EveryWindow() : CorridorFixture(GetParam().w, GetParam().h) {}

    // Run this after anything moves or appears and before reading rectangles with screenRectOf, so
    // that they belong to the current state.
    void layOut() { engine.get<vk::InterfaceSystem>()->layout(); }

    /// Every shown rectangle below `root` (itself included) lies within `area`.
    static void expectRectsWithin(const vk::GameObject& root, const vk::Rect& area, const std::string& areaName) {
        // A hidden object ends the walk here, which leaves its whole subtree unchecked. A test
        // must therefore assert that the root is showing if an empty pass would mislead.
        if (!root.activeInHierarchy()) return;
        // An object without a rectangle is not measured itself, but its children still are.
        if (root.getComponent<vk::UiRect>()) {
            EXPECT_TRUE(inside(vk::screenRectOf(root), area, root.path() + " in " + areaName));
        }
        for (vk::Transform* child : root.transform().children()) expectRectsWithin(child->gameObject(), area, areaName);
    }
    /// Every drawn sprite below `root` is on the screen.
    static void expectSpritesOnScreen(const vk::GameObject& root) {
        if (!root.activeInHierarchy()) return;
        for (vk::SpriteRenderer* r : root.getComponents<vk::SpriteRenderer>())
            if (r->isActiveAndEnabled() && r->sprite && r->color.a > 0 && drawsSomething(*r->sprite)) {
                EXPECT_TRUE(inside(screenBoundsOf(*r), screenArea(), r->gameObject().path()));
            }
        for (vk::Transform* child : root.transform().children()) expectSpritesOnScreen(child->gameObject());
    }
    static vk::Rect boardOf(const char* path) {
        return screenBoundsOf(*objectAt(path)->getComponent<vk::SpriteRenderer>());
    }
};

TEST_P(EveryWindow, TheFrameIsSixteenByNineLetterboxedInTheWindow) {
    start("Scene0");
    frames(2);
    const vk::PixelRect v = vk::Screen::viewport();
    const WindowSize& window = GetParam();
    // The frame fills the window in at least one direction: 1280x800 gives 1280x720 with the
    // height left over, and 2340x1080 gives 1920x1080 with the width left over.
    EXPECT_TRUE(v.w == window.w || v.h == window.h) << "the frame touches two sides of the window";
    EXPECT_LE(v.x + v.w, window.w);
    EXPECT_LE(v.y + v.h, window.h);
    // The viewport has whole pixels, so the ratio can only be near 16:9. At 500x900 the ideal
    // height is 281.25, and 500/281 is about 1.779 against 1.778.
    EXPECT_NEAR(double(v.w) / v.h, 16.0 / 9.0, 0.02);
    EXPECT_NEAR(vk::Camera::main()->fit().visibleHeight(), 11.25, 1e-4) << "every window shows the same world";
}

TEST_P(EveryWindow, ThePlayerAtEitherWallAndTheStairsThereAreOnScreen) {
    onFloor(12, 0);
    start("Scene0");
    frames(2);
    for (auto [key, stairs] : {std::pair{"<Keyboard>/leftArrow", "upstair"}, {"<Keyboard>/rightArrow", "Downstair"}}) {
        SCOPED_TRACE(stairs);
        // The first letter tells the sides apart: "upstair" starts the player at -19 and
        // "Downstair" at 19, each about two units short of the wall that the held key then walks
        // into.
        placePlayer(stairs[0] == 'u' ? -19.0f : 19.0f);
        input().press(key);
        seconds(2);  // into the wall, and the camera settles
        input().release(key);
        frames(60);
        EXPECT_NEAR(std::abs(playerX()), 21.0f, 0.3f) << "the player stands at the wall";
        expectSpritesOnScreen(player().gameObject());
        expectSpritesOnScreen(*objectAt(stairs));

        // A touch brings the on-screen buttons up: none covers the player or the stairs' prompt.
        input().touch(7, vk::TouchPhase::Began, 0.5f, 0.1f);
        input().touch(7, vk::TouchPhase::Ended, 0.5f, 0.1f);
        frames(2);
        // The touch has just brought the buttons up, so they are laid out again before their
        // rectangles are compared with the sprites.
        layOut();
        const std::string prompt = std::string(stairs) + "/E";
        ASSERT_TRUE(objectAt(prompt)->activeInHierarchy()) << "the stairs' prompt shows at the wall";
        for (vk::Transform* b : objectAt("Canvas/Buttons")->transform().children()) {
            // Hidden buttons are passed over, since their rectangles cover nothing the player
            // sees.
            if (!b->gameObject().activeInHierarchy()) continue;
            const vk::Rect button = vk::screenRectOf(b->gameObject());
            EXPECT_TRUE(inside(button, screenArea(), b->gameObject().name));
            EXPECT_FALSE(overlap(button, screenBoundsOf(*player().gameObject().getComponent<vk::SpriteRenderer>())))
                << b->gameObject().name << " covers the player";
            EXPECT_FALSE(overlap(button, screenBoundsOf(*objectAt(prompt)->getComponent<vk::SpriteRenderer>())))
                << b->gameObject().name << " covers the prompt";
        }
        input().press("<Keyboard>/rightShift");  // the next leg starts with the keyboard again
        input().release("<Keyboard>/rightShift");
    }
}

TEST_P(EveryWindow, SettingsAndGalleryStayInsideTheirBoards) {
    start("MainMenu");
    frames(2);
    for (const char* page : {"Canvas/Home/Settings", "Canvas/Home/Achievements"}) {
        SCOPED_TRACE(page);
        layOut();
        const vk::Vec2 at = vk::screenRectOf(*objectAt(page)).center();
        // Press and release are a frame apart and at the same point, so the click goes through the
        // interface's own hit testing and also shows that the home button can be reached at this
        // window size.
        engine.get<vk::InterfaceSystem>()->pointerDown(0, at);
        frames(1);
        engine.get<vk::InterfaceSystem>()->pointerUp(0, at);
        // The board gets time to come to rest before anything is measured, and the layout after it
        // places the page's rectangles where the board has stopped.
        seconds(1.5);
        layOut();
        if (std::string(page).ends_with("Settings"))
            expectRectsWithin(*objectAt("Canvas/Settings"), boardOf("b3"), "b3");
        else
            expectRectsWithin(*objectAt("Canvas/AchievementInfo"), boardOf("b2"), "b2");
        expectRectsWithin(*objectAt("Canvas/Back"), boardOf("bBack"), "bBack");
        // Going back returns to the home page, whose next button the second round has to click.
        // The wait after it lets the boards settle again.
        objectAt("Canvas/Back")->getComponent<vk::Button>()->press();
        seconds(1.5);
    }
}

TEST_P(EveryWindow, PauseAndRestartMenusStayOnScreen) {
    start("Scene0");
    frames(3);
    tap("<Keyboard>/p");
    layOut();
    vk::GameObject* pause = objectAt("PauseMenu/Canvas/Menu");
    ASSERT_TRUE(pause && pause->activeInHierarchy());
    expectRectsWithin(*pause, screenArea(), "the screen");
    // The second tap closes the pause menu before the game over flag is raised, so the two menus
    // are not tested on top of each other.
    tap("<Keyboard>/p");

    // The flag is set directly, without playing to a lost run; one frame later the restart menu
    // has to be up.
    Menu_Restart::gameover = true;
    frames(1);
    layOut();
    vk::GameObject* restart = objectAt("RestartMenu/Menu/Panel");
    ASSERT_TRUE(restart && restart->activeInHierarchy());
    // The panel trivially lies within itself, so this check is really about its children, while
    // the next one holds the panel and its children to the screen.
    expectRectsWithin(*restart, vk::screenRectOf(*restart), "its panel");
    expectRectsWithin(*restart, screenArea(), "the screen");
}

INSTANTIATE_TEST_SUITE_P(Windows, EveryWindow, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<WindowSize>& window) {
                             // Test names must be unique within the suite, so a size can stand
                             // only once in kWindows.
                             return std::to_string(window.param.w) + "x" + std::to_string(window.param.h);
                         });

}  // namespace
