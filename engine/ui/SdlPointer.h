#pragma once
// Mouse and finger events from SDL, as interface pointers: one path, so nothing counts twice.
#include <cstdint>
#include <map>

union SDL_Event;

namespace vk {

class InterfaceSystem;

/// SDL reports a touch also as a mouse event (and, with SDL_HINT_MOUSE_TOUCH_EVENTS, a click
/// also as a touch). Each physical press is taken once: mouse events made from touches and
/// touches made from the mouse are skipped. Fingers get small ids, the lowest free one first.
/// Positions go from the event's window (points, or 0..1 for fingers) to its drawable pixels,
/// then to screen points through the viewport (Screen::outputToScreen).
class SdlPointer {
public:
    /// Passes a mouse or finger event to `ui`; true if it was one (taken or skipped).
    bool handle(const SDL_Event& event, InterfaceSystem& ui);

private:
    int fingerId(std::int64_t sdlFinger, bool starting);
    std::map<std::int64_t, int> fingers_;
};

}  // namespace vk
