#pragma once
// The save record: every setting and record static, gathered anew on each save. Its fields, in
// this order, are the keys of its JSON form; the arrays refer to the statics themselves.
#include <span>

#include "engine/persist/JsonRecord.h"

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
