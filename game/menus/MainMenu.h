#pragma once
// The main menu: its settings statics, the save record's Save and Load, the three pages (home,
// achievements, settings) on their sliding boards, the settings buttons, starting a game and
// quitting.
#include <array>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

#include <vector>

namespace vk {
class Image;
}

class MainMenu : public vk::Behaviour {
public:
    static inline bool OPAlways = false;
    static inline bool lightOn = false;
    static inline int volumeIndex = 4;      ///< 0 to 7 lit volume pips (kInitialVolumeIndex)
    static inline int BrightnessIndex = 3;  ///< 0 to 7 lit brightness pips (kInitialBrightnessIndex)
    static inline float lightMultipler = 1.0f;
    static inline bool firstStartGame = true;

    vk::Ref<vk::GameObject> mainCamera;   ///< the camera the menu zooms and moves
    vk::Ref<vk::GameObject> eventSystem;  ///< carries the UI event system
    vk::Ref<vk::GameObject> button1, button2, button3, button4;  ///< the home page's buttons
    vk::Ref<vk::GameObject> buttonOptions;  ///< the home page's Options button, beside Settings
    vk::Ref<vk::GameObject> button5;      ///< the back button of both sub-pages
    vk::Ref<vk::GameObject> buttonVup, buttonVdown, buttonBup, buttonBdown, buttonOP, buttonLightOn, buttonLanguage;
    vk::Ref<vk::GameObject> bBack;        ///< the back board; first selected on the achievement page
    vk::Ref<vk::GameObject> b1, b2, b3;   ///< the three boards; b2 carries the gallery
    vk::Ref<vk::GameObject> b1p1, b1p2, b1p3, b2p1, b2p2, b2p3, b3p1, b3p2, b3p3;  ///< their anchors by page
    vk::Ref<vk::GameObject> bbp1, bbp2;   ///< the back board's anchors: home, sub-pages
    vk::Ref<vk::GameObject> AchievementInfo;  ///< the gallery's buttons and information panels
    float startGameSpeed = 1.0f;          ///< the camera's speed in the start transition, units/s
    float moveSpeed = 10.0f;              ///< the boards' base speed, units/s
    vk::Ref<vk::GameObject> BLight;      ///< the title light, off once a game starts
    vk::Ref<vk::GameObject> screenDark;  ///< the black screen shown when a game starts
    vk::Ref<vk::Image> img;              ///< the image that fades the screen to black
    vk::Color darkness{0, 0, 0, 0};      ///< its colour; the alpha grows during the fade
    vk::AssetRef<vk::AudioClip> selected, start1, start2;

    bool startgame = false;     ///< the start transition runs
    bool achievement = false;   ///< the achievement page is open
    bool setting = false;       ///< the settings page is open
    float zoom = 5.0f;          ///< the camera's orthographic size, written every frame
    std::vector<vk::Ref<vk::GameObject>> B2Lights, B3Lights;  ///< tagged "B2Light", "B3Light"
    bool titleLightoff = false; ///< a game has been started
    bool dark = false;          ///< the fade to black runs

    static constexpr double kStartDelay = 0.75;  ///< from the press to the transition
    static constexpr double kSceneDelay = 5.0;   ///< from the transition to the next scene
    static constexpr double kDarkDelay = 3.0;    ///< from the press to the fade
    static constexpr float kDarkPerSecond = 0.4f;
    static constexpr double kPageDelay = 0.5;    ///< from opening a page to its buttons
    static constexpr float kVolumeStep = 5.0f;   ///< decibels a volume pip
    static constexpr float kBrightnessStep = 0.2f;
    static constexpr int kTopIndex = 7;          ///< the most pips lit
    static constexpr int kVolumeIndexAtZero = 4; ///< the volume pips lit at a level of 0 dB
    static constexpr int kInitialVolumeIndex = kVolumeIndexAtZero;  ///< the pips lit at the first start
    static constexpr int kInitialBrightnessIndex = 3;  ///< brightness 0
    static constexpr float kLightOnMultiplier = 5.0f;

    /// Builds the record anew from the statics and stores it; logs "save".
    static void Save();
    static void resetStatics();

    /// The main-menu start: loads the stored record, or saves the statics when there is none
    /// (or none whole).
    void Awake() override;
    void Start() override;
    void Update() override;

    void PlayGame();
    void Achievement();
    void Setting();
    void Back();
    void Vup();
    void Vdown();
    void Bup();
    void Bdown();
    void OP();
    void LightOn();
    void LanguageSwitch();
    void QuitGame();
    void Selected();

private:
    /// The home page's buttons, shown and hidden together.
    std::array<vk::Ref<vk::GameObject>*, 5> homeButtons() {
        return {&button1, &button2, &button3, &button4, &buttonOptions};
    }
    /// What the main-menu start found stored: nothing readable, a whole record, or part of one.
    enum class Stored { None, Whole, Partly };
    static Stored Load();
    vk::Routine StartGame();
    vk::Routine ScreenDark();
    vk::Routine AchievementInf();
    vk::Routine Options();
    void layOutPage();
    void runStartTransition();
    void showSettingsButtons(bool shown);
    static void select(vk::GameObject* object);
    void play(const vk::AssetRef<vk::AudioClip>& clip);
    /// After a pip button: the click if the setting moved, and the record saved either way.
    void stepped(bool changed);
};
