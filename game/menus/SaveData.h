#pragma once
// The save record: every setting and record static, gathered anew on each save. Its fields, in
// this order, are the keys of its JSON form; the arrays refer to the statics themselves.
#include <array>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/persist/JsonRecord.h"
#include "game/achievements/AchievementRecorder.h"
#include "game/run/DeathCount.h"

struct SaveData {
    bool firstStart = false;
    int volumeIndex = 0;
    int volume = 0;
    int BrightnessIndex = 0;
    float Brightness = 0;
    bool OPAlways = false;
    bool lightOn = false;
    float lightMultipler = 0;
    int languageMode = 0;
    std::span<bool> rd, secrets, death;
    bool globalFirstStart = false;
    bool achievementFirstStart = false;
    bool firstWin = false;

    void describe(vk::FieldVisitor& v) {
        v.field("firstStart", firstStart);
        v.field("volumeIndex", volumeIndex);
        v.field("volume", volume);
        v.field("BrightnessIndex", BrightnessIndex);
        v.field("Brightness", Brightness);
        v.field("OPAlways", OPAlways);
        v.field("lightOn", lightOn);
        v.field("lightMultipler", lightMultipler);
        v.field("languageMode", languageMode);
        v.field("rd", rd);
        v.field("secrets", secrets);
        v.field("death", death);
        v.field("globalFirstStart", globalFirstStart);
        v.field("achievementFirstStart", achievementFirstStart);
        v.field("firstWin", firstWin);
    }

    /// A record filled from the statics, its arrays referring to theirs.
    static SaveData fromStatics();
    /// Copies fields 2 to 15 back into the statics (the arrays are already theirs).
    void toStatics() const;
};

/// A record read back from its text, with arrays of its own: the entries a short array lacks
/// come out false and a long array's extra entries are dropped. The other fields start from the
/// statics, so a field the text lacks keeps the value the game has.
struct StoredRecord {
    StoredRecord();
    StoredRecord(const StoredRecord&) = delete;
    StoredRecord& operator=(const StoredRecord&) = delete;

    std::array<bool, AchievementRecorder::kDeviantCount> rd{};
    std::array<bool, AchievementRecorder::kSecretCount> secrets{};
    std::array<bool, DeathCount::kSlots> death{};
    SaveData data;  ///< its arrays refer to the three above
};

/// What reading a stored record found.
struct SaveRecordRead {
    bool found = false;                ///< the text held a JSON object, so its fields were read
    std::vector<std::string> problems;  ///< each way it was not exactly a whole record, naming the field
    bool whole() const { return found && problems.empty(); }
};

/// Reads `text` into `stored`: every field that can be read is taken, and a value outside its
/// range (volumeIndex and BrightnessIndex 0 to 7, volume -20 to 15, Brightness -0.6 to 0.8,
/// lightMultipler 1 to 5, languageMode 0 to 3) is brought into it. Every key missing or unknown,
/// value of the wrong type or out of its range, and array of another length is a problem.
SaveRecordRead readSaveRecord(std::string_view text, StoredRecord& stored);
