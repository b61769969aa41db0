#pragma once
// The main menu: its settings statics, the save record's Save and Load, starting a game and
// quitting.
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace vk {
class Image;
}

class MainMenu : public vk::Behaviour {
public:
    static inline bool OPAlways = false;
    static inline bool lightOn = false;
    static inline int volumeIndex = 4;      ///< 0 to 7 lit volume pips
    static inline int BrightnessIndex = 3;  ///< 0 to 7 lit brightness pips
    static inline float lightMultipler = 1.0f;
    static inline bool firstStartGame = true;

    vk::Ref<vk::GameObject> button1, button2, button3, button4;  ///< the home page's buttons
    vk::Ref<vk::GameObject> BLight;      ///< the title light, off once a game starts
    vk::Ref<vk::GameObject> screenDark;  ///< the black screen shown when a game starts
    vk::Ref<vk::Image> img;              ///< the image that fades the screen to black
    vk::Color darkness{0, 0, 0, 0};      ///< its colour; the alpha grows during the fade
    vk::AssetRef<vk::AudioClip> selected, start1, start2;

    bool startgame = false;     ///< the start transition runs
    bool titleLightoff = false; ///< a game has been started
    bool dark = false;          ///< the fade to black runs

    static constexpr double kStartDelay = 0.75;  ///< from the press to the transition
    static constexpr double kSceneDelay = 5.0;   ///< from the transition to the next scene
    static constexpr double kDarkDelay = 3.0;    ///< from the press to the fade
    static constexpr float kDarkPerSecond = 0.4f;

    /// Builds the record anew from the statics and stores it; logs "save".
    static void Save();
    static void resetStatics();

    /// The main-menu start: loads the stored record, or saves the statics when there is none
    /// (or none whole).
    void Awake() override;
    void Update() override;

    void PlayGame();
    void QuitGame();
    void Selected();

private:
    /// What the main-menu start found stored: nothing readable, a whole record, or part of one.
    enum class Stored { None, Whole, Partly };
    static Stored Load();
    vk::Routine StartGame();
    vk::Routine ScreenDark();
    void play(const vk::AssetRef<vk::AudioClip>& clip);
};
