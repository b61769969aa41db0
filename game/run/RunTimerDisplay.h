#pragma once
// The optional on-screen run timer: the run's own timer (TimeCounter) as minutes:seconds, gold
// while the run is ahead of the pace of the three-minute secret, shown while the option is on.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Math.h"

namespace vk {
class Text;
}

class RunTimerDisplay : public vk::Behaviour {
public:
    vk::Color normalColor{0.85f, 0.9f, 0.86f, 1};
    vk::Color goldColor{0.95f, 0.78f, 0.3f, 1};
    int fontSize = 40;  ///< canvas units; twice that with large text

    /// "m:ss" of whole seconds.
    static std::string format(float seconds);
    /// True while `seconds` on floor `level` (13 down to 1) is within the fast run's share of
    /// time for the floors begun so far.
    static bool underPace(float seconds, int level);

    void Start() override;
    void LateUpdate() override;

private:
    vk::Text* text_ = nullptr;
};
