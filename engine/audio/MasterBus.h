#pragma once
// The last stage of the device's mix. The mixer sums the voices in 16 bits, each at kMixHeadroom
// of its level, so that several loud voices together still fit; here the sum gets its level back
// times the master gain, and a peak limiter keeps every sample inside full scale, whatever the
// gain. A sum that stays below the limiter's ceiling comes out as the voices made it.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/audio/PeakLimiter.h"

namespace vk {

class MasterBus {
public:
    /// Each voice's share of its level in the mixer's sum (-12 dB): four voices at full scale,
    /// in phase, still fit.
    static constexpr float kMixHeadroom = 0.25f;

    explicit MasterBus(int rate) : limiter_(rate) {}

    /// The linear gain after the mix (0 is silence); from any thread, heard from the next buffer.
    void setGain(float gain) { gain_.store(gain, std::memory_order_relaxed); }
    /// Levels and limits `frames` interleaved stereo frames of the mixer's sum in place; runs on
    /// the audio thread. A change of gain glides over one buffer, so it makes no click; the first
    /// buffer starts at the gain set.
    void process(std::int16_t* samples, std::size_t frames);
    std::size_t latency() const { return limiter_.latency(); }

private:
    std::atomic<float> gain_{1.0f};
    float applied_ = -1.0f;  ///< the gain of the last buffer, the glide's start; none before the first
    PeakLimiter limiter_;
    std::vector<float> buffer_;
};

}  // namespace vk
