// The master bus: the mixer's 16-bit sum (voices at the mix headroom) given back its level times
// the master gain, with a look-ahead limiter that keeps every sample inside full scale.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <numbers>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/MasterBus.h"

namespace {

constexpr int kRate = 48000;
constexpr std::size_t kBuffer = 512;  // the device's buffer

/// What the mixer sums for `voices` sine voices in phase, each of peak `amplitude` (0..1) at
/// `hertz`, for `seconds`: interleaved stereo, each voice at the mix headroom.
std::vector<std::int16_t> mixedSines(int voices, double amplitude, double seconds, double hertz = 220) {
    const auto frames = static_cast<std::size_t>(seconds * kRate);
    std::vector<std::int16_t> out(2 * frames);
    for (std::size_t f = 0; f < frames; ++f) {
        const double v = amplitude * std::sin(2 * std::numbers::pi * hertz * double(f) / kRate);
        const long one = std::lround(v * 32767 * vk::MasterBus::kMixHeadroom);
        out[2 * f] = out[2 * f + 1] = static_cast<std::int16_t>(one * voices);
    }
    return out;
}

/// Runs the samples through a bus at `decibels`, buffer by buffer as the device would.
std::vector<std::int16_t> throughBus(std::vector<std::int16_t> samples, float decibels, vk::MasterBus& bus) {
    bus.setGain(vk::decibelsToGain(decibels));
    for (std::size_t at = 0; at < samples.size(); at += 2 * kBuffer)
        bus.process(samples.data() + at, std::min(kBuffer, (samples.size() - at) / 2));
    return samples;
}

int peakOf(const std::vector<std::int16_t>& s, std::size_t from = 0) {
    int peak = 0;
    for (std::size_t i = from; i < s.size(); ++i) peak = std::max(peak, std::abs(int(s[i])));
    return peak;
}

const int kNoHotterThan = static_cast<int>(32768 * std::pow(10.0, -0.3 / 20));  // -0.3 dBFS

// Two clips at -1 dBFS in phase at the top volume (+15 dB) ask for +20 dBFS: every sample stays
// below -0.3 dBFS, and the result is still as loud as the ceiling allows, not muted.
TEST(MasterBus, TwoLoudClipsInPhaseAtTheTopVolumeStayInsideFullScale) {
    vk::MasterBus bus(kRate);
    const double minusOneDb = std::pow(10.0, -1.0 / 20);
    auto out = throughBus(mixedSines(2, minusOneDb, 1.0), 15, bus);
    EXPECT_LE(peakOf(out), kNoHotterThan);
    EXPECT_GE(peakOf(out), static_cast<int>(32768 * std::pow(10.0, -1.0 / 20)));
}

// Below the ceiling the bus changes nothing but the level it was asked for: the samples come out
// exactly as the voices made them, a few milliseconds later. A steady hum that stays below the
// ceiling at the top volume is not touched either, so it cannot pump.
struct UntouchedCase {
    const char* name;
    double amplitude;  ///< the voice's peak
    float decibels;
};
class Untouched : public testing::TestWithParam<UntouchedCase> {};

TEST_P(Untouched, ASignalBelowTheCeilingPassesUnchangedOnlyDelayed) {
    const UntouchedCase& c = GetParam();
    vk::MasterBus bus(kRate);
    const auto in = mixedSines(1, c.amplitude, 0.5);
    const auto out = throughBus(in, c.decibels, bus);
    const double gain = vk::decibelsToGain(c.decibels) / vk::MasterBus::kMixHeadroom;
    const std::size_t delay = 2 * bus.latency();
    for (std::size_t i = 0; i + delay < in.size(); ++i)
        ASSERT_NEAR(out[i + delay], in[i] * gain, 0.5 + 1e-4 * std::abs(in[i] * gain)) << "sample " << i;
}
INSTANTIATE_TEST_SUITE_P(Cases, Untouched,
                         testing::Values(UntouchedCase{"QuietAtTheDefaultVolume", 0.03, 0},
                                         UntouchedCase{"HumAtTheTopVolume", 0.1, 15},
                                         UntouchedCase{"LoudAtTheLowestVolume", 0.89, -20}),
                         [](const auto& param) { return std::string(param.param.name); });

// After a loud burst the gain comes back: a quiet tone a fifth of a second later is whole again.
TEST(MasterBus, TheGainComesBackSoonAfterABurst) {
    vk::MasterBus bus(kRate);
    auto burst = mixedSines(3, 0.9, 0.1);
    throughBus(burst, 15, bus);
    const auto quiet = mixedSines(1, 0.02, 0.4);
    const auto out = throughBus(quiet, 15, bus);
    const std::size_t from = 2 * kRate / 5;  // 0.2 s on: compare the last half of the tone
    const double expected = peakOf(quiet, from) * vk::decibelsToGain(15) / vk::MasterBus::kMixHeadroom;
    EXPECT_NEAR(peakOf(out, from), expected, expected * 0.01);
}

// Silence at -80 dB and below is exactly zero from the first buffer, and a change of volume
// glides rather than steps.
TEST(MasterBus, SilenceIsZeroAndAChangeOfVolumeGlides) {
    vk::MasterBus bus(kRate);
    const auto tone = mixedSines(1, 0.5, 0.2);
    const auto quiet = throughBus(tone, -80, bus);
    EXPECT_EQ(peakOf(quiet), 0);

    std::vector<std::int16_t> steady(2 * kBuffer, 4000);  // a constant level shows the glide
    bus.setGain(1);
    bus.process(steady.data(), kBuffer);
    std::vector<int> left;
    for (std::size_t f = bus.latency(); f < kBuffer; ++f) left.push_back(steady[2 * f]);
    EXPECT_LT(left.front(), left.back() / 2) << "the volume jumped";
    EXPECT_TRUE(std::is_sorted(left.begin(), left.end()));
}

}  // namespace
