// The SDL back-end for real: SDL's disk driver writes what the device heard to a file, which the
// tests read back as 16-bit stereo samples.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "AudioTestSupport.h"
#include "engine/audio/AudioMixer.h"
#include "engine/core/Engine.h"

namespace {

using Clock = std::chrono::steady_clock;

/// Root mean square of each channel of a raw S16LE stereo file, its loudest sample and its
/// length in frames.
struct Heard {
    double left = 0, right = 0;
    int peak = 0;
    std::size_t frames = 0;
};

Heard measure(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    Heard h;
    h.frames = bytes.size() / 4;
    double sum[2] = {0, 0};
    for (std::size_t i = 0; i < h.frames * 2; ++i) {
        auto lo = static_cast<unsigned char>(bytes[2 * i]), hi = static_cast<unsigned char>(bytes[2 * i + 1]);
        auto v = static_cast<std::int16_t>(static_cast<std::uint16_t>(lo | (hi << 8)));
        sum[i % 2] += double(v) * double(v);
        h.peak = std::max(h.peak, std::abs(int(v)));
    }
    if (h.frames) {
        h.left = std::sqrt(sum[0] / double(h.frames));
        h.right = std::sqrt(sum[1] / double(h.frames));
    }
    return h;
}

/// Frames in real time, as a window run would, for `seconds` at most or until `done` holds.
void runFor(vk::Engine& engine, double seconds, const std::function<bool()>& done = [] { return false; }) {
    auto start = Clock::now(), last = start;
    while (std::chrono::duration<double>(Clock::now() - start).count() < seconds && !done()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        auto now = Clock::now();
        engine.frame(std::chrono::duration<double>(now - last).count());
        last = now;
    }
}

struct DeviceCase {
    const char* name;
    float decibels;
    float pan;
    int plays;        ///< one after the other, each once the last has ended
    bool leftHeard, rightHeard;
};

void PrintTo(const DeviceCase& c, std::ostream* out) { *out << c.name; }

class AudioDevice : public testing::TestWithParam<DeviceCase> {
protected:
    AudioDevice() {
        vktest::resetEngineStatics();
        file_ = std::filesystem::temp_directory_path() / ("vornik-audio-" + std::to_string(::getpid()) + ".raw");
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file_.c_str(), 1);
    }
    ~AudioDevice() override {
        std::error_code ec;
        std::filesystem::remove(file_, ec);
    }
    std::filesystem::path file_;
};

TEST_P(AudioDevice, WhatPlaysReachesTheDeviceShapedByPanAndMixer) {
    const DeviceCase& c = GetParam();
    {
        vk::Engine engine;
        vk::AudioSystem& audio = engine.add<vk::AudioSystem>(vk::AudioOutput::Device);
        ASSERT_TRUE(audio.heard()) << "the disk driver did not open";
        vk::AudioMixer mixer({{"volume", c.decibels}});
        auto* s = vk::GameObject::create("Speaker")->addComponent<vk::AudioSource>();
        s->setPanStereo(c.pan);
        auto tone = vktest::toneClip("tone", 0.3 / c.plays);
        for (int i = 0; i < c.plays; ++i) {
            s->PlayOneShot(tone);
            runFor(engine, 0.3 / c.plays / 2);
            EXPECT_TRUE(s->isPlaying()) << "ended before the device could have played it";
            runFor(engine, 2.0, [s] { return !s->isPlaying(); });  // a busy machine may lag a little
            EXPECT_FALSE(s->isPlaying()) << "the device's news of the ended voice did not arrive";
        }
    }  // closing the device finishes the file
    Heard heard = measure(file_);
    EXPECT_GT(heard.frames, 48000u * 3 / 10);
    constexpr double kHeard = 1000;  // the tone's own level is about 11600 while it sounds
    if (c.leftHeard) EXPECT_GT(heard.left, kHeard);
    else EXPECT_EQ(heard.left, 0.0);
    if (c.rightHeard) EXPECT_GT(heard.right, kHeard);
    else EXPECT_EQ(heard.right, 0.0);
}

INSTANTIATE_TEST_SUITE_P(Cases, AudioDevice,
                         testing::Values(DeviceCase{"Heard", 0, 0, 1, true, true},
                                         DeviceCase{"SilentAtMinus80Decibels", -80, 0, 1, false, false},
                                         // the mixer forgets a channel's panning when it ends:
                                         // the second play on that channel must pan again
                                         DeviceCase{"PannedLeftEveryPlay", 0, -1, 2, true, false}),
                         [](const testing::TestParamInfo<DeviceCase>& param) { return param.param.name; });

// A scene starts its creatures' sounds as it is built and hides the creatures of other floors in
// its first frame: those sounds must never reach the speakers, not even for a buffer.
TEST_F(AudioDevice, AVoiceStoppedInTheFrameThatStartedItIsNeverHeard) {
    {
        vk::Engine engine;
        vk::AudioSystem& audio = engine.add<vk::AudioSystem>(vk::AudioOutput::Device);
        ASSERT_TRUE(audio.heard()) << "the disk driver did not open";
        auto* s = vk::GameObject::create("Speaker")->addComponent<vk::AudioSource>();
        auto tone = vktest::toneClip("tone", 0.3);
        for (int i = 0; i < 5; ++i) {
            s->PlayOneShot(tone);
            std::this_thread::sleep_for(std::chrono::milliseconds(20));  // a slow scene build
            s->Stop();
            runFor(engine, 0.05);
        }
    }
    Heard heard = measure(file_);
    EXPECT_GT(heard.frames, 0u);
    EXPECT_EQ(heard.left, 0.0);
    EXPECT_EQ(heard.right, 0.0);
}

// Voices loud enough to overflow the sum, at the top volume: what reaches the device stays
// inside full scale (-0.3 dBFS at most), and is still loud.
TEST_F(AudioDevice, LoudVoicesTogetherAtTheTopVolumeNeverClip) {
    {
        vk::Engine engine;
        vk::AudioSystem& audio = engine.add<vk::AudioSystem>(vk::AudioOutput::Device);
        ASSERT_TRUE(audio.heard()) << "the disk driver did not open";
        vk::AudioMixer mixer({{"volume", 15}});
        auto* s = vk::GameObject::create("Speaker")->addComponent<vk::AudioSource>();
        vk::AssetRef<vk::AudioClip> loud{vk::AudioClip::tone("loud", 0.3, 440, 0.89), "loud"};
        for (int i = 0; i < 3; ++i) s->PlayOneShot(loud);  // in phase: they start in one frame
        runFor(engine, 2.0, [s] { return !s->isPlaying(); });
    }
    Heard heard = measure(file_);
    EXPECT_LE(heard.peak, static_cast<int>(32768 * std::pow(10.0, -0.3 / 20)));
    EXPECT_GE(heard.peak, static_cast<int>(32768 * std::pow(10.0, -1.0 / 20)));
}

TEST(AudioDeviceFallback, ADeviceThatCannotOpenLeavesTheRunSilentWithOneWarning) {
    vktest::resetEngineStatics();
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    vk::Engine engine;
    testing::internal::CaptureStderr();
    vk::AudioSystem& audio = engine.add<vk::AudioSystem>(vk::AudioOutput::Device);
    std::string warning = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(audio.heard());
    EXPECT_EQ(std::count(warning.begin(), warning.end(), '\n'), 1) << warning;
    EXPECT_NE(warning.find("no sound"), std::string::npos) << warning;

    auto* s = vk::GameObject::create("Speaker")->addComponent<vk::AudioSource>();
    s->PlayOneShot(vktest::toneClip("tone", 0.5));
    EXPECT_TRUE(s->isPlaying());  // still booked, for the trace and the game's rules
}

}  // namespace
