// The settings page: every settings button of the page, clicked, changes its setting within
// its bounds, sounds only when something changed and saves the record; the settings reach the
// mixer and the renderer; the pips and marks show the settings; the buttons follow the board.
#include <nlohmann/json.hpp>

#include <ostream>
#include <string>

#include "EndOfRunTestSupport.h"
#include "MainMenuTestSupport.h"
#include "engine/audio/AudioMixer.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/platform/Script.h"
#include "game/GameScriptCommands.h"
#include "game/audio/VolumeController.h"
#include "game/menus/LightnessController.h"
#include "game/menus/SaveSystem1.h"
#include "game/run/GlobalVar.h"

namespace {

using vktest::logged;
using vktest::objectAt;

class Settings : public vktest::MainMenuFixture {
protected:
    /// The settings page, its buttons shown.
    void openSettings() {
        // The order matters: the menu must be open before its Settings button can be touched, and
        // the page needs the following second before its own buttons show.
        openMenu();
        touch("Canvas/Home/Settings");
        seconds(1);
        // A failed ASSERT here leaves only this helper; the calling test goes on and reports its
        // own failures as well.
        ASSERT_TRUE(shown("Canvas/Settings/Vup"));
    }
    // The file is read and parsed anew at each call, so the result is what the latest save wrote.
    // Text that is not valid JSON throws and fails the test.
    nlohmann::json record() const { return nlohmann::json::parse(vktest::readText(folder.record())); }
    vktest::SaveFolder folder;
    // Counts the pips from 1 to 7 that are switched on themselves, whether or not their parents
    // are. Only the number is checked: lit pips 1 to 4 and lit pips 4 to 7 both give 4.
    static int litPips(const char* row) {
        int n = 0;
        for (int k = 1; k <= 7; ++k) n += objectAt(std::string("b3/") + row + std::to_string(k))->activeSelf();
        return n;
    }
    static float alphaOf(const std::string& path) { return objectAt(path)->getComponent<vk::SpriteRenderer>()->color.a; }
};

/// The settings before a click and after it.
struct State {
    // Index and level are two forms of one setting and have to agree in each case: volume is 5 *
    // (volumeIndex - 4), so 0 gives -20 and 7 gives 15; brightness is 0.2 * (brightnessIndex - 3),
    // so 0 gives -0.6 and 7 gives 0.8. Likewise the multiplier is 5 with the lights on and 1 with
    // them off.
    int volumeIndex, volume, brightnessIndex;
    float brightness;
    bool op, lightOn;
    float multiplier;
    int language;
};

struct Click {
    const char* name;
    const char* button;
    State before, after;
    bool sounds;
};
// GoogleTest finds this by argument type and prints a case by its name in failure messages, not as
// raw bytes.
void PrintTo(const Click& c, std::ostream* os) { *os << c.name; }

// Writes the settings straight into their static fields, past the page's buttons, so neither a
// sound nor a save comes from it. It runs after the page is open, so it also replaces whatever
// values opening left.
void apply(const State& s) {
    MainMenu::volumeIndex = s.volumeIndex;
    VolumeController::volume = s.volume;
    MainMenu::BrightnessIndex = s.brightnessIndex;
    LightnessController::brightness = s.brightness;
    MainMenu::OPAlways = s.op;
    MainMenu::lightOn = s.lightOn;
    MainMenu::lightMultipler = s.multiplier;
    GlobalVar::languageMode = s.language;
}

class ClickASettingsButton : public Settings, public ::testing::WithParamInterface<Click> {};

TEST_P(ClickASettingsButton, ChangesItsSettingWithinBoundsAndSaves) {
    const Click& c = GetParam();
    openSettings();
    apply(c.before);
    // Both counts are taken after opening the page, because the menu's start saves too and the
    // touch that opens the page may sound. Only the click under test lies between them and the
    // checks.
    const int saves = logged("save");
    const int voices = menuVoices();
    touch(std::string("Canvas/Settings/") + c.button);

    EXPECT_EQ(MainMenu::volumeIndex, c.after.volumeIndex);
    EXPECT_EQ(VolumeController::volume, c.after.volume);
    EXPECT_EQ(MainMenu::BrightnessIndex, c.after.brightnessIndex);
    // Steps of 0.2 have no exact float form, so brightness is compared with a tolerance. The
    // multiplier's 1 and 5 are exact and compare equal.
    EXPECT_NEAR(LightnessController::brightness, c.after.brightness, 1e-5);
    EXPECT_EQ(MainMenu::OPAlways, c.after.op);
    EXPECT_EQ(MainMenu::lightOn, c.after.lightOn);
    EXPECT_EQ(MainMenu::lightMultipler, c.after.multiplier);
    EXPECT_EQ(GlobalVar::languageMode, c.after.language);
    EXPECT_EQ(menuVoices() > voices, c.sounds);

    // A click at a bound counts too: VolumeUpAtTheTop leaves index 7 and level 15 as they were and
    // plays nothing, yet has to write the record once.
    EXPECT_EQ(logged("save"), saves + 1) << "saved, changed or not";
    // The fields are compared with the file as well as with the statics, so a setting that changes
    // in memory but is not written fails here. The record is const, so each key read below has to
    // be present in it.
    const nlohmann::json r = record();
    EXPECT_EQ(r["volumeIndex"], c.after.volumeIndex);
    EXPECT_EQ(r["volume"], c.after.volume);
    EXPECT_EQ(r["BrightnessIndex"], c.after.brightnessIndex);
    EXPECT_NEAR(r["Brightness"].get<float>(), c.after.brightness, 1e-5);
    EXPECT_EQ(r["OPAlways"], c.after.op);
    EXPECT_EQ(r["lightOn"], c.after.lightOn);
    EXPECT_EQ(r["lightMultipler"].get<float>(), c.after.multiplier);
    EXPECT_EQ(r["languageMode"], c.after.language);
}

constexpr State kInitial{4, 0, 3, 0.0f, false, false, 1.0f, 0};
// Takes the state by value, so the change is made to a copy and kInitial can serve as the base of
// every case. A case then names only the fields in which it differs.
State with(State s, auto change) {
    change(s);
    return s;
}

// The language cases pin the cycle: 1 goes to 2, the last value 3 goes back to 0, and a value
// outside the range, 7, also lands on 0 and not on 8. The case names become test names, so they
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Buttons, ClickASettingsButton,
    ::testing::Values(
        Click{"VolumeUp", "Vup", kInitial, with(kInitial, [](State& s) { s.volumeIndex = 5, s.volume = 5; }), true},
        Click{"VolumeUpAtTheTop", "Vup", with(kInitial, [](State& s) { s.volumeIndex = 7, s.volume = 15; }),
              with(kInitial, [](State& s) { s.volumeIndex = 7, s.volume = 15; }), false},
        Click{"VolumeDown", "Vdown", kInitial, with(kInitial, [](State& s) { s.volumeIndex = 3, s.volume = -5; }), true},
        Click{"VolumeDownAtTheBottom", "Vdown", with(kInitial, [](State& s) { s.volumeIndex = 0, s.volume = -20; }),
              with(kInitial, [](State& s) { s.volumeIndex = 0, s.volume = -20; }), false},
        Click{"BrightnessUp", "Bup", kInitial, with(kInitial, [](State& s) { s.brightnessIndex = 4, s.brightness = 0.2f; }), true},
        Click{"BrightnessUpAtTheTop", "Bup", with(kInitial, [](State& s) { s.brightnessIndex = 7, s.brightness = 0.8f; }),
              with(kInitial, [](State& s) { s.brightnessIndex = 7, s.brightness = 0.8f; }), false},
        Click{"BrightnessDown", "Bdown", kInitial,
              with(kInitial, [](State& s) { s.brightnessIndex = 2, s.brightness = -0.2f; }), true},
        Click{"BrightnessDownAtTheBottom", "Bdown", with(kInitial, [](State& s) { s.brightnessIndex = 0, s.brightness = -0.6f; }),
              with(kInitial, [](State& s) { s.brightnessIndex = 0, s.brightness = -0.6f; }), false},
        Click{"OpeningOn", "OP", kInitial, with(kInitial, [](State& s) { s.op = true; }), true},
        Click{"OpeningOff", "OP", with(kInitial, [](State& s) { s.op = true; }), kInitial, true},
        Click{"LightsOn", "LightOn", kInitial, with(kInitial, [](State& s) { s.lightOn = true, s.multiplier = 5; }), true},
        Click{"LightsOff", "LightOn", with(kInitial, [](State& s) { s.lightOn = true, s.multiplier = 5; }), kInitial, true},
        Click{"LanguageNext", "Language", with(kInitial, [](State& s) { s.language = 1; }),
              with(kInitial, [](State& s) { s.language = 2; }), true},
        Click{"LanguageAfterTheLast", "Language", with(kInitial, [](State& s) { s.language = 3; }), kInitial, true},
        Click{"LanguageOutOfRange", "Language", with(kInitial, [](State& s) { s.language = 7; }), kInitial, true}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(Settings, TheKeyboardWalksTheRowsAndTheSettingsReachMixerAndRenderer) {
    openSettings();
    EXPECT_EQ(selectedName(), "Vup");
    // Two presses take the volume from index 4 to 6, which the mixer check below expects as 5 * (6
    // - 4) = 10 decibels.
    tap("<Keyboard>/enter");
    tap("<Keyboard>/enter");
    tap("<Keyboard>/downArrow");
    EXPECT_EQ(selectedName(), "Bup");
    tap("<Keyboard>/leftArrow");
    EXPECT_EQ(selectedName(), "Bdown");
    tap("<Keyboard>/enter");
    // Down from the left button of the brightness row still leads to the opening's row. That
    // button is only passed over, so the opening setting stays as it was.
    tap("<Keyboard>/downArrow");
    EXPECT_EQ(selectedName(), "OP");
    tap("<Keyboard>/downArrow");
    EXPECT_EQ(selectedName(), "LightOn");
    tap("<Keyboard>/enter");
    tap("<Keyboard>/downArrow");
    EXPECT_EQ(selectedName(), "Language");
    tap("<Keyboard>/enter");

    EXPECT_EQ(MainMenu::volumeIndex, 6);
    float decibels = 0;
    ASSERT_TRUE(objectAt("VolumeController")->getComponent<VolumeController>()->mixer->getFloat("volume", decibels));
    EXPECT_EQ(decibels, 10.0f);
    // The same reference is read again after the scene change, which relies on the renderer
    // outliving the scene.
    vk::RenderSystem& render = *vk::RenderSystem::find();
    EXPECT_NEAR(render.brightness(), -0.2f, 1e-5);
    EXPECT_EQ(render.lightMultiplier(), 5.0f);
    EXPECT_EQ(GlobalVar::languageMode, 1);
    EXPECT_TRUE(shown("Canvas/Settings/Language/Current(CNT)"));
    EXPECT_FALSE(shown("Canvas/Settings/Language/Current(CNS)"));

    // They stay with the renderer in the corridor.
    vk::SceneManager::loadScene("Scene0");
    frames(2);
    EXPECT_NEAR(render.brightness(), -0.2f, 1e-5);
    EXPECT_EQ(render.lightMultiplier(), 5.0f);
}

// A scripted session sets the volume as the page would: pips, and the level they stand for,
// which reaches the mixer; a setting off the scale stops the script and changes nothing.
TEST_F(Settings, TheVolumeScriptCommandSetsThePipsAndTheMixersLevel) {
    openMenu();
    // The commands have to be registered before the lookup below can find "volume".
    game::defineScriptCommands();
    const auto* volume = vk::ScriptCommands::find("volume");
    ASSERT_NE(volume, nullptr);
    struct Case {
        const char* pips;
        bool ok;
        int index;
        float decibels;
    };
    // The order of the cases matters. The accepted "4" leaves index 4 and 0 decibels, and the
    // three refused values after it have to leave exactly that in place; moved behind "7", they
    // would need 7 and 15.
    for (const Case c : {Case{"7", true, 7, 15}, Case{"0", true, 0, -20}, Case{"4", true, 4, 0},
                         Case{"8", false, 4, 0}, Case{"-1", false, 4, 0}, Case{"loud", false, 4, 0}}) {
        SCOPED_TRACE(c.pips);
        std::string error;
        EXPECT_EQ((*volume)(vk::ScriptLine{1, 0, "volume", {c.pips}}, error), c.ok);
        // A refusal has to come with a message and a success without one. The string is new in
        // each round, so an earlier error cannot carry over.
        EXPECT_EQ(error.empty(), c.ok) << error;
        // The frame gives the controller its update, in which the new level reaches the mixer.
        frames(1);
        EXPECT_EQ(MainMenu::volumeIndex, c.index);
        // No case expects 99, so a level that was never written cannot pass for a right one.
        float decibels = 99;
        auto* controller = objectAt("VolumeController");
        ASSERT_NE(controller, nullptr);
        ASSERT_TRUE(controller->getComponent<VolumeController>()->mixer->getFloat("volume", decibels));
        EXPECT_EQ(decibels, c.decibels);
    }
}

struct Pips {
    int volumeIndex, brightnessIndex;
};

TEST_F(Settings, PipsAndMarksShowTheSettingsDimmedOffThePageAndGoneOnceAGameStarts) {
    openMenu();
    // The pairs take both rows to both ends of the scale, and volume and brightness differ in each
    // pair, so a row that showed the other's setting would fail.
    for (const Pips& p : {Pips{0, 7}, Pips{4, 3}, Pips{7, 0}}) {
        MainMenu::volumeIndex = p.volumeIndex;
        MainMenu::BrightnessIndex = p.brightnessIndex;
        frames(1);
        EXPECT_EQ(litPips("v"), p.volumeIndex);
        EXPECT_EQ(litPips("b"), p.brightnessIndex);
    }
    MainMenu::OPAlways = true;
    frames(1);
    EXPECT_TRUE(objectAt("b3/OPYes")->activeSelf());
    EXPECT_FALSE(objectAt("b3/lightOn")->activeSelf());
    // Setting has not been called yet, so the marks are at half alpha here. The same three are
    // read again at full alpha once the page is open.
    for (const char* path : {"b3/v1", "b3/OPYes", "b3/language"}) EXPECT_EQ(alphaOf(path), 0.5f) << path;

    menu().Setting();
    frames(1);
    for (const char* path : {"b3/v1", "b3/OPYes", "b3/language"}) EXPECT_EQ(alphaOf(path), 1.0f) << path;

    menu().Back();
    // With the lights on, the opening always on and the volume still at 7 from the last pair, pips
    // and marks would all have something to show. Their absence after PlayGame therefore comes
    // from the game starting and not from the settings.
    MainMenu::lightOn = true;
    menu().PlayGame();
    frames(1);
    EXPECT_EQ(litPips("v") + litPips("b"), 0);
    for (const char* path : {"b3/OPYes", "b3/lightOn", "b3/language"}) EXPECT_FALSE(objectAt(path)->activeSelf()) << path;
}

TEST_F(Settings, ATouchOnARowsMarkClicksTheRow) {
    openSettings();
    vk::InterfaceSystem& ui = *engine.get<vk::InterfaceSystem>();
    const vk::Camera& camera = *vk::Camera::main();
    // The marks are sprites in the world while the interface takes screen points, so the mark's
    // position is projected first. The touch then lands on whatever button lies over the mark,
    // which has to be the one of its row.
    auto touchMark = [&](const char* mark) {
        const vk::Vec3 p = camera.worldToScreenPoint(at(std::string("b3/") + mark));
        ui.pointerDown(0, {p.x, p.y});
        frames(1);
        ui.pointerUp(0, {p.x, p.y});
        frames(1);
    };
    touchMark("OPYes");
    EXPECT_TRUE(MainMenu::OPAlways) << "the check box";
    touchMark("lightOn");
    EXPECT_TRUE(MainMenu::lightOn) << "the bulb";
    // Set to a known value first, so that one click has a definite result: 0 goes to 1.
    GlobalVar::languageMode = 0;
    touchMark("language");
    EXPECT_EQ(GlobalVar::languageMode, 1) << "the globe";
}

TEST_F(Settings, TheButtonsRideTheirRowsAsTheBoardSlides) {
    openMenu();
    menu().Setting();
    // The board has to be at rest before its anchor is moved, or the start positions read below
    // would be taken in the middle of the first slide.
    seconds(1);
    // The board's anchor moves down: the board slides after it over some frames.
    vk::Transform& anchor = objectAt("b3p3")->transform();
    anchor.setPosition(anchor.position() + vk::Vec3{0, -3, 0});
    vk::Camera& camera = *vk::Camera::main();
    const float startX = at("Canvas/Settings/Vup").x, startY = at("Canvas/Settings/Vup").y;
    for (int frame = 0; frame < 8; ++frame) {
        frames(1);
        // Buttons that share a row share its number, so Vup and Vdown are both held to the height
        // of b3/bB1. The check runs in each of the eight frames, so a button that lagged a frame
        // behind the sliding board would fail.
        for (auto [button, row] : {std::pair{"Vup", 1}, {"Vdown", 1}, {"Bup", 2}, {"Bdown", 2}, {"OP", 3},
                                   {"LightOn", 4}, {"Language", 5}}) {
            const float anchorY = camera.worldToScreenPoint(at("b3/bB" + std::to_string(row))).y;
            EXPECT_NEAR(at(std::string("Canvas/Settings/") + button).y, anchorY, 1e-3) << button;
        }
    }
    // Equality is exact: within the eight frames the slide has to end on the anchor, not merely
    // come close to it.
    EXPECT_EQ(at("b3").y, at("b3p3").y);
    // Screen y grows upwards, so moving down makes it smaller. With 11.25 units shown over 720
    // pixels, 3 units are 192 pixels, well past the 100 asked for.
    EXPECT_LT(at("Canvas/Settings/Vup").y, startY - 100) << "followed the board down";
    EXPECT_EQ(at("Canvas/Settings/Vup").x, startX) << "x stays where the scene put it";
}

}  // namespace
