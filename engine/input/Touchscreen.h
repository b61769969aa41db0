#pragma once
// The touchscreen: the fingers on it, each by id, in 0..1 screen coordinates (x from the left,
// y from the top).
#include <cstdint>
#include <vector>

#include "engine/core/Math.h"

namespace vk {

/// Where a touch is in its life during this frame.
enum class TouchPhase : std::uint8_t { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen.
struct Touch {
    std::int64_t id = 0;
    Vec2 position;       ///< 0..1 of the screen
    Vec2 startPosition;  ///< where it began
    TouchPhase phase = TouchPhase::Began;
};

/// One touch change as it arrived, so a touch that begins and ends within a frame is still seen.
struct TouchEvent {
    std::int64_t id = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position;
};

class Touchscreen {
public:
    /// Starts a frame: touches that ended last frame go, the others become stationary.
    void beginStep();
    /// Applies one touch change. A move or end for an unknown id is ignored.
    void apply(const TouchEvent& event);

    /// The touches of this frame, including those that ended in it (for this frame only).
    const std::vector<Touch>& touches() const { return touches_; }
    int touchCount() const { return static_cast<int>(touches_.size()); }
    /// The touch with this id, or nullptr.
    const Touch* find(std::int64_t id) const;
    /// The touch changes applied in this frame, in order.
    const std::vector<TouchEvent>& eventsThisFrame() const { return events_; }

private:
    Touch* findMutable(std::int64_t id);
    std::vector<Touch> touches_;
    std::vector<TouchEvent> events_;
};

}  // namespace vk
