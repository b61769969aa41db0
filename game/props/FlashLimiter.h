#pragma once
// The one gate every full-screen flash of the game passes: no more than kMaxPerWindow flashes
// start within any kWindow seconds of real time, so no sequence of presses or deaths makes the
// screen strobe. A flash the gate refuses does not show at all.
#include <deque>

class FlashLimiter {
public:
    static constexpr int kMaxPerWindow = 3;
    static constexpr double kWindow = 1.0;  ///< seconds of real time

    /// Whether a full-screen flash may start now; a flash allowed is counted.
    static bool tryStart();
    /// Forgets the flashes shown, as a new process starts.
    static void reset() { starts_.clear(); }

private:
    static inline std::deque<double> starts_;  ///< real times of the flashes within the window
};
