#pragma once
// The one gate every full-screen flash of the game passes: no more than kMaxPerWindow flashes
// start within any kWindow seconds of real time, so no sequence of presses or deaths makes the
// screen strobe. A flash the gate refuses does not show at all.
//
// With the reduce-flashing option the same place holds the gentler rules: a full-screen flash
// shows at most a quarter of its strength and fades in and out instead of cutting; a flickering
// lamp stays on or off at least half a second (so it flickers at most once a second); a blinking
// creature fades over kCreatureFade instead of vanishing.
#include <deque>

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Routine.h"

namespace vk {
class Image;
}

class FlashLimiter {
public:
    static constexpr int kMaxPerWindow = 3;
    static constexpr double kWindow = 1.0;  ///< seconds of real time
    static constexpr float kReducedShare = 0.25f;
    static constexpr float kSoftRise = 0.25f;     ///< seconds a reduced flash takes to come up
    static constexpr float kLampSpell = 0.5f;     ///< shortest on or off of a flickering lamp, reduced
    static constexpr float kCreatureFade = 0.5f;  ///< seconds a blinking creature fades, reduced

    /// Whether a full-screen flash may start now; a flash allowed is counted.
    static bool tryStart();
    /// Forgets the flashes shown, as a new process starts.
    static void reset() { starts_.clear(); }

    /// True while the reduce-flashing option is on.
    static bool reduced();
    /// The colour a flash may show: its alpha cut to a quarter while reduced.
    static vk::Color capped(vk::Color flash);
    /// How long a flickering lamp may stay in one state: at least kLampSpell while reduced.
    static float lampSpell(float seconds);

private:
    static inline std::deque<double> starts_;  ///< real times of the flashes within the window
};

/// Fades `img` from its colour now to `to` over `seconds` of game time, a step each frame.
vk::Routine fadeImage(vk::Ref<vk::Image> img, vk::Color to, float seconds);
