#include "game/menus/SaveData.h"

#include <algorithm>
#include <sstream>

#include "game/achievements/AchievementRecorder.h"
#include "game/audio/VolumeController.h"
#include "game/localisation/StartLanguage.h"
#include "game/menus/LightnessController.h"
#include "game/localisation/Language.h"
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

StoredRecord::StoredRecord() : data(SaveData::fromStatics()) {
    data.rd = rd, data.secrets = secrets, data.death = death;
}

namespace {

std::string shown(float value) {
    std::ostringstream text;
    text << value;
    return text.str();
}
std::string shown(int value) { return std::to_string(value); }

/// Brings `value` into `low` … `high` (a value further out than `slack` counts as outside),
/// saying so in `problems`.
template <class T>
void intoRange(const char* name, T& value, T low, T high, std::vector<std::string>& problems, T slack = T{}) {
    if (value >= low - slack && value <= high + slack) return;
    const T taken = std::clamp(value, low, high);
    problems.push_back("field \"" + std::string(name) + "\": " + shown(value) + " is out of range " + shown(low) +
                       " to " + shown(high) + ", taken as " + shown(taken));
    value = taken;
}

}  // namespace

SaveRecordRead readSaveRecord(std::string_view text, StoredRecord& stored) {
    const vk::JsonReadResult read = vk::fromJson(text, stored.data);
    SaveRecordRead result{read.found, read.errors};
    result.problems.insert(result.problems.end(), read.mismatches.begin(), read.mismatches.end());
    if (!read.found) return result;

    // The pips run from 0 to kTopIndex; each pip moves the value it shows by one step from the
    // value at the initial pip (volume 0 at index 4, brightness 0 at index 3).
    SaveData& d = stored.data;
    constexpr int top = MainMenu::kTopIndex;
    constexpr int step = static_cast<int>(MainMenu::kVolumeStep);
    constexpr float brightStep = MainMenu::kBrightnessStep;
    intoRange("volumeIndex", d.volumeIndex, 0, top, result.problems);
    intoRange("volume", d.volume, -MainMenu::kInitialVolumeIndex * step, (top - MainMenu::kInitialVolumeIndex) * step,
              result.problems);
    intoRange("BrightnessIndex", d.BrightnessIndex, 0, top, result.problems);
    // Steps of 0.2 added up in floats drift a little from the exact bounds.
    intoRange("Brightness", d.Brightness, -MainMenu::kInitialBrightnessIndex * brightStep,
              (top - MainMenu::kInitialBrightnessIndex) * brightStep, result.problems, brightStep / 4);
    intoRange("lightMultipler", d.lightMultipler, 1.0f, MainMenu::kLightOnMultiplier, result.problems);
    // A language code is a choice, not a scale: an unknown one is the first language.
    if (d.languageMode < 0 || d.languageMode >= language::kCount) {
        result.problems.push_back("field \"languageMode\": " + shown(d.languageMode) +
                                  " is no language code (0 to 3), taken as 0");
        d.languageMode = 0;
    }
    return result;
}
