// The device in hand decides what the corridor shows: the on-screen buttons for a touch player,
// and prompts that name the key, the pad button or the on-screen button to use.
#include <string>

#include "RunTestSupport.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/CanvasGroup.h"
#include "game/controls/ControlGlyphs.h"
#include "game/controls/TouchButtons.h"

namespace {

using vktest::objectAt;

class DeviceSwitch : public vktest::CorridorFixture {
protected:
    // The prompt appears only once the player has been beside the stairs for a few frames. A
    // failed assertion leaves only this helper, and the calling test goes on.
    void atTheUpStairs() {
        start("Scene0");
        frames(2);
        placePlayer(xOf("upstair"));
        frames(3);
        ASSERT_TRUE(active("upstair/E")) << "the stairs' prompt shows";
    }
    static bool buttonsShown() {
        const vk::CanvasGroup* group = objectAt("Canvas/Buttons")->getComponent<vk::CanvasGroup>();
        // All the conditions must hold, so visible buttons that cannot be touched do not count as
        // shown. A missing group counts as hidden.
        return group && group->alpha > 0 && group->blocksRaycasts && group->interactable;
    }
    // Looks the sprite up anew at each call, because the prompt may change its sprite when the
    // device changes.
    static const vk::PixelImage& promptPixels() {
        return *objectAt("upstair/E")->getComponent<vk::SpriteRenderer>()->sprite->pixels;
    }
    static const vk::PixelImage& pixelsOf(const std::string& sprite) {
        return *vk::Resources::load<vk::Sprite>(sprite)->pixels;
    }
    // Compares the pictures and not the sprite objects, so two sprites drawn alike are the same.
    // The sizes are needed too: 2 x 8 and 4 x 4 pixels have equally many bytes.
    static bool same(const vk::PixelImage& a, const vk::PixelImage& b) {
        return a.width == b.width && a.height == b.height && a.rgba == b.rgba;
    }
};

TEST_F(DeviceSwitch, ButtonsAndPromptsFollowTheLastDeviceUsed) {
    atTheUpStairs();
    struct Step {
        const char* what;
        std::function<void(vk::InputSystem&)> act;
        bool buttons;
        std::string prompt;  ///< the control the prompt must picture
    };
    // The steps build on one another and what is pressed stays down. Lifting the finger is not a
    // change of device, so the buttons remain. The pad and key steps use controls other than
    // Interact's, so it must be the use of the device that switches the prompt, while the prompt
    // still names the Interact control.
    const Step steps[] = {
        {"a new desktop game", [](vk::InputSystem&) {}, false, "<Keyboard>/e"},
        {"a finger on the screen", [](vk::InputSystem& in) { in.touch(3, vk::TouchPhase::Began, 0.5f, 0.3f); }, true,
         "touch/Interact"},
        {"the finger lifts", [](vk::InputSystem& in) { in.touch(3, vk::TouchPhase::Ended, 0.5f, 0.3f); }, true,
         "touch/Interact"},
        {"a pad button", [](vk::InputSystem& in) { in.connectGamepad(1), in.press("<Gamepad>/buttonNorth"); }, false,
         "<Gamepad>/buttonSouth"},
        {"back to a finger", [](vk::InputSystem& in) { in.touch(4, vk::TouchPhase::Began, 0.2f, 0.3f); }, true,
         "touch/Interact"},
        {"a key", [](vk::InputSystem& in) { in.press("<Keyboard>/rightShift"); }, false, "<Keyboard>/e"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act(input());
        frames(2);
        EXPECT_EQ(buttonsShown(), s.buttons);
        // Checks which control is pictured. How the pictures themselves look is compared with the
        // stored sprites after the loop.
        EXPECT_TRUE(same(promptPixels(), *ControlGlyphs::sprite(s.prompt)->pixels));
    }
    // The composed E cap is the prompt as it was drawn by hand; the pad's south button is an A.
    EXPECT_TRUE(same(*ControlGlyphs::sprite("<Keyboard>/e")->pixels, pixelsOf("prompt/bob0")));
    EXPECT_FALSE(same(*ControlGlyphs::sprite("<Gamepad>/buttonSouth")->pixels, pixelsOf("prompt/pad")));
    EXPECT_TRUE(same(*ControlGlyphs::sprite("touch/Interact")->pixels, pixelsOf("prompt/touch_interact")));

    // The last step was a key press, so following the device would hide the buttons here. Only the
    // forced mode can show them.
    TouchButtons::mode = TouchButtons::Mode::Shown;
    frames(1);
    EXPECT_TRUE(buttonsShown()) << "forced on, with a keyboard in use";
    TouchButtons::mode = TouchButtons::Mode::Hidden;
    // The opposite case: a new finger would normally bring the buttons back, and the forced mode
    // must win.
    input().touch(5, vk::TouchPhase::Began, 0.5f, 0.5f);
    frames(2);
    EXPECT_FALSE(buttonsShown()) << "forced off, with a finger on the screen";
}

TEST_F(DeviceSwitch, TheSprayHintNamesTheAttackControl) {
    start("Scene0");
    frames(2);
    // The renderer is kept through the whole test, but its sprite is read again at each
    // comparison, so the later checks see the changed picture.
    const vk::SpriteRenderer* key = component<vk::SpriteRenderer>("player/InsecticideButton/Hint/Key");
    ASSERT_NE(key, nullptr);
    EXPECT_TRUE(same(*key->sprite->pixels, *ControlGlyphs::sprite("<Keyboard>/f")->pixels));
    input().connectGamepad(1);
    // East is not the attack button, so the hint has to look up the bound control and cannot just
    // echo the button pressed.
    input().press("<Gamepad>/buttonEast");
    frames(2);
    EXPECT_TRUE(same(*key->sprite->pixels, *ControlGlyphs::sprite("<Gamepad>/buttonWest")->pixels));
    // South is the pad's Interact button. This rules out a hint that follows the device but
    // pictures the wrong action.
    EXPECT_FALSE(same(*key->sprite->pixels, *ControlGlyphs::sprite("<Gamepad>/buttonSouth")->pixels));
}

TEST_F(DeviceSwitch, GlyphsNameTheBoundControlsAndFollowABindingSource) {
    struct Case {
        const char* action;
        vk::DeviceKind device;
        const char* control;
        const char* label;
    };
    const Case cases[] = {
        {"Interact", vk::DeviceKind::Keyboard, "<Keyboard>/e", "E"},
        {"Attack", vk::DeviceKind::Keyboard, "<Keyboard>/f", "F"},
        {"Run", vk::DeviceKind::Keyboard, "<Keyboard>/shift", "shift"},
        {"Interact", vk::DeviceKind::Gamepad, "<Gamepad>/buttonSouth", "A"},
        {"Attack", vk::DeviceKind::Gamepad, "<Gamepad>/buttonWest", "X"},
        {"Run", vk::DeviceKind::Gamepad, "<Gamepad>/rightTrigger", "RT"},
        {"Attack", vk::DeviceKind::Touchscreen, "touch/Attack", ""},
    };
    // Each row goes from action to control, then from control to label and sprite. The touch
    // control has an empty label but must still have a picture.
    for (const Case& c : cases) {
        EXPECT_EQ(ControlGlyphs::boundControl(c.action, c.device), c.control) << c.action;
        EXPECT_EQ(ControlGlyphs::label(c.control), c.label) << c.control;
        EXPECT_TRUE(ControlGlyphs::sprite(c.control)) << c.control;
    }
    // The source answers K whatever action or device is asked for, so a result of K proves that it
    // was consulted before the shipped bindings.
    ControlGlyphs::setBindingSource([](std::string_view, vk::DeviceKind) { return std::string("<Keyboard>/k"); });
    EXPECT_EQ(ControlGlyphs::boundControl("Interact", vk::DeviceKind::Keyboard), "<Keyboard>/k");
    // Goes from the action to its picture in one call, so the new source must reach the drawn
    // prompt as well as the control's name.
    EXPECT_NE(ControlGlyphs::spriteFor("Interact")->pixels->rgba, ControlGlyphs::sprite("<Keyboard>/e")->pixels->rgba);
    EXPECT_TRUE(ControlGlyphs::sprite("<Keyboard>/leftShift")) << "a wide cap for a named key";
    // An empty function removes the source and the shipped bindings answer again. Left in place,
    // it would go on answering K after this test.
    ControlGlyphs::setBindingSource({});
    EXPECT_EQ(ControlGlyphs::boundControl("Interact", vk::DeviceKind::Keyboard), "<Keyboard>/e");
}

}  // namespace
