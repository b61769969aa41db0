// The window's frame pacing: held to the display's rate whether or not vsync waits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/FramePacing.h"

namespace {

using vk::FramePacing;

constexpr double kHz60 = 1.0 / 60.0;

struct PacingCase {
    const char* name;
    bool vsync;
    double firstPresent;   ///< the first frame's interval, start-up included
    double laterPresents;  ///< every later one, before any cap
    double capAfterProbe;  ///< what the frame must last once the probe is done
};

const PacingCase kCases[] = {
    {"NoVsyncIsCappedAtTheDisplayRate", false, 0.3, 0.002, kHz60},
    {"VsyncThatPresentsAtOnceIsCapped", true, 0.3, 0.001, kHz60},
    {"VsyncThatWaitsIsOnlyGuarded", true, 0.3, kHz60, FramePacing::kVsyncGuard * kHz60},
    // A slow start-up alone does not make a vsync that never waits look like one that does.
    {"AStartUpOfSecondsIsNotTakenForVsync", true, 2.5, 0.001, kHz60},
};

class Pacing : public ::testing::TestWithParam<PacingCase> {};

TEST_P(Pacing, HoldsTheLoopToTheDisplayRate) {
    const PacingCase& c = GetParam();
    FramePacing pacing(kHz60, c.vsync);
    // Capped from the first frame on: no stretch of a session runs uncapped.
    EXPECT_DOUBLE_EQ(pacing.cap(c.firstPresent), kHz60);
    for (std::size_t i = 0; i < FramePacing::kProbeFrames; ++i) pacing.cap(c.laterPresents);
    EXPECT_DOUBLE_EQ(pacing.cap(c.laterPresents), c.capAfterProbe);
    EXPECT_DOUBLE_EQ(pacing.cap(0.0005), c.capAfterProbe);  // a driver that stops waiting stays capped
}

INSTANTIATE_TEST_SUITE_P(Cases, Pacing, ::testing::ValuesIn(kCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(PacingProbe, TheMedianDecidesSoAFewStrayFramesDoNot) {
    FramePacing pacing(kHz60, true);
    pacing.cap(0.4);
    // Vsync waits, but a third of the probe's frames came back at once (a compositor hiccup).
    for (std::size_t i = 0; i < FramePacing::kProbeFrames; ++i) pacing.cap(i % 3 == 0 ? 0.0005 : kHz60);
    EXPECT_TRUE(pacing.vsyncWaits());
}

TEST(PacingProbe, FollowsTheDisplaysOwnRate) {
    FramePacing pacing(1.0 / 144.0, false);
    EXPECT_DOUBLE_EQ(pacing.cap(0.001), 1.0 / 144.0);
}

}  // namespace
