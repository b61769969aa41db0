// Enter mashed to skip a scene or leave a run lands on the main menu, whose first button is Start:
// the press just after the menu opens starts no game, a deliberate one a moment later does.
#include <functional>
#include <ostream>
#include <string>

#include "MainMenuTestSupport.h"

namespace {

class MashedEnter;

struct Reaching {
    const char* name;
    std::function<void(MashedEnter&)> reachMainMenu;  ///< ends on the press that loads the main menu
};
void PrintTo(const Reaching& c, std::ostream* os) { *os << c.name; }

class MashedEnter : public vktest::MainMenuFixture, public ::testing::WithParamInterface<Reaching> {
public:
    using MainMenuFixture::selectedName;
    using MainMenuFixture::tap;
    void begin(const char* scene) { start(scene); }
    void run(double s) { seconds(s); }
};

TEST_P(MashedEnter, StartsNoGameUntilAPressAfterTheMenuOpened) {
    GetParam().reachMainMenu(*this);
    ASSERT_EQ(scene(), "MainMenu");
    ASSERT_EQ(selectedName(), "Start");
    run(0.1);
    tap("<Keyboard>/enter");
    run(8);  // longer than the start's zoom into the opening
    EXPECT_EQ(scene(), "MainMenu") << "the mashed press started a game";
    EXPECT_FALSE(vk::GameObject::find("Canvas")->getComponent<MainMenu>()->titleLightoff);

    tap("<Keyboard>/enter");
    run(8);
    EXPECT_EQ(scene(), "OP") << "a deliberate press on Start";
}

INSTANTIATE_TEST_SUITE_P(
    Menus, MashedEnter,
    ::testing::Values(Reaching{"SkippingTheEnding",
                               [](MashedEnter& f) {
                                   f.begin("ED");
                                   f.run(1);
                                   f.tap("<Keyboard>/enter");  // the ending's Skip
                               }},
                      Reaching{"LeavingThePauseMenu",
                               [](MashedEnter& f) {
                                   f.begin("Scene0");
                                   f.run(0.1);
                                   f.tap("<Keyboard>/p");
                                   f.run(0.5);
                                   f.tap("<Keyboard>/rightArrow");
                                   ASSERT_EQ(MashedEnter::selectedName(), "MainMenu");
                                   f.tap("<Keyboard>/enter");
                               }}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
