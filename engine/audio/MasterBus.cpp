/*
 * Scales the mixer's 16-bit sum into a float scratch buffer, runs the limiter over that, then
 * rounds and clamps the result back in place.
 */
#include "engine/audio/MasterBus.h"

#include <algorithm>
#include <cmath>

namespace vk {
namespace {
constexpr float kFullScale = 32768.0f;
}

void MasterBus::process(std::int16_t* samples, std::size_t frames) {
    if (frames == 0) return;
    if (buffer_.size() < 2 * frames) buffer_.resize(2 * frames);  // once, for the device's buffer size
    const float target = std::max(0.0f, gain_.load(std::memory_order_relaxed));
    if (applied_ < 0) applied_ = target;
    // At gain 1, a sum of 4096 becomes 4096 / 8192 = 0.5 of full scale.
    const float scale = 1.0f / (kFullScale * kMixHeadroom);
    for (std::size_t f = 0; f < frames; ++f) {
        // Counting from f + 1 lands the last frame on the target: over 4 frames, t is 0.25, 0.5,
        // 0.75, 1.
        const float t = static_cast<float>(f + 1) / static_cast<float>(frames);
        const float gain = (applied_ + (target - applied_) * t) * scale;
        buffer_[2 * f] = static_cast<float>(samples[2 * f]) * gain;
        buffer_[2 * f + 1] = static_cast<float>(samples[2 * f + 1]) * gain;
    }
    applied_ = target;
    limiter_.process(buffer_.data(), frames);
    for (std::size_t i = 0; i < 2 * frames; ++i)
        samples[i] = static_cast<std::int16_t>(std::clamp(std::lround(buffer_[i] * kFullScale), -32768L, 32767L));
}

}  // namespace vk
