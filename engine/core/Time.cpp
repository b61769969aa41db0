#include "engine/core/Time.h"

#include <algorithm>

namespace vk {

void Time::beginFrame(double realSeconds) {
    unscaledDeltaTime_ = std::clamp(realSeconds, 0.0, kMaxFrameSeconds);
    deltaTime_ = unscaledDeltaTime_ * timeScale_;
    time_ += deltaTime_;
    unscaledTime_ += unscaledDeltaTime_;
    fixedOwed_ += deltaTime_;
    ++frameCount_;
}

int Time::takeFixedSteps() {
    // A tiny tolerance keeps 50 steps a second at 60 frames a second despite rounding.
    constexpr double kEpsilon = 1e-9;
    int steps = 0;
    while (fixedOwed_ + kEpsilon >= kFixedStep) {
        fixedOwed_ -= kFixedStep;
        ++steps;
    }
    return steps;
}

void Time::reset() {
    deltaTime_ = unscaledDeltaTime_ = time_ = unscaledTime_ = fixedOwed_ = 0;
    timeScale_ = 1;
    frameCount_ = 0;
    inFixedStep_ = false;
}

}  // namespace vk
