// The Options page from the pause menu, played with the keyboard: a slot's button waits for a
// key and binds it (the player walks with it at once), a key taken from another action swaps,
// the wait runs out or Escape cancels it, and Escape leaves the page back to the pause menu,
// whose own keys the page holds while it shows; prompts and the help name the controls as bound.
#include <string>

#include "engine/ui/EventSystem.h"
#include "game/controls/ControlGlyphs.h"
#include "game/localisation/InfoLanguageController.h"
#include "engine/ui/Text.h"
#include "game/menus/MainMenu.h"
#include "game/menus/Menu_Pause.h"
#include "game/options/ControlBindings.h"
#include "game/options/OptionsMenu.h"
#include "game/player/PlayerController.h"
#include "game/run/GlobalVar.h"
#include "support/GameFixture.h"

namespace {

class OptionsPage : public vktest::GameFixture {
protected:
    void SetUp() override {
        GlobalVar::languageMode = 2;
        start("Scene0");
        frames(3);
        tap("<Keyboard>/p");
        ASSERT_TRUE(Menu_Pause::ifPaused);
        select("PauseMenu/Canvas/Menu/Panel/Buttons/Options");
        waitOutSubmitGrace();
        tap("<Keyboard>/enter");
        ASSERT_TRUE(OptionsMenu::isOpen);
    }
    static void select(const std::string& path) {
        vk::EventSystem::current()->setSelectedGameObject(vk::GameObject::find(path));
    }
    static std::string selected() {
        vk::GameObject* o = vk::EventSystem::current() ? vk::EventSystem::current()->currentSelectedGameObject() : nullptr;
        return o ? o->path() : "";
    }
    /// Chooses a slot's button with Enter, as a player does.
    void chooseSlot(const std::string& slot) {
        select("OptionsMenu/Canvas/Page/Controls/" + slot);
        waitOutSubmitGrace();
        tap("<Keyboard>/enter");
    }
    static std::string message() {
        return vk::GameObject::find("OptionsMenu/Canvas/Page/Message")->getComponent<vk::Text>()->text;
    }
    static std::string path(const char* slot) { return ControlBindings::path(*ControlBindings::findByName(slot)); }
};

TEST_F(OptionsPage, AChosenSlotBindsTheNextKeyAndThePlayerWalksWithIt) {
    EXPECT_EQ(selected(), "OptionsMenu/Canvas/Page/Options/captions");
    chooseSlot("move-right.key2");
    EXPECT_EQ(message(), "Press a key… (Esc cancels)");
    tap("<Keyboard>/l");
    EXPECT_EQ(path("move-right.key2"), "<Keyboard>/l");
    EXPECT_EQ(message(), "Done");
    EXPECT_EQ(selected(), "OptionsMenu/Canvas/Page/Controls/move-right.key2") << "the key did not move the selection";

    tap("<Keyboard>/escape");
    EXPECT_FALSE(OptionsMenu::isOpen);
    EXPECT_TRUE(Menu_Pause::ifPaused) << "Escape left the page, not the pause menu";
    EXPECT_EQ(selected(), "PauseMenu/Canvas/Menu/Panel/Buttons/Options");
    tap("<Keyboard>/p");
    ASSERT_FALSE(Menu_Pause::ifPaused);
    frames(10);

    float x = PlayerController::instance->transform().position().x;
    input().press("<Keyboard>/l");
    seconds(1);
    input().release("<Keyboard>/l");
    EXPECT_GT(PlayerController::instance->transform().position().x, x + 2.0f);
}

TEST_F(OptionsPage, AKeyOfAnotherActionSwapsAndThePauseKeyDoesNotLeaveThePage) {
    chooseSlot("interact.key1");
    tap("<Keyboard>/p");
    EXPECT_TRUE(OptionsMenu::isOpen);
    EXPECT_TRUE(Menu_Pause::ifPaused);
    EXPECT_EQ(path("interact.key1"), "<Keyboard>/p");
    EXPECT_EQ(path("pause.key1"), "<Keyboard>/e");
    EXPECT_EQ(message(), "P ← Pause; Pause: E");
    // Prompts and the help poster name the controls as bound now.
    EXPECT_EQ(ControlGlyphs::boundControl("Interact", vk::DeviceKind::Keyboard), "<Keyboard>/p");
    EXPECT_NE(InfoLanguageController::helpText(2, vk::DeviceKind::Keyboard).find("Press P/A to interact"),
              std::string::npos);

    select("OptionsMenu/Canvas/Page/Options/ResetControls");
    waitOutSubmitGrace();
    tap("<Keyboard>/enter");
    EXPECT_EQ(path("interact.key1"), "<Keyboard>/e");
    EXPECT_EQ(path("pause.key1"), "<Keyboard>/p");
}

TEST_F(OptionsPage, TheWaitRunsOutOrEscapeCancelsLeavingTheSlotAsItWas) {
    chooseSlot("spray.key1");
    seconds(5.1);
    EXPECT_EQ(message(), "Timed out: nothing changed");
    EXPECT_EQ(path("spray.key1"), "<Keyboard>/f");
    tap("<Keyboard>/g");
    EXPECT_EQ(path("spray.key1"), "<Keyboard>/f") << "a key after the wait binds nothing";

    chooseSlot("spray.key1");
    tap("<Keyboard>/escape");
    EXPECT_EQ(message(), "Cancelled");
    EXPECT_TRUE(OptionsMenu::isOpen) << "Escape ended the wait, not the page";
    EXPECT_EQ(path("spray.key1"), "<Keyboard>/f");
}

}  // namespace

namespace {

// On the main menu the Options button sits under Settings; the page opens over the home page,
// Escape brings the selection back to the button, and a started game hides it with the others.
class MainMenuOptions : public vktest::GameFixture {};

TEST_F(MainMenuOptions, TheHomePagesOptionsButtonOpensThePageAndHidesWhenAGameStarts) {
    start("MainMenu");
    frames(30);
    vk::GameObject* button = vk::GameObject::find("Canvas/Home/Options");
    ASSERT_TRUE(button);
    vk::EventSystem::current()->setSelectedGameObject(button);
    waitOutSubmitGrace();
    input().press("<Keyboard>/enter");
    frames(1);
    input().release("<Keyboard>/enter");
    frames(2);
    ASSERT_TRUE(OptionsMenu::isOpen);
    EXPECT_EQ(vk::EventSystem::current()->currentSelectedGameObject()->path(), "OptionsMenu/Canvas/Page/Options/captions");
    input().press("<Keyboard>/escape");
    frames(1);
    input().release("<Keyboard>/escape");
    frames(2);
    EXPECT_FALSE(OptionsMenu::isOpen);
    EXPECT_EQ(vk::EventSystem::current()->currentSelectedGameObject(), button);

    vk::GameObject::find("Canvas")->getComponent<MainMenu>()->PlayGame();
    frames(2);
    EXPECT_FALSE(button->activeSelf());
}

}  // namespace

namespace {

// A pad slot waits for a pad control: a key pressed meanwhile binds nothing there.
TEST_F(OptionsPage, APadSlotTakesOnlyAPadControl) {
    input().connectGamepad(1);
    frames(2);
    chooseSlot("interact.pad2");
    EXPECT_EQ(message(), "Press a pad button… (Esc cancels)");
    tap("<Keyboard>/q");
    EXPECT_EQ(path("interact.pad2"), "");
    EXPECT_TRUE(OptionsMenu::current()->capturing()) << "still waiting";
    tap("<Gamepad>/buttonNorth");
    EXPECT_EQ(path("interact.pad2"), "<Gamepad>/buttonNorth");
    EXPECT_EQ(path("interact.key1"), "<Keyboard>/e");
}

}  // namespace
