// Pointer routing: which object gets enter, exit, down, up and click; the selection a press
// leaves; canvas order and groups; pointer ids; SDL's mouse and touch duplicates.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include "UiTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SdlPointer.h"

namespace {

using vk::Vec2;
using vktest::calls;

class UiPointer : public vktest::UiFixture {
protected:
    /// Two buttons side by side (A left, B right) on a full-screen panel.
    void buildTwoButtons() {
        build(vktest::canvasScene(
            R"({"name": "Panel", "components": [{"type": "UiRect", "anchorMin": [0, 0], "anchorMax": [1, 1],
                "sizeDelta": [0, 0]}, {"type": "Image", "color": "#20202080"}]}, )" +
            vktest::recordingButton("A", 600, 540) + ", " + vktest::recordingButton("B", 1300, 540)));
        frames(1);
    }
    std::vector<std::string> takeCalls() {
        std::vector<std::string> c = calls();
        vktest::clearCalls();
        return c;
    }
    using Calls = std::vector<std::string>;
    static constexpr Vec2 kOnA{600, 540}, kOnB{1300, 540}, kEmpty{960, 100};
};

TEST_F(UiPointer, ATouchEntersGoesDownUpClicksAndExits) {
    buildTwoButtons();
    ui.pointerDown(0, kOnA);
    ui.pointerUp(0, kOnA);
    frames(1);
    EXPECT_EQ(takeCalls(), (Calls{"A.Enter", "A.Select", "A.Down", "A.Up", "A.Click", "A.Exit"}));
    EXPECT_EQ(selectedName(), "A");
}

TEST_F(UiPointer, OnlyAReleaseOverThePressedButtonClicks) {
    buildTwoButtons();
    struct Case {
        const char* label;
        std::vector<Vec2> path;  // down at the first point, moves, up at the last
        Calls want;
    } cases[] = {
        {"dragged off onto B", {kOnA, kOnB}, {"A.Enter", "A.Select", "A.Down", "A.Exit", "B.Enter", "A.Up", "B.Exit"}},
        {"dragged off into empty space", {kOnA, kEmpty}, {"A.Enter", "A.Down", "A.Exit", "A.Up"}},
        {"off and back on", {kOnA, kEmpty, kOnA}, {"A.Enter", "A.Down", "A.Exit", "A.Enter", "A.Up", "A.Click", "A.Exit"}},
    };
    for (const Case& c : cases) {
        ui.pointerDown(0, c.path.front());
        for (std::size_t i = 1; i < c.path.size(); ++i) ui.pointerMove(0, c.path[i]);
        ui.pointerUp(0, c.path.back());
        frames(1);
        EXPECT_EQ(takeCalls(), c.want) << c.label;
    }
}

TEST_F(UiPointer, APressOnEmptySpaceOrANonButtonClearsTheSelection) {
    buildTwoButtons();
    struct Case {
        const char* label;
        Vec2 at;
        const char* want;
    } cases[] = {
        {"button A", kOnA, "A"},
        {"button A again", kOnA, "A"},
        {"the panel", kEmpty, "(none)"},
        {"button B", kOnB, "B"},
    };
    auto tap = [&](Vec2 at) {
        ui.pointerDown(0, at);
        ui.pointerUp(0, at);
        frames(1);
    };
    for (const Case& c : cases) {
        tap(c.at);
        EXPECT_EQ(selectedName(), c.want) << c.label;
    }
    vk::GameObject::find("Canvas/Panel")->getComponent<vk::Image>()->raycastTarget = false;
    tap(kEmpty);
    EXPECT_EQ(selectedName(), "(none)") << "nothing at all under the press";
    // Pressing the selected button again keeps its selection: no deselect and select again.
    for (const char* name : {"A", "B"}) {
        EXPECT_EQ(vktest::countOf(std::string(name) + ".Select"), 1) << name;
        EXPECT_EQ(vktest::countOf(std::string(name) + ".Deselect"), 1) << name;
    }
}

TEST_F(UiPointer, TheMouseHoversAndEachButtonIsItsOwnPointer) {
    buildTwoButtons();
    ui.pointerMove(vk::kMouseLeftPointer, kOnA);
    frames(1);
    ui.pointerMove(vk::kMouseLeftPointer, kOnB);
    frames(1);
    EXPECT_EQ(takeCalls(), (Calls{"A.Enter", "A.Exit", "B.Enter"}));

    ui.pointerDown(vk::kMouseLeftPointer, kOnB, 1);  // right button: bindings hear it, the button does not click
    ui.pointerUp(vk::kMouseLeftPointer, kOnB, 1);
    frames(1);
    EXPECT_EQ(takeCalls(), (Calls{"B.Down", "B.Up"}));
    ASSERT_TRUE(vktest::UiRecorder::lastPointer);
    EXPECT_EQ(vktest::UiRecorder::lastPointer->pointerId, vk::kMouseRightPointer);
    EXPECT_EQ(vktest::UiRecorder::lastPointer->button, 1);

    ui.pointerDown(vk::kMouseLeftPointer, kOnB, 0);
    ui.pointerUp(vk::kMouseLeftPointer, kOnB, 0);
    frames(1);
    EXPECT_EQ(takeCalls(), (Calls{"B.Select", "B.Down", "B.Up", "B.Click"})) << "the mouse stays: no exit after a click";
    EXPECT_EQ(vktest::UiRecorder::lastPointer->pointerId, vk::kMouseLeftPointer);
}

TEST_F(UiPointer, TwoFingersArePressedAndReleasedApart) {
    buildTwoButtons();
    ui.pointerDown(3, kOnA);
    ui.pointerDown(5, kOnB);
    frames(1);
    EXPECT_EQ(ui.pointersDown(), (std::vector<int>{3, 5}));
    ui.pointerUp(5, kOnB);
    frames(1);
    EXPECT_EQ(vktest::UiRecorder::lastPointer->pointerId, 5);
    ui.pointerUp(3, kOnA);
    frames(1);
    EXPECT_EQ(vktest::countOf("A.Click"), 1);
    EXPECT_EQ(vktest::countOf("B.Click"), 1);
    EXPECT_TRUE(ui.pointersDown().empty());
}

TEST_F(UiPointer, TheTopCanvasTakesThePressAndGroupsCanLetItThroughOrBlockButtons) {
    // "Over" sorts above "Under" although it comes first; both hold a button at the same place.
    build(R"({"objects": [
        {"name": "Over", "components": [{"type": "Canvas", "sortingOrder": 5}, {"type": "CanvasGroup"}],
         "children": [)" + vktest::recordingButton("Top", 960, 540, 200, 80, "", "Over") + R"(]},
        {"name": "Under", "components": [{"type": "Canvas", "sortingOrder": 1}],
         "children": [)" + vktest::recordingButton("Low", 960, 540, 200, 80, "", "Under") + R"(]},
        {"name": "EventSystem", "components": [{"type": "EventSystem"}]}]})");
    frames(1);
    auto clickCentre = [&] {
        ui.pointerDown(0, {960, 540});
        ui.pointerUp(0, {960, 540});
        frames(1);
    };
    auto* group = vk::GameObject::find("Over")->getComponent<vk::CanvasGroup>();
    clickCentre();
    EXPECT_EQ(vktest::countOf("Top.Click"), 1);

    group->blocksRaycasts = false;  // the top canvas lets pointers through
    clickCentre();
    EXPECT_EQ(vktest::countOf("Low.Click"), 1);

    group->blocksRaycasts = true;
    group->interactable = false;  // hit, but its button does not act
    clickCentre();
    EXPECT_EQ(vktest::countOf("Top.Click"), 1);
    EXPECT_EQ(vktest::countOf("Low.Click"), 1);
}

TEST_F(UiPointer, WithoutAnEventSystemNothingIsDelivered) {
    buildTwoButtons();
    vk::GameObject::find("EventSystem")->setActive(false);
    ui.pointerDown(0, kOnA);
    ui.pointerUp(0, kOnA);
    frames(1);
    EXPECT_TRUE(calls().empty());
}

/// SDL events as a window would send them: no window id, so points are viewport pixels.
SDL_Event mouseButton(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    e.button.which = which;
    return e;
}

SDL_Event finger(Uint32 type, float x, float y, SDL_TouchID device) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = device;
    e.tfinger.fingerId = 77;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

TEST_F(UiPointer, SdlClicksAndTouchesCountOnceWhateverSdlAlsoReports) {
    buildTwoButtons();
    vk::SdlPointer sdl;
    // A mouse click that SDL also reports as a touch (the touch comes first).
    sdl.handle(finger(SDL_FINGERDOWN, 600 / 1920.0f, 540 / 1080.0f, SDL_MOUSE_TOUCHID), ui);
    sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 600, 540), ui);
    sdl.handle(finger(SDL_FINGERUP, 600 / 1920.0f, 540 / 1080.0f, SDL_MOUSE_TOUCHID), ui);
    sdl.handle(mouseButton(SDL_MOUSEBUTTONUP, 600, 540), ui);
    // A real touch that SDL also reports as a mouse click; y from the top: B is at 540 either way.
    sdl.handle(finger(SDL_FINGERDOWN, 1300 / 1920.0f, 0.5f, 1), ui);
    sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 1300, 540, SDL_TOUCH_MOUSEID), ui);
    sdl.handle(finger(SDL_FINGERUP, 1300 / 1920.0f, 0.5f, 1), ui);
    sdl.handle(mouseButton(SDL_MOUSEBUTTONUP, 1300, 540, SDL_TOUCH_MOUSEID), ui);
    frames(1);
    EXPECT_EQ(vktest::countOf("A.Click"), 1);
    EXPECT_EQ(vktest::countOf("B.Click"), 1);
}

TEST_F(UiPointer, SdlPositionsCountFromTheTop) {
    build(vktest::canvasScene(vktest::recordingButton("Low", 960, 100)));  // near the bottom edge
    frames(1);
    vk::SdlPointer sdl;
    sdl.handle(mouseButton(SDL_MOUSEBUTTONDOWN, 960, 1080 - 100), ui);
    sdl.handle(mouseButton(SDL_MOUSEBUTTONUP, 960, 1080 - 100), ui);
    frames(1);
    EXPECT_EQ(vktest::countOf("Low.Click"), 1);
}

}  // namespace
