#pragma once
// A control of a device: which one (device kind and index in its layout) and its current state.
#include <cstdint>

#include "engine/core/Math.h"

namespace vk {

/// The kinds of device the input layer knows; each has one fixed control layout.
enum class DeviceKind : std::uint8_t { Keyboard, Gamepad, Touchscreen };

/// A control of a device layout, e.g. the right arrow of the keyboard or the left stick of a pad.
struct ControlRef {
    DeviceKind device = DeviceKind::Keyboard;
    std::uint16_t index = 0;
    constexpr bool operator==(const ControlRef&) const = default;
};

/// Magnitude at which an analog control (trigger, stick direction) counts as pressed.
inline constexpr float kPressPoint = 0.5f;
/// Magnitude at or below which a pressed analog control counts as released again; the gap keeps
/// a trigger resting near the press point from chattering.
inline constexpr float kReleasePoint = 0.375f;

/// The state of one control. Buttons and axes keep their value in x; sticks use both.
struct ControlState {
    Vec2 value;
    bool pressed = false;
    std::uint64_t pressedStep = 0;   ///< input step of the last press
    std::uint64_t releasedStep = 0;  ///< input step of the last release

    /// Length of the value: 0..1 for buttons and axes.
    float magnitude() const { return value.y == 0 ? (value.x < 0 ? -value.x : value.x) : value.length(); }

    /// Stores a new value and applies the press and release points; true when anything changed.
    bool set(Vec2 v, std::uint64_t step) {
        bool changed = !(v == value);
        value = v;
        float m = magnitude();
        bool nowPressed = pressed ? m > kReleasePoint : m >= kPressPoint;
        if (nowPressed != pressed) {
            pressed = nowPressed;
            (pressed ? pressedStep : releasedStep) = step;
            changed = true;
        }
        return changed;
    }
};

}  // namespace vk
