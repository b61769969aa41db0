// The main menu's pages: the home, achievement and settings pages slide the boards to their
// anchors and set the selection; starting a game zooms into the title and keeps the home page
// empty; the title light pulses and the neon signs follow the selection.
#include <ostream>
#include <string>

#include "MainMenuTestSupport.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "game/menus/Title_Light.h"

namespace {

using vktest::objectAt;

class MainMenuPages : public vktest::MainMenuFixture {};

struct Page {
    const char* name;
    const char* homeButton;  ///< what opens it
    const char* b1, *b2, *b3, *back;  ///< the anchors the boards settle on
    const char* firstSelected;
    const char* selectedAfterHalfASecond;
    const char* shownAfterHalfASecond;
};
void PrintTo(const Page& p, std::ostream* os) { *os << p.name; }

class OpenAPage : public MainMenuPages, public ::testing::WithParamInterface<Page> {};

TEST_P(OpenAPage, ByKeyboardSlidesTheBoardsThereAndBackHome) {
    const Page& p = GetParam();
    openMenuTakingPresses();
    EXPECT_EQ(selectedName(), "Start");
    while (selectedName() != p.homeButton) tap("<Keyboard>/downArrow");
    tap("<Keyboard>/enter");
    for (const char* home : {"Start", "Achievements", "Settings", "Quit"})
        EXPECT_FALSE(shown(std::string("Canvas/Home/") + home)) << home;
    EXPECT_TRUE(shown("Canvas/Back"));
    EXPECT_FALSE(shown(p.shownAfterHalfASecond)) << "not before half a second";

    seconds(1.5);
    EXPECT_TRUE(shown(p.shownAfterHalfASecond));
    EXPECT_EQ(selectedName(), p.selectedAfterHalfASecond);
    for (auto [board, anchor] : {std::pair{"b1", p.b1}, {"b2", p.b2}, {"b3", p.b3}, {"bBack", p.back}}) {
        const vk::Vec3 b = at(board), a = at(anchor);
        EXPECT_EQ(b.x, a.x) << board;
        EXPECT_EQ(b.y, a.y) << board;
        EXPECT_EQ(b.z, 0.0f) << board;
    }
    EXPECT_EQ(vk::EventSystem::current()->firstSelectedGameObject(), objectAt(p.firstSelected));

    // The back button, by touch this time.
    touch("Canvas/Back");
    EXPECT_EQ(selectedName(), "Start");
    seconds(2);
    for (const char* home : {"Start", "Achievements", "Settings", "Quit"})
        EXPECT_TRUE(shown(std::string("Canvas/Home/") + home)) << home;
    EXPECT_FALSE(shown("Canvas/Back"));
    EXPECT_FALSE(shown("Canvas/Settings/Vup"));
    EXPECT_FALSE(shown("Canvas/AchievementInfo"));
    for (auto [board, anchor] : {std::pair{"b1", "b1p1"}, {"b2", "b2p1"}, {"b3", "b3p1"}, {"bBack", "bbp1"}})
        EXPECT_EQ(at(board).x, at(anchor).x) << board;
    EXPECT_EQ(vk::EventSystem::current()->firstSelectedGameObject(), objectAt("Canvas/Home/Start"));
}

INSTANTIATE_TEST_SUITE_P(
    Pages, OpenAPage,
    ::testing::Values(Page{"Achievements", "Achievements", "b1p2", "b2p2", "b3p2", "bbp2", "bBack", "Back",
                           "Canvas/AchievementInfo"},
                      Page{"Settings", "Settings", "b1p3", "b2p3", "b3p3", "bbp2", "Canvas/Settings/Vup", "Vup",
                           "Canvas/Settings/Vup"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(MainMenuPages, BoardsMoveAtTheirOwnSpeedsInAStraightLine) {
    openMenu();
    const float step = menu().moveSpeed / 60.0f;
    const vk::Vec3 b1 = at("b1"), b2 = at("b2"), b3 = at("b3"), back = at("bBack");
    menu().Setting();
    frames(1);
    EXPECT_NEAR(at("b1").y - b1.y, 0.5f * step, 1e-4);
    EXPECT_NEAR(at("b2").x, b2.x, 1e-4) << "b2 is already at its settings anchor";
    EXPECT_NEAR(b3.x - at("b3").x, step, 1e-4);
    EXPECT_NEAR(at("bBack").y - back.y, 0.1f * step, 1e-4);
}

// A page's buttons are due half a second after it opens; going back first must not bring them
// (or their selection) onto the home page.
TEST_F(MainMenuPages, BackBeforeThePageHasShownLeavesTheHomePageAlone) {
    openMenu();
    menu().Setting();
    frames(10);
    menu().Back();
    seconds(1);
    EXPECT_FALSE(shown("Canvas/Settings/Vup"));
    EXPECT_EQ(selectedName(), "Start");
    tap("<Keyboard>/downArrow");
    EXPECT_EQ(selectedName(), "Achievements");
}

TEST_F(MainMenuPages, StartingAGameZoomsIntoTheTitleAndKeepsTheHomePageEmpty) {
    MainMenu::OPAlways = true;
    openMenuTakingPresses();
    vk::Camera& camera = *objectAt("Main Camera")->getComponent<vk::Camera>();
    tap("<Keyboard>/enter");  // Start is selected first
    EXPECT_TRUE(menu().titleLightoff);
    EXPECT_FALSE(shown("b1/Title/BLight"));
    EXPECT_FALSE(shown("b1/NeonStart/Lit")) << "the neon signs are title lights too";

    // The flags of a page change nothing now: the home buttons stay away.
    menu().setting = true;
    frames(1);
    menu().setting = false;
    menu().achievement = false;
    seconds(0.8);
    for (const char* home : {"Start", "Achievements", "Settings", "Quit"})
        EXPECT_FALSE(shown(std::string("Canvas/Home/") + home)) << home;

    ASSERT_TRUE(menu().startgame);
    const float zoom = camera.orthographicSize;
    const vk::Vec3 from = at("Main Camera");
    frames(60);
    EXPECT_NEAR(zoom - camera.orthographicSize, 0.96f, 1e-3);
    const vk::Vec3 to = at("Main Camera");
    const float moved = (to - from).length();
    EXPECT_NEAR(moved, menu().startGameSpeed, 1e-3);
    const vk::Vec3 goal{-2.0f, 2.4f, -10.0f};
    EXPECT_NEAR(vk::Vec3::distance(from, goal) - vk::Vec3::distance(to, goal), moved, 1e-3) << "straight at the title";

    // The size is held at 0.2 before each decrease: it never drops more than a frame below it.
    float lowest = camera.orthographicSize;
    while (scene() == "MainMenu" && vk::Time::time() < 10) {
        lowest = std::min(lowest, camera.orthographicSize);
        frames(1);
    }
    EXPECT_EQ(scene(), "OP");
    EXPECT_LT(lowest, 0.25f);
    EXPECT_GE(lowest, 0.2f - 0.96f / 60.0f - 1e-4f);
}

TEST_F(MainMenuPages, TheTitleLightDimsAndRecoversOnItsRhythm) {
    openMenu();
    auto& light = *objectAt("b1/Title/BLight")->getComponent<Title_Light>();
    auto& sprite = *objectAt("b1/Title/BLight")->getComponent<vk::SpriteRenderer>();
    for (int cycle = 0; cycle < 2; ++cycle) {
        seconds(light.breathTime - 0.1);
        EXPECT_EQ(sprite.color.a, 1.0f) << cycle;
        seconds(0.1 + light.recoverTime / 2);
        EXPECT_EQ(sprite.color.a, 0.75f) << cycle;
        seconds(light.recoverTime / 2 + 0.02);
        EXPECT_EQ(sprite.color.a, 1.0f) << cycle;
    }
}

TEST_F(MainMenuPages, EachNeonSignLightsOnlyWhileOneOfItsButtonsIsSelected) {
    openMenu();
    auto lit = [](const char* sign) { return objectAt((std::string("b1/") + sign + "/Lit").c_str())->getComponent<vk::SpriteRenderer>()->enabled(); };
    struct Expect {
        const char* selected;
        bool start, pages, quit;
    };
    for (const Expect& e : {Expect{"Start", true, false, false}, Expect{"Achievements", false, true, false},
                            Expect{"Settings", false, true, false}, Expect{"Options", false, false, false},
                            Expect{"Quit", false, false, true}}) {
        while (selectedName() != e.selected) tap("<Keyboard>/downArrow");
        EXPECT_EQ(lit("NeonStart"), e.start) << e.selected;
        EXPECT_EQ(lit("NeonPages"), e.pages) << e.selected;
        EXPECT_EQ(lit("NeonQuit"), e.quit) << e.selected;
    }
    // From the quit button back up past Options: the quit sign goes in one frame, the pages'
    // sign lights in one frame.
    input().press("<Keyboard>/upArrow");
    frames(1);
    EXPECT_EQ(selectedName(), "Options");
    EXPECT_FALSE(lit("NeonQuit"));
    input().release("<Keyboard>/upArrow");
    frames(1);
    input().press("<Keyboard>/upArrow");
    frames(1);
    EXPECT_EQ(selectedName(), "Settings");
    EXPECT_TRUE(lit("NeonPages"));
    input().release("<Keyboard>/upArrow");

    vk::EventSystem::current()->setSelectedGameObject(nullptr);
    frames(1);
    EXPECT_FALSE(lit("NeonStart") || lit("NeonPages") || lit("NeonQuit"));
}

}  // namespace

namespace {

TEST_F(MainMenuPages, AGamepadMovesAndPressesLikeTheKeyboard) {
    openMenuTakingPresses();
    input().connectGamepad(1);
    frames(2);
    tap("<Gamepad>/dpad/down");
    EXPECT_EQ(selectedName(), "Achievements");
    tap("<Gamepad>/buttonSouth");
    EXPECT_TRUE(menu().achievement);
    EXPECT_EQ(selectedName(), "Back");
}

// Escape, or the pad's east button, leaves the gallery or the settings from whichever of the
// page's buttons is selected, as the back button does.
struct Leave {
    const char* name;
    const char* homeButton;
    const char* selected;  ///< what is selected when the player backs out
    const char* control;
};
void PrintTo(const Leave& l, std::ostream* os) { *os << l.name; }

class LeaveAPage : public MainMenuPages, public ::testing::WithParamInterface<Leave> {};

TEST_P(LeaveAPage, ByCancelFromAnyOfItsButtons) {
    const Leave& l = GetParam();
    openMenuTakingPresses();
    input().connectGamepad(1);
    frames(2);
    while (selectedName() != l.homeButton) tap("<Keyboard>/downArrow");
    tap("<Keyboard>/enter");
    seconds(1.5);
    vk::EventSystem::current()->setSelectedGameObject(objectAt(l.selected));
    tap(l.control);
    EXPECT_EQ(selectedName(), "Start");
    seconds(2);
    EXPECT_TRUE(shown("Canvas/Home/Start"));
    EXPECT_FALSE(shown("Canvas/Back"));
}

INSTANTIATE_TEST_SUITE_P(
    Pages, LeaveAPage,
    ::testing::Values(Leave{"GalleryByEscape", "Achievements", "Canvas/Back", "<Keyboard>/escape"},
                      Leave{"SettingsByEscape", "Settings", "Canvas/Settings/Language", "<Keyboard>/escape"},
                      Leave{"SettingsByTheEastButton", "Settings", "Canvas/Settings/Vup", "<Gamepad>/buttonEast"}),
    [](const auto& test) { return std::string(test.param.name); });

// Escape leaves the settings page in the frame after it opened, before its rows have shown.
TEST_F(MainMenuPages, SettingsTakeEscapeFromTheirFirstFrame) {
    openMenuTakingPresses();
    while (selectedName() != "Settings") tap("<Keyboard>/downArrow");
    tap("<Keyboard>/enter");
    ASSERT_FALSE(shown("Canvas/Settings/Vup"));
    tap("<Keyboard>/escape");
    EXPECT_EQ(selectedName(), "Start");
    seconds(2);
    EXPECT_TRUE(shown("Canvas/Home/Start"));
    EXPECT_FALSE(shown("Canvas/Settings/Vup")) << "the rows came up over the home page";
}

}  // namespace

namespace {

TEST_F(MainMenuPages, TheStartButtonShowsBloodiedOnceEveryWayToDieWasMet) {
    AchievementRecorder::firstStartGame = false;
    AchievementRecorder::secrets[2] = true;
    openMenu();
    EXPECT_TRUE(shown("Canvas/Home/Start/Bloodied"));
    EXPECT_FALSE(shown("Canvas/Home/Start/Clean"));
    EXPECT_TRUE(shown("Canvas/Home/Start/Bloodied/Label(CNS)")) << "its label follows the language";
}

}  // namespace
