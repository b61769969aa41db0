#include "game/menus/SaveData.h"

#include "game/achievements/AchievementRecorder.h"
#include "game/audio/VolumeController.h"
#include "game/localisation/StartLanguage.h"
#include "game/menus/LightnessController.h"
#include "game/menus/MainMenu.h"
#include "game/run/DeathCount.h"
#include "game/run/GlobalVar.h"

SaveData SaveData::fromStatics() {
    SaveData d;
    d.firstStart = MainMenu::firstStartGame;
    d.volumeIndex = MainMenu::volumeIndex;
    d.volume = VolumeController::volume;
    d.BrightnessIndex = MainMenu::BrightnessIndex;
    d.Brightness = LightnessController::brightness;
    d.OPAlways = MainMenu::OPAlways;
    d.lightOn = MainMenu::lightOn;
    d.lightMultipler = MainMenu::lightMultipler;
    d.languageMode = StartLanguage::toSave();
    d.rd = AchievementRecorder::rd;
    d.secrets = AchievementRecorder::secrets;
    d.death = DeathCount::death;
    d.globalFirstStart = GlobalVar::FirstStartGame;
    d.achievementFirstStart = AchievementRecorder::firstStartGame;
    d.firstWin = GlobalVar::FirstWin;
    return d;
}

void SaveData::toStatics() const {
    MainMenu::volumeIndex = volumeIndex;
    VolumeController::volume = volume;
    MainMenu::BrightnessIndex = BrightnessIndex;
    LightnessController::brightness = Brightness;
    MainMenu::OPAlways = OPAlways;
    MainMenu::lightOn = lightOn;
    MainMenu::lightMultipler = lightMultipler;
    GlobalVar::languageMode = languageMode;
    GlobalVar::FirstStartGame = globalFirstStart;
    AchievementRecorder::firstStartGame = achievementFirstStart;
    GlobalVar::FirstWin = firstWin;
}
