#include "engine/audio/PeakLimiter.h"

#include <algorithm>
#include <cmath>

namespace vk {

PeakLimiter::PeakLimiter(int rate, Settings settings)
    : ceiling_(settings.ceiling),
      lookAhead_(std::max<std::size_t>(1, static_cast<std::size_t>(std::lround(settings.lookAhead * rate)))),
      releaseStep_(static_cast<float>(1 - std::exp(-1 / (std::max(settings.release, 1e-4) * rate)))),
      delayed_(2 * lookAhead_, 0.0f),
      needs_(lookAhead_ + 2),
      released_(lookAhead_, 1.0f),
      releasedSum_(static_cast<double>(lookAhead_)) {}

float PeakLimiter::lowestNeed(float gain) {
    const std::size_t size = needs_.size();
    // A need no lower than the new one can never be the lowest again: drop it from the back.
    while (needsCount_ > 0 && needs_[(needsFront_ + needsCount_ - 1) % size].gain >= gain) --needsCount_;
    needs_[(needsFront_ + needsCount_) % size] = {at_, gain};
    ++needsCount_;
    // The frames that have left the delay line no longer count.
    while (needs_[needsFront_].frame + lookAhead_ < at_) {
        needsFront_ = (needsFront_ + 1) % size;
        --needsCount_;
    }
    return needs_[needsFront_].gain;
}

// Each frame's peak asks for a gain (ceiling / peak when above the ceiling). The gain used on a
// frame leaving the delay line is an average over the look-ahead of gains that are each no more
// than the lowest asked for by any frame still in flight, so it is never above what that frame
// asked for, and it falls in a straight ramp over the look-ahead instead of jumping. Coming back
// up, the gain follows an exponential release.
void PeakLimiter::process(float* stereo, std::size_t frames) {
    for (std::size_t f = 0; f < frames; ++f, ++at_) {
        float* frame = stereo + 2 * f;
        const float peak = std::max(std::fabs(frame[0]), std::fabs(frame[1]));
        const float lowest = lowestNeed(peak > ceiling_ ? ceiling_ / peak : 1.0f);
        release_ = lowest < release_ ? lowest : release_ + (lowest - release_) * releaseStep_;

        const std::size_t slot = at_ % lookAhead_;
        releasedSum_ += static_cast<double>(release_) - static_cast<double>(released_[slot]);
        released_[slot] = release_;
        const float gain = std::min(1.0f, static_cast<float>(releasedSum_ / static_cast<double>(lookAhead_)));

        const float left = delayed_[2 * slot], right = delayed_[2 * slot + 1];
        delayed_[2 * slot] = frame[0];
        delayed_[2 * slot + 1] = frame[1];
        frame[0] = left * gain;
        frame[1] = right * gain;
        lastGain_ = gain;
    }
}

}  // namespace vk
