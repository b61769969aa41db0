#pragma once
// A look-ahead peak limiter for a stereo bus: it delays the signal by a few milliseconds, sees
// each peak coming, and lowers the gain smoothly before it arrives, so no sample leaves above the
// ceiling. Below the ceiling the signal passes exactly as it came, only delayed.
#include <cstddef>
#include <vector>

namespace vk {

class PeakLimiter {
public:
    struct Settings {
        float ceiling = 0.944f;        ///< the loudest output sample, linear (-0.5 dBFS)
        double lookAhead = 0.002;      ///< seconds: the delay, and the time the gain takes to fall
        double release = 0.06;         ///< seconds for the gain to come most of the way back
    };

    PeakLimiter(int rate, Settings settings);
    explicit PeakLimiter(int rate) : PeakLimiter(rate, Settings{}) {}

    /// Limits `frames` interleaved stereo frames in place; what comes out is the input of
    /// latency() frames earlier (silence at first).
    void process(float* stereo, std::size_t frames);
    std::size_t latency() const { return lookAhead_; }
    /// The gain applied to the last frame out (1: untouched).
    float gain() const { return lastGain_; }

private:
    /// Adds the gain frame `at_` needs and gives the lowest of the frames in flight.
    float lowestNeed(float gain);

    float ceiling_;
    std::size_t lookAhead_;
    float releaseStep_;             ///< share of the way back to 1 the gain goes each frame
    std::vector<float> delayed_;    ///< lookAhead_ stereo frames waiting to go out
    /// The lowest gain that the frames in flight (the last lookAhead_ + 1) need: a ring of
    /// (frame, gain) whose gains rise from front to back, so the front is the lowest.
    struct Need {
        std::size_t frame;
        float gain;
    };
    std::vector<Need> needs_;
    std::size_t needsFront_ = 0, needsCount_ = 0;
    std::vector<float> released_;   ///< lookAhead_ gains after the release, averaged for the output
    double releasedSum_;
    float release_ = 1;             ///< the gain after the release stage
    std::size_t at_ = 0;            ///< frames processed, for the rings
    float lastGain_ = 1;
};

}  // namespace vk
