// Keyboard and gamepad navigation: the nearest selectable in a direction, named neighbours,
// held-direction repeat, submit, and when the first-selected object applies.
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/core/Time.h"
#include "engine/ui/Navigation.h"

namespace {

using vk::MoveDirection;
using vk::Rect;

TEST(UiNearest, PicksTheClosestWellAlignedCandidateAhead) {
    // A 3 x 3 grid of 100 x 50 cells, 200 apart; the centre one is index 4.
    std::vector<Rect> grid;
    for (int row = 0; row < 3; ++row)
        for (int col = 0; col < 3; ++col) grid.push_back({{col * 200.0f, row * 200.0f}, {100, 50}});
    const Rect& centre = grid[4];
    struct Case {
        Rect from;
        MoveDirection direction;
        int want;
    } cases[] = {
        {centre, MoveDirection::Right, 5},
        {centre, MoveDirection::Left, 3},
        {centre, MoveDirection::Up, 7},
        {centre, MoveDirection::Down, 1},
        {grid[8], MoveDirection::Right, -1},  // nothing ahead
        {grid[8], MoveDirection::Up, -1},
        {grid[0], MoveDirection::Right, 1},   // the neighbour in the row beats the diagonal
        {grid[2], MoveDirection::Up, 5},
        {centre, MoveDirection::None, -1},
    };
    for (const Case& c : cases) {
        std::vector<Rect> others = grid;
        EXPECT_EQ(vk::nearestInDirection(c.from, c.direction, others), c.want)
            << "from (" << c.from.min.x << ", " << c.from.min.y << ") direction " << static_cast<int>(c.direction);
    }
    // Near and a little off the line beats far and exactly on it.
    std::vector<Rect> offsets{{{1000, 0}, {100, 50}}, {{300, 60}, {100, 50}}};
    EXPECT_EQ(vk::nearestInDirection({{0, 0}, {100, 50}}, MoveDirection::Right, offsets), 1);
}

TEST(UiNearest, StickAndArrowsGiveTheirLargerAxisBeyondTheDeadZone) {
    struct Case {
        vk::Vec2 move;
        MoveDirection want;
    } cases[] = {
        {{0, 0}, MoveDirection::None},   {{0.3f, 0.4f}, MoveDirection::None}, {{1, 0}, MoveDirection::Right},
        {{-0.7f, 0.6f}, MoveDirection::Left}, {{0.2f, -0.9f}, MoveDirection::Down}, {{0, 1}, MoveDirection::Up},
    };
    for (const Case& c : cases) EXPECT_EQ(vk::moveDirectionOf(c.move), c.want) << c.move.x << ", " << c.move.y;
}

class UiNavigation : public vktest::UiFixture {
protected:
    UiNavigation() {
        ui.setNavigationSource([this] { return input; });
    }
    /// Holds `direction` (or nothing) for one frame.
    void hold(vk::Vec2 move, int n = 1) {
        input.move = move;
        frames(n);
    }
    vk::NavigationInput input;
};

TEST_F(UiNavigation, ArrowsMoveToTheNearestButtonUnlessItNamesItsNeighbours) {
    // A column of three buttons; C names A below it, wrapping round.
    build(vktest::canvasScene(vktest::recordingButton("A", 960, 800) + ", " + vktest::recordingButton("B", 960, 540) +
                                  ", " +
                                  vktest::recordingButton("C", 960, 280, 200, 80,
                                                          R"("navigation": "Explicit", "selectOnDown": "Canvas/A")"),
                              "A"));
    frames(1);
    EXPECT_EQ(selectedName(), "A");
    struct Step {
        vk::Vec2 move;
        const char* want;
    } steps[] = {
        {{0, -1}, "B"}, {{0, -1}, "C"},
        {{0, -1}, "A"},  // C's named neighbour
        {{0, 1}, "A"},   // nothing above A
        {{1, 0}, "A"},   // nothing beside it
        {{0, -1}, "B"}, {{0, -1}, "C"},
        {{0, 1}, "C"},   // C is explicit and names nothing above
    };
    for (const Step& s : steps) {
        hold(s.move);
        hold({});
        EXPECT_EQ(selectedName(), s.want) << "after moving " << s.move.x << ", " << s.move.y;
    }
}

TEST_F(UiNavigation, ABlockedButtonIsSkippedAndNavigationNoneIsNeverReached) {
    build(vktest::canvasScene(vktest::recordingButton("A", 200, 540) + ", " +
                                  vktest::recordingButton("B", 500, 540, 200, 80, R"("interactable": false)") + ", " +
                                  vktest::recordingButton("C", 800, 540, 200, 80, R"("navigation": "None")") + ", " +
                                  vktest::recordingButton("D", 1100, 540),
                              "A"));
    frames(1);
    hold({1, 0});
    EXPECT_EQ(selectedName(), "D");
}

TEST_F(UiNavigation, AHeldDirectionRepeatsAfterHalfASecondThenEveryTenthInRealTime) {
    std::string row;
    for (int i = 0; i < 8; ++i) row += (i ? ", " : "") + vktest::recordingButton("B" + std::to_string(i), 100 + i * 220.0f, 540);
    build(vktest::canvasScene(row, "B0"));
    frames(1);
    vk::Time::setTimeScale(0);  // a paused game: menus still move
    frames(1);
    // Frames of 1/60 s: the press moves at once, the repeats come 30 frames (0.5 s) and
    // 36 frames (0.6 s) after it.
    struct Check {
        int framesHeld;
        const char* want;
    } checks[] = {{1, "B1"}, {29, "B1"}, {30, "B1"}, {31, "B2"}, {36, "B2"}, {37, "B3"}, {42, "B3"}, {43, "B4"}};
    int held = 0;
    for (const Check& c : checks) {
        hold({1, 0}, c.framesHeld - held);
        held = c.framesHeld;
        EXPECT_EQ(selectedName(), c.want) << "after " << held << " frames held";
    }
    hold({}, 1);
    hold({1, 0}, 1);  // released and pressed again: a move at once
    EXPECT_EQ(selectedName(), "B5");
}

// A direction already held when the selection is put on a usable button by other means than
// navigation (a menu opening) moves nothing until it is released; one pressed after the opening,
// or the same one pressed again, moves at once.
TEST_F(UiNavigation, ADirectionHeldWhenAMenuOpensWaitsForItsRelease) {
    std::string row;
    for (int i = 0; i < 4; ++i) row += (i ? ", " : "") + vktest::recordingButton("B" + std::to_string(i), 100 + i * 220.0f, 540);
    build(vktest::canvasScene(row, "B0"));
    frames(1);
    hold({1, 0}, 2);
    ASSERT_EQ(selectedName(), "B1");
    events().setSelectedGameObject(vk::GameObject::find("Canvas/B0"));
    hold({1, 0}, 60);
    EXPECT_EQ(selectedName(), "B0") << "the held direction ran on into the opened menu";
    hold({0, 1}, 1);  // turned to another direction without letting go: a new press
    hold({1, 0}, 1);
    EXPECT_EQ(selectedName(), "B1");
    hold({}, 1);
    events().setSelectedGameObject(vk::GameObject::find("Canvas/B0"));
    hold({1, 0}, 1);  // pressed in the frame after the opening
    EXPECT_EQ(selectedName(), "B1");
}

TEST_F(UiNavigation, SubmitClicksTheSelectionOncePerPress) {
    build(vktest::canvasScene(vktest::recordingButton("A", 960, 540) + ", " +
                                  vktest::recordingButton("Off", 960, 200, 200, 80, R"("interactable": false)"),
                              "A"));
    frames(1);
    seconds(vk::Navigator::kSubmitGrace);
    input.submit = true;
    frames(5);
    EXPECT_EQ(vktest::countOf("A.Click"), 1);
    input.submit = false;
    frames(1);
    input.submit = true;
    frames(1);
    EXPECT_EQ(vktest::countOf("A.Click"), 2);

    input.submit = false;
    frames(1);
    events().setSelectedGameObject(vk::GameObject::find("Canvas/Off"));
    input.submit = true;
    frames(1);
    EXPECT_EQ(vktest::countOf("Off.Click"), 0);
}

// A key mashed to skip a scene must not click the next menu's first button: submit waits a
// short grace after a menu opens, and a press made before the opening never counts. Directions
// answer at once.
TEST_F(UiNavigation, SubmitWaitsAGraceAfterAMenuOpensAndNeverTakesAnEarlierPress) {
    build(vktest::canvasScene(vktest::recordingButton("A", 200, 540) + ", " + vktest::recordingButton("B", 500, 540), "A"));
    const int graceFrames = static_cast<int>(vk::Navigator::kSubmitGrace * 60.0 + 0.5);
    auto tapSubmit = [&] {
        input.submit = true;
        frames(1);
        input.submit = false;
        frames(1);
    };
    frames(1);  // the scene's menu opens on A
    tapSubmit();
    frames(graceFrames - 4);
    tapSubmit();  // still inside the grace
    EXPECT_EQ(vktest::countOf("A.Click"), 0) << "a press in the menu's first moments clicked";
    tapSubmit();
    EXPECT_EQ(vktest::countOf("A.Click"), 1) << "a deliberate press after the grace";

    // Held from before the menu opens (a page shown on B) and on past the grace: never a click.
    input.submit = true;
    frames(1);
    events().setSelectedGameObject(vk::GameObject::find("Canvas/B"));
    frames(graceFrames * 2);
    input.submit = false;
    frames(1);
    EXPECT_EQ(vktest::countOf("B.Click"), 0) << "a press begun before the opening clicked";

    events().setSelectedGameObject(vk::GameObject::find("Canvas/A"));
    hold({1, 0});
    EXPECT_EQ(selectedName(), "B") << "directions answer from the first frame";
}

TEST_F(UiNavigation, FirstSelectedAppliesOnlyWhenNothingIsSelectedAtStart) {
    build(vktest::canvasScene(vktest::recordingButton("A", 960, 700) + ", " + vktest::recordingButton("B", 960, 400), "A"));
    events().setSelectedGameObject(vk::GameObject::find("Canvas/B"));  // chosen before the first step
    frames(1);
    EXPECT_EQ(selectedName(), "B");

    vk::GameObject* system = vk::GameObject::find("EventSystem");
    system->setActive(false);
    system->setActive(true);  // shown again, with B still selected
    frames(1);
    EXPECT_EQ(selectedName(), "B");

    events().setSelectedGameObject(nullptr);
    frames(1);
    EXPECT_EQ(selectedName(), "(none)") << "applies at a start, not whenever the selection is empty";
    system->setActive(false);
    system->setActive(true);
    frames(1);
    EXPECT_EQ(selectedName(), "A");
}

}  // namespace
