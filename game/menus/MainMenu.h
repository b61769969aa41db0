#pragma once
// The main menu: its settings statics, the save record's Save and Load, and starting a game.
#include "engine/core/Behaviour.h"

class MainMenu : public vk::Behaviour {
public:
    static inline bool OPAlways = false;
    static inline bool lightOn = false;
    static inline int volumeIndex = 4;      ///< 0 to 7 lit volume pips
    static inline int BrightnessIndex = 3;  ///< 0 to 7 lit brightness pips
    static inline float lightMultipler = 1.0f;
    static inline bool firstStartGame = true;

    /// Builds the record anew from the statics and stores it; logs "save".
    static void Save();
    static void resetStatics();

    void Awake() override;  ///< the main-menu start: load the stored record, or save the statics
    void PlayGame();

private:
    static bool Load();
    vk::Routine StartGame();
};
