// Loading clips: WAV files of any common layout become 48 kHz stereo; Ogg lengths without a device.
#include <gtest/gtest.h>

#include "AudioTestSupport.h"

namespace {

class AudioClips : public vktest::EngineFixture {
protected:
    // Passes the error text out to the caller, so a test can either print it on failure or check
    // its wording.
    vk::AssetRef<vk::AudioClip> load(const std::string& name, std::string& error) {
        return vk::Resources::load<vk::AudioClip>(name, &error);
    }
    vktest::TempContent content;
};

TEST_F(AudioClips, WavFilesOfEveryLayoutBecomeStereoAtTheMixRate) {
    struct Case {
        const char* name;
        vktest::WavFormat format;
        double seconds;
    };
    const Case cases[] = {
        {"Stereo48", {48000, 2, 16}, 0.5},
        {"Mono44", {44100, 1, 16}, 0.25},
        {"Mono22Bytes", {22050, 1, 8}, 0.1},
        {"StereoFloat96", {96000, 2, 32}, 0.2},
    };
    // The written length is seconds times the file's own rate, so 0.25 s at 44100 is 11025 frames.
    // The length read back must still be 0.25 s after the change of rate.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto frames = static_cast<std::size_t>(c.seconds * c.format.rate);
        // A steady level, different per channel, so that order and scale both show.
        vktest::writeWav(content.root() / "sounds" / (std::string(c.name) + ".wav"), c.format, frames,
                         [](std::size_t, int channel) { return channel == 0 ? 0.5 : -0.25; });
        // Setting the same roots again makes the store forget its folder index, so that the file
        // just written can be found.
        vk::Resources::setRoots(vk::Resources::roots());
        std::string error;
        auto clip = load(c.name, error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->name(), c.name);
        EXPECT_NEAR(clip->length(), c.seconds, 1e-4);  // the resampler's tail is not lost
        EXPECT_FALSE(clip->decoded()) << "decoded before anything asked to hear it";
        // Asking for the samples is what triggers decoding, so the check that nothing is decoded
        // has to come before this line. Samples are interleaved, two for each frame.
        EXPECT_EQ(clip->samples().size(), clip->frames() * 2);
        EXPECT_TRUE(clip->decoded());
        ASSERT_TRUE(clip->audible());
        // The middle shows the steady level; the very last frame shows that the end holds sound
        // too and is not padded with silence.
        for (std::size_t frame : {clip->frames() / 2, clip->frames() - 1}) {
            double left = clip->samples()[2 * frame] / 32767.0, right = clip->samples()[2 * frame + 1] / 32767.0;
            EXPECT_NEAR(left, 0.5, 0.02) << "frame " << frame;
            EXPECT_NEAR(right, c.format.channels == 1 ? 0.5 : -0.25, 0.02) << "frame " << frame;  // mono: both sides
        }
    }
}

TEST_F(AudioClips, AFileThatIsNotASoundIsRefusedByName) {
    content.writeText("sounds/Broken.wav", "this is not a RIFF file");
    content.writeText("sounds/Junk.ogg", "OggX nothing here");
    for (const char* name : {"Broken", "Junk"}) {
        SCOPED_TRACE(name);
        std::string error;
        EXPECT_FALSE(load(name, error));
        EXPECT_EQ(error.rfind(name, 0), 0u) << error;  // "Broken.wav: ..."
    }
}

/// One Ogg page holding one packet.
std::string oggPage(std::int64_t granule, const std::string& packet) {
    std::string page = "OggS";
    page += '\0';  // version
    page += '\0';  // header type
    for (int i = 0; i < 8; ++i) page += static_cast<char>(static_cast<std::uint64_t>(granule) >> (8 * i));
    page += std::string(12, '\0');  // serial, sequence, checksum (not checked)
    page += static_cast<char>(1);
    page += static_cast<char>(packet.size());
    return page + packet;
}

// Writes value at offset at, lowest byte first, and lengthens head with zeros only if it is too
// short: 44100 in four bytes becomes 44 AC 00 00 in hex.
std::string withNumber(std::string head, std::size_t at, std::uint32_t value, int bytes) {
    head.resize(std::max(head.size(), at + static_cast<std::size_t>(bytes)), '\0');
    for (int i = 0; i < bytes; ++i) head[at + static_cast<std::size_t>(i)] = static_cast<char>(value >> (8 * i));
    return head;
}

TEST_F(AudioClips, OggLengthsComeFromTheStreamWithoutADevice) {
    struct Case {
        const char* name;
        std::string header;
        std::int64_t lastGranule;
        double seconds;
    };
    // Vorbis divides the last granule by the rate in its header: 66150 / 44100 = 1.5 s. Opus
    // counts at 48000 and first takes off the pre-skip: (48312 - 312) / 48000 = 1.0 s.
    const Case cases[] = {
        {"Vorbis", withNumber(std::string("\x01vorbis", 7) + std::string(23, '\0'), 12, 44100, 4), 66150, 1.5},
        {"Opus", withNumber(std::string("OpusHead") + std::string(11, '\0'), 10, 312, 2), 48312, 1.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Granule -1 marks a page on which no packet ends, so it must not count as a position. The
        // page at half the final granule would give half the length if the reader stopped there.
        std::string stream = oggPage(0, c.header) + oggPage(-1, "comments") + oggPage(c.lastGranule / 2, "audio") +
                             oggPage(c.lastGranule, "audio");
        content.writeText(std::string("sounds/") + c.name + ".ogg", stream);
        std::string error;
        auto clip = load(c.name, error);
        ASSERT_TRUE(clip) << error;
        EXPECT_NEAR(clip->length(), c.seconds, 1e-4);
        EXPECT_FALSE(clip->audible());  // no device decoded it: the silent back-end times it
    }
}

}  // namespace
