#pragma once
// The game clock: frame time, the fixed step, the time scale and the frame count.
#include <cstdint>

namespace vk {

class Time {
public:
    static constexpr double kFixedStep = 0.02;
    static constexpr double kMaxFrameSeconds = 1.0 / 3.0;

    /// Seconds of scaled time of this frame; the fixed step inside FixedUpdate.
    static float deltaTime() { return static_cast<float>(inFixedStep_ ? kFixedStep * (timeScale_ > 0) : deltaTime_); }
    static float unscaledDeltaTime() { return static_cast<float>(unscaledDeltaTime_); }
    static float fixedDeltaTime() { return static_cast<float>(kFixedStep); }
    static double time() { return time_; }                 ///< scaled seconds since start
    static double unscaledTime() { return unscaledTime_; } ///< real seconds since start
    static std::uint64_t frameCount() { return frameCount_; }

    static float timeScale() { return timeScale_; }
    /// Takes effect from the next frame: this frame's delta time is already fixed.
    static void setTimeScale(float scale) { timeScale_ = scale < 0 ? 0 : scale; }

    // Driven by the engine.
    static void beginFrame(double realSeconds);
    static int takeFixedSteps();  ///< how many fixed steps this frame owes
    static void setInFixedStep(bool on) { inFixedStep_ = on; }
    static void reset();

private:
    static inline double deltaTime_ = 0, unscaledDeltaTime_ = 0;
    static inline double time_ = 0, unscaledTime_ = 0, fixedOwed_ = 0;
    static inline float timeScale_ = 1;
    static inline std::uint64_t frameCount_ = 0;
    static inline bool inFixedStep_ = false;
};

}  // namespace vk
