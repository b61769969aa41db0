// The mixer: exposed parameters in decibels, and the gain that reaches the output.
#include <gtest/gtest.h>

#include "AudioTestSupport.h"
#include "engine/audio/AudioMixer.h"

namespace {

// The formula is 10^(dB/20) with both ends cut off: -80 would give 0.0001 but counts as silence,
// and 40 would give 100 but is held at 20 dB, a gain of 10.
TEST(AudioDecibels, GainIsTenToTheDecibelsOverTwentyWithSilenceAtMinusEighty) {
    struct Case {
        float decibels, gain;
    };
    const Case cases[] = {{-80, 0}, {-200, 0}, {-79, 0.000112202f}, {-20, 0.1f}, {-6, 0.501187f},
                          {0, 1}, {15, 5.623413f}, {40, 10}};  // 20 dB at most
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.decibels << " dB");
        // The tolerance is relative: at -79 dB the gain is about 0.0001, and a fixed 1e-5 would
        // let it be off by almost a tenth.
        if (c.gain == 0) EXPECT_EQ(vk::decibelsToGain(c.decibels), 0.0f);  // silence, exactly
        else EXPECT_NEAR(vk::decibelsToGain(c.decibels), c.gain, c.gain * 1e-5);
    }
}

class AudioMixers : public vktest::AudioFixture {
protected:
    AudioMixers() { content.writeText("mixers/Main.mixer.json", R"({"exposed": {"volume": 0}})"); }

    vk::AssetRef<vk::AudioMixer> load(const std::string& name, std::string& error) {
        return vk::Resources::load<vk::AudioMixer>(name, &error);
    }
    vktest::TempContent content;
};

TEST_F(AudioMixers, TheExposedVolumeInDecibelsSetsTheOutputGain) {
    std::string error;
    auto mixer = load("Main", error);
    ASSERT_TRUE(mixer) << error;
    EXPECT_EQ(silent().masterGain(), 1.0f);

    EXPECT_TRUE(mixer->setFloat("volume", -6));
    EXPECT_NEAR(silent().masterGain(), 0.501187f, 1e-5);
    float read = 0;
    EXPECT_TRUE(mixer->getFloat("volume", read));
    EXPECT_EQ(read, -6.0f);

    // A refused set must leave the -6 dB in force; had the 0 dB got through, the gain read below
    // would be 1.
    EXPECT_FALSE(mixer->setFloat("Volume", 0));  // names are exact; nothing changes
    EXPECT_FALSE(mixer->getFloat("pitch", read));
    EXPECT_NEAR(silent().masterGain(), 0.501187f, 1e-5);

    EXPECT_TRUE(mixer->setFloat("volume", -80));
    EXPECT_EQ(silent().masterGain(), 0.0f);
    // Rising from silence works because the gain follows from the new decibels, not from the
    // previous gain of 0.
    EXPECT_TRUE(mixer->setFloat("volume", 15));
    EXPECT_NEAR(silent().masterGain(), 5.623413f, 1e-4);
}

TEST_F(AudioMixers, AnAudioSystemMadeLaterStartsAtTheMixersGain) {
    std::string error;
    auto mixer = load("Main", error);
    ASSERT_TRUE(mixer) << error;
    mixer->setFloat("volume", -20);
    // This second system belongs to no engine and gets no call from the test: it must pick up the
    // -20 dB, set before it existed, while it is constructed.
    vk::AudioSystem later;  // e.g. a device opened after the settings were read
    EXPECT_NEAR(dynamic_cast<vk::SilentAudioBackend&>(later.backend()).masterGain(), 0.1f, 1e-6);
}

TEST_F(AudioMixers, FaultyMixerFilesAreRefusedNamingTheFileAndField) {
    struct Case {
        const char* text;
        const char* message;
    };
    const Case cases[] = {
        {R"({"exposed": {"volume": "loud"}})", "Bad.mixer.json: field \"exposed.volume\": expected a number of decibels"},
        {R"({"exposd": {"volume": 0}})", "Bad.mixer.json: field \"exposd\": unknown"},
        {R"({"exposed": [0]})", "Bad.mixer.json: field \"exposed\": expected an object"},
        {R"([1, 2])", "Bad.mixer.json: not a JSON object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // Each case overwrites the same file, so writeText also has to drop cached lookups for the
        // next load to read the new text.
        content.writeText("mixers/Bad.mixer.json", c.text);
        std::string error;
        EXPECT_FALSE(load("Bad", error));
        EXPECT_NE(error.find(c.message), std::string::npos) << error;
    }
}

}  // namespace
