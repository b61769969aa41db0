// A menu that opens while a direction is held (a player walking into a pause, holding the stick
// through a death, or on a key while a page opens) keeps its first selection until the direction
// is released; after the release the same direction moves the selection again.
#include <functional>
#include <ostream>
#include <string>

#include "MainMenuTestSupport.h"
#include "game/player/PlayerController.h"

namespace {

class MenuOpened;

struct HeldOnOpen {
    const char* name;
    const char* held;                                      ///< the direction held through the opening
    std::function<void(MenuOpened&)> open;                  ///< opens the menu with `held` held
    const char* first;                                     ///< what the menu selects when it opens
    const char* next;                                      ///< where `held` moves it once pressed anew
};
void PrintTo(const HeldOnOpen& c, std::ostream* os) { *os << c.name; }

class MenuOpened : public vktest::MainMenuFixture, public ::testing::WithParamInterface<HeldOnOpen> {
public:
    void press(const char* control) { input().press(control); }
    void run(double s) { seconds(s); }
    void begin(const char* scene) {
        start(scene);
        frames(3);
    }
    void tapKey(const char* control) { tap(control); }
    void standAt(const char* path) {
        vk::Transform& t = PlayerController::instance->transform();
        t.setPosition({vktest::objectAt(path)->transform().position().x, t.position().y, t.position().z});
        frames(3);
    }
    static void selectNow(const char* path) { vk::EventSystem::current()->setSelectedGameObject(vktest::objectAt(path)); }
};

TEST_P(MenuOpened, IgnoresADirectionHeldBeforeItOpenedUntilReleased) {
    const HeldOnOpen& c = GetParam();
    c.open(*this);
    ASSERT_EQ(selectedName(), c.first);
    seconds(2);  // four repeats' worth of holding
    EXPECT_EQ(selectedName(), c.first) << "the held direction ran the selection on";
    input().release(c.held);
    frames(2);
    tap(c.held);
    EXPECT_EQ(selectedName(), c.next) << "navigation no longer answers";
}

INSTANTIATE_TEST_SUITE_P(
    Menus, MenuOpened,
    ::testing::Values(
        HeldOnOpen{"PauseWhileWalking", "<Keyboard>/rightArrow",
                   [](MenuOpened& f) {
                       f.begin("Scene0");
                       f.press("<Keyboard>/rightArrow");
                       f.run(0.5);
                       f.tapKey("<Keyboard>/p");
                   },
                   "Resume", "MainMenu"},
        HeldOnOpen{"RestartAfterADeath", "<Keyboard>/downArrow",
                   [](MenuOpened& f) {
                       f.begin("Scene0");
                       f.press("<Keyboard>/downArrow");
                       PlayerController::instance->BiteDeath();
                       f.run(3);
                   },
                   "Restart", "MainMenu"},
        HeldOnOpen{"NoteWhileWalking", "<Keyboard>/leftArrow",
                   [](MenuOpened& f) {
                       f.begin("Scene0");
                       f.standAt("Props/Board");
                       f.press("<Keyboard>/leftArrow");
                       f.tapKey("<Keyboard>/e");
                       f.run(0.5);
                   },
                   "Right", "Resume"},
        HeldOnOpen{"SettingsPage", "<Keyboard>/downArrow",
                   [](MenuOpened& f) {
                       f.begin("MainMenu");
                       f.press("<Keyboard>/downArrow");
                       f.run(0.1);
                       MenuOpened::selectNow("Canvas/Home/Settings");
                       f.run(vk::Navigator::kSubmitGrace);
                       f.tapKey("<Keyboard>/enter");
                       f.run(1.5);
                   },
                   "Vup", "Bup"}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
