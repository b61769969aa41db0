// The publisher's layer in the first scene: the consent form waits for agreement, then the
// splash and, 3 s later, the main menu; the reward-box manager lives across loads and takes the
// native messages; the reward box spends its three keys on boxes; the box opener fills with
// presses and drains when released; the touch button fades and lets go of a lost touch.
#include <string>

#include "EndOfRunTestSupport.h"
#include "RunTestSupport.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/overlay/BoxUiManager.h"
#include "game/overlay/ChooseBoxFormSrc.h"
#include "game/overlay/CommonButton_1.h"
#include "game/overlay/ConstantData.h"
#include "game/overlay/OpenBoxFormSrc.h"
#include "game/overlay/StartUiManage.h"
#include "support/GameFixture.h"

namespace {

using vktest::logged;
using vktest::objectAt;

constexpr const char* kChoose = "BoxUiManager/BoxUiCanvas/ChooseBoxForm";
constexpr const char* kOpenForm = "BoxUiManager/BoxUiCanvas/OpenBoxForm";

class Consent : public vktest::GameFixture {
protected:
    // Reads the object's own active flag, so a child switched on under a hidden parent still
    // counts as on. objectAt finds hidden objects too, but its result is used unchecked, so the
    // path must exist.
    bool on(const std::string& path) { return objectAt(path)->activeSelf(); }
    // The key stays down for exactly one frame, which is the frame that sees the press. The
    // release comes after it and is read only when the next frame runs.
    void submit() {
        input().press("<Keyboard>/enter");
        frames(1);
        input().release("<Keyboard>/enter");
    }
};

TEST_F(Consent, TheFormWaitsForAgreementThenTheSplashLeadsToTheGame) {
    start("Consent");
    frames(2);
    EXPECT_TRUE(on("Consent/AgreeForm"));
    EXPECT_FALSE(on("Consent/SplashForm"));
    EXPECT_EQ(objectAt("Consent/AgreeForm/Panel/Content")->getComponent<vk::Text>()->text, ConstantData::AgreeString);

    // Ten seconds is well past the 3 s the splash takes, so a refusal that wrongly started it
    // would already have left this scene.
    objectAt("Consent")->getComponent<StartUiManage>()->OnClickRefuse();
    seconds(10);
    EXPECT_EQ(scene(), "Consent") << "refusing changes nothing";
    EXPECT_TRUE(on("Consent/AgreeForm"));

    submit();  // agree is selected first
    EXPECT_FALSE(on("Consent/AgreeForm"));
    EXPECT_TRUE(on("Consent/SplashForm"));
    // The agreement takes effect in submit's own frame. From there 179 + 1 = 180 frames at 60 a
    // second make the 3 s, so the load is pinned to a single frame: still Consent after 179,
    // MainMenu after 180.
    frames(179);
    EXPECT_EQ(scene(), "Consent");
    frames(1);  // 3 s after agreeing
    EXPECT_EQ(scene(), "MainMenu");
    ASSERT_TRUE(BoxUiManager::instance);
    // Compares addresses, so a second object of the same name found by path would fail even if it
    // looked alike.
    EXPECT_EQ(&BoxUiManager::instance->gameObject(), objectAt("BoxUiManager")) << "the manager lives on";
    EXPECT_FALSE(on(kOpenForm)) << "its forms stay hidden";
    EXPECT_FALSE(on(kChoose));
}

TEST_F(Consent, TheManagerFollowsTheNativeMessagesAndKnowsWhatHasExpired) {
    start("MainMenu");
    frames(1);
    BoxUiManager& m = *BoxUiManager::instance;
    struct Message {
        void (BoxUiManager::*receive)(const std::string&);
        const char* args;
        const char* line;
        bool canShow;
    };
    // All rows go to one manager and the flag carries over from row to row, so their order
    // matters: "1" follows "HaveAd" and so proves that it clears a flag that was set, and "2" then
    // proves that it sets a cleared one.
    for (const Message msg : {Message{&BoxUiManager::ReceiveArea, "NoAd", "收到的参数NoAd", false},
                              Message{&BoxUiManager::ReceiveArea, "other", "收到的参数other", false},
                              Message{&BoxUiManager::ReceiveArea, "HaveAd", "收到的参数HaveAd", true},
                              Message{&BoxUiManager::ReceiveInfo, "1", "回调参数：1", false},
                              Message{&BoxUiManager::ReceiveInfo, "3", "回调参数：3", false},
                              Message{&BoxUiManager::ReceiveInfo, "2", "回调参数：2", true}}) {
        SCOPED_TRACE(msg.args);
        (m.*msg.receive)(msg.args);
        // The line must be the last one logged, so a receiver that logged anything after it would
        // fail here.
        EXPECT_EQ(vk::Log::lines().back(), msg.line);
        EXPECT_EQ(m.canShowAddThings, msg.canShow);
    }
    // The arguments run from year down to second. A long past and a far future date keep the
    // result independent of the day the test runs.
    EXPECT_TRUE(BoxUiManager::IsExpired(2001, 2, 3, 4, 5, 6));
    EXPECT_FALSE(BoxUiManager::IsExpired(2999, 12, 31, 23, 59, 59));
}

class RewardBox : public Consent {
protected:
    // The first frame lets the manager and its forms come up, the second lets the form run once
    // after being shown. Each call loads the scene again, so a test calls this once and keeps the
    // reference.
    ChooseBoxFormSrc& box() {
        start("MainMenu");
        frames(1);
        objectAt(kChoose)->setActive(true);
        frames(1);
        return *objectAt(kChoose)->getComponent<ChooseBoxFormSrc>();
    }
    bool lidOn(int k) { return on(std::string(kChoose) + "/Panel/Boxes/Box" + std::to_string(k) + "/Lid"); }
    // Packs the key display into one string: a 1 or 0 for each icon, then + or - for the group
    // holding them, then G when the get-key object is on. "000-G" means no icons, the group hidden
    // and the offer of new keys showing.
    std::string keys() {
        std::string k;
        for (const char* icon : {"Key1", "Key2", "Key3"}) k += on(std::string(kChoose) + "/Panel/Keys/" + icon) ? '1' : '0';
        return k + (on(std::string(kChoose) + "/Panel/Keys") ? "+" : "-") + (on(std::string(kChoose) + "/Panel/GetKey") ? "G" : "");
    }
    // Goes through the button component, so the scene's wiring from box to form is tested too. The
    // frame afterwards lets the display catch up.
    void click(int k) {
        objectAt(std::string(kChoose) + "/Panel/Boxes/Box" + std::to_string(k))->getComponent<vk::Button>()->press();
        frames(1);
    }
};

TEST_F(RewardBox, ThreeKeysOpenThreeBoxesForOnePowerEach) {
    ChooseBoxFormSrc& form = box();
    // The gains are measured against this reading, because the manager outlives scene loads and
    // its starting value is no concern of the test.
    const int power = BoxUiManager::instance->powerVal;
    EXPECT_EQ(keys(), "111+");
    // Indexed by k - 1: the first click puts out Key1, and the third also hides the whole group
    // and brings up the get-key object.
    const char* left[] = {"011+", "001+", "000-G"};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        click(k);
        EXPECT_EQ(logged("箱子点击：" + std::to_string(k)), 1);
        EXPECT_FALSE(lidOn(k));
        EXPECT_EQ(form.index, k);
        EXPECT_EQ(keys(), left[k - 1]);
    }
    EXPECT_EQ(logged("直接加体力"), 3);
    EXPECT_EQ(BoxUiManager::instance->powerVal, power + 3);
    EXPECT_EQ(objectAt(std::string(kChoose) + "/Panel/Power/Value")->getComponent<vk::Text>()->text,
              std::to_string(power + 3));

    click(2);  // no keys left
    EXPECT_EQ(logged("钥匙不足"), 1);
    EXPECT_EQ(BoxUiManager::instance->powerVal, power + 3);

    form.VideoGetKey();
    frames(1);
    EXPECT_EQ(keys(), "111+");
}

TEST_F(RewardBox, AnIdOutsideOneToThreeCountsAsAVideoBox) {
    ChooseBoxFormSrc& form = box();
    const int power = BoxUiManager::instance->powerVal;
    // Called on the form directly, without a button. Each id still costs a key and pays one power,
    // so two calls leave 3 - 2 = 1 key.
    for (int id : {0, 4}) form.OnClickBox(id);
    EXPECT_EQ(logged("看激励并直接加体力"), 2);
    // This text is contained in the line counted just above, so the zero holds only because logged
    // compares whole lines.
    EXPECT_EQ(logged("直接加体力"), 0);
    EXPECT_EQ(BoxUiManager::instance->powerVal, power + 2);
    EXPECT_EQ(form.keyCount, 1);
}

TEST_F(RewardBox, TheCloseButtonComesAfterFiveSecondsAndEveryShowingRefillsTheKeys) {
    ChooseBoxFormSrc& form = box();
    click(1);
    // Showing the form and clicking have already used two frames, about 0.03 s. The checks
    // therefore fall at roughly 4.93 s and 5.13 s, on either side of the five seconds.
    seconds(4.9);
    EXPECT_FALSE(on(std::string(kChoose) + "/Panel/Close"));
    seconds(0.2);
    EXPECT_TRUE(on(std::string(kChoose) + "/Panel/Close"));

    objectAt(std::string(kChoose) + "/Panel/Close")->getComponent<vk::Button>()->press();
    // No frame runs between the press and this check, so the form must hide within the click
    // itself.
    EXPECT_FALSE(on(kChoose));
    objectAt(kChoose)->setActive(true);
    frames(1);
    EXPECT_EQ(form.keyCount, 3);
    EXPECT_EQ(keys(), "111+");
    EXPECT_FALSE(on(std::string(kChoose) + "/Panel/Close"));
}

class BoxOpener : public Consent {
protected:
    OpenBoxFormSrc& opener() {
        start("MainMenu");
        frames(1);
        objectAt(kOpenForm)->setActive(true);
        frames(1);
        return *objectAt(kOpenForm)->getComponent<OpenBoxFormSrc>();
    }
    float fill() { return objectAt(std::string(kOpenForm) + "/Panel/Bar/Fill")->getComponent<vk::Image>()->fillAmount(); }
    CommonButton_1& button() { return *objectAt(std::string(kOpenForm) + "/Panel/Open")->getComponent<CommonButton_1>(); }
    float buttonAlpha() { return button().m_CanvasGroup->alpha; }
    /// One pointer event straight to the button: a finger (id 0 and up) or the mouse.
    void send(vk::UiEvent event, int pointerId, int mouseButton = 0) {
        vk::PointerEvent p;
        p.pointerId = pointerId;
        p.button = mouseButton;
        // The event skips the input system, which therefore knows of no finger with this id. That
        // is what makes a finger sent from here look lost in the next frame.
        button().onUiEvent(event, &p);
    }
};

TEST_F(BoxOpener, TheSeventhPressInARowOpensTheBoxTheSixthDoesNot) {
    OpenBoxFormSrc& o = opener();
    EXPECT_EQ(fill(), 0.0f);
    // No frame passes between the presses, so nothing can drain. Each adds a tenth: six give 0.6,
    // and the seventh opens the box without the bar ever being full.
    for (int i = 0; i < 6; ++i) o.OnClickOpenBox();
    EXPECT_NEAR(fill(), 0.6f, 1e-5);
    EXPECT_TRUE(on(kOpenForm));
    EXPECT_EQ(logged("弹出激励"), 0);
    const float swollen = objectAt(std::string(kOpenForm) + "/Panel/Box")->transform().localScale.x;
    EXPECT_GT(swollen, 1.3f);
    EXPECT_LT(swollen, 1.5f);
    o.OnClickOpenBox();
    EXPECT_EQ(logged("弹出激励"), 1);
    EXPECT_FALSE(on(kOpenForm));

    objectAt(kOpenForm)->setActive(true);
    EXPECT_EQ(fill(), 0.0f) << "an empty bar each time it shows";
}

TEST_F(BoxOpener, AReleasedBarDrainsAndAHeldOneDoesNot) {
    OpenBoxFormSrc& o = opener();
    for (int i = 0; i < 5; ++i) o.OnClickOpenBox();
    seconds(1);
    EXPECT_NEAR(fill(), 0.5f, 1e-5) << "held";
    o.OnUpOpenBox();
    // The drain is about 0.15 a second, so 0.5 falls to 0.35 after one second. The five seconds
    // that follow would take 0.75, more than is left, so they test the stop at zero.
    seconds(1);
    EXPECT_NEAR(fill(), 0.35f, 0.01f);
    seconds(5);
    EXPECT_EQ(fill(), 0.0f) << "never below empty";
}

TEST_F(BoxOpener, TheTouchButtonDimsFiresItsListsAndLetsGoOfALostTouch) {
    opener();
    CommonButton_1& b = button();
    // A press with the finger already gone from the screen is let go in the next frame.
    send(vk::UiEvent::PointerDown, 0);
    EXPECT_FLOAT_EQ(buttonAlpha(), CommonButton_1::OnClickAlpha);
    EXPECT_TRUE(b.isDown);
    EXPECT_NEAR(fill(), 0.1f, 1e-5) << "m_OnClick pressed the opener";
    frames(1);
    EXPECT_FALSE(b.isDown);
    EXPECT_FLOAT_EQ(buttonAlpha(), CommonButton_1::OnHoverAlpha);

    // A mouse press is held, firing its hold list every frame, until its own release.
    send(vk::UiEvent::PointerDown, vk::kMouseLeftPointer);
    frames(3);
    EXPECT_TRUE(b.isDown);
    send(vk::UiEvent::PointerUp, vk::kMouseLeftPointer);
    EXPECT_FALSE(b.isDown);

    // A release with no press remembered only dims and fires m_OnTouchUp.
    send(vk::UiEvent::PointerUp, 3);
    EXPECT_FALSE(b.isDown);
    EXPECT_FLOAT_EQ(buttonAlpha(), CommonButton_1::OnHoverAlpha);

    // Only the primary button counts.
    send(vk::UiEvent::PointerDown, vk::kMouseRightPointer, 1);
    EXPECT_FALSE(b.isDown);

    // Hover fades to 0.7 over 0.3 s, leaving back to 1; hiding the button resets it.
    send(vk::UiEvent::PointerExit, vk::kMouseLeftPointer);
    seconds(0.4);
    EXPECT_FLOAT_EQ(buttonAlpha(), 1.0f);
    send(vk::UiEvent::PointerEnter, vk::kMouseLeftPointer);
    // Nine frames are 0.15 s, half of the fade, so the alpha must still be above its end value. A
    // jump straight to it would fail.
    frames(9);
    EXPECT_GT(buttonAlpha(), CommonButton_1::OnHoverAlpha);
    seconds(0.3);
    EXPECT_FLOAT_EQ(buttonAlpha(), CommonButton_1::OnHoverAlpha);
    // The check follows without a frame, so the reset has to happen as the button is hidden and
    // cannot wait for an update.
    b.gameObject().setActive(false);
    EXPECT_FLOAT_EQ(buttonAlpha(), 1.0f);
}

}  // namespace
