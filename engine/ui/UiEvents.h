#pragma once
// The events the interface sends to objects, and the pointer that caused one.
#include <cstdint>

#include "engine/core/Math.h"

namespace vk {

class GameObject;

/// One kind of interface event; the values are bits so a handler can list what it takes.
enum class UiEvent : std::uint16_t {
    PointerEnter = 1 << 0,
    PointerExit = 1 << 1,
    PointerDown = 1 << 2,
    PointerUp = 1 << 3,
    PointerClick = 1 << 4,
    Select = 1 << 5,
    Deselect = 1 << 6,
    Submit = 1 << 7,
    Cancel = 1 << 8,
};

/// The bit of `event` in a handler's mask.
constexpr std::uint16_t bit(UiEvent event) { return static_cast<std::uint16_t>(event); }

/// The mouse is one pointer per button, as touches are one pointer per finger.
inline constexpr int kMouseLeftPointer = -1;
inline constexpr int kMouseRightPointer = -2;
inline constexpr int kMouseMiddlePointer = -3;

/// A pointer (a finger, or the mouse with one of its buttons) as an event reports it.
struct PointerEvent {
    int pointerId = 0;   ///< touches 0, 1, …; the mouse kMouseLeftPointer and the two below it
    int button = 0;      ///< 0 left (every touch), 1 right, 2 middle
    Vec2 position;       ///< screen pixels from the bottom-left corner, y up
    Vec2 pressPosition;  ///< where the pointer went down

    bool isTouch() const { return pointerId >= 0; }
};

/// A component that takes interface events. The event system calls every enabled handler on
/// the object an event is for; pointer events go to the nearest object, from the one under
/// the pointer up to its root, that has a handler for them.
class UiEventHandler {
public:
    virtual ~UiEventHandler() = default;
    /// The UiEvent bits this handler takes.
    virtual std::uint16_t handledUiEvents() const = 0;
    /// Handles one event; `pointer` is null for selection, submit and cancel.
    virtual void onUiEvent(UiEvent event, const PointerEvent* pointer) = 0;
};

}  // namespace vk
