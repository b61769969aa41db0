#pragma once
// The keyboard: one button per physical key, plus "shift", "ctrl", "alt" and "anyKey", which are
// pressed while any key they stand for is held.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/input/InputControl.h"

namespace vk {

/// Physical keys, named by their place on a US layout whatever the user's layout is.
enum class Key : std::uint16_t {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    Space, Enter, Escape, Tab, Backspace, Delete, Insert, Home, End, PageUp, PageDown,
    UpArrow, DownArrow, LeftArrow, RightArrow,
    LeftShift, RightShift, LeftCtrl, RightCtrl, LeftAlt, RightAlt, LeftMeta, RightMeta,
    CapsLock, NumLock, ScrollLock, PrintScreen, Pause,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Minus, Equals, LeftBracket, RightBracket, Backslash, Semicolon, Quote, Backquote, Comma,
    Period, Slash,
    Numpad0, Numpad1, Numpad2, Numpad3, Numpad4, Numpad5, Numpad6, Numpad7, Numpad8, Numpad9,
    NumpadEnter, NumpadPlus, NumpadMinus, NumpadMultiply, NumpadDivide, NumpadPeriod,
    Count
};

class Keyboard {
public:
    // The layout: the keys in the order of Key, then the combined controls.
    static constexpr std::uint16_t kKeyCount = static_cast<std::uint16_t>(Key::Count);
    static constexpr std::uint16_t kShift = kKeyCount;      ///< either shift key
    static constexpr std::uint16_t kCtrl = kKeyCount + 1;   ///< either ctrl key
    static constexpr std::uint16_t kAlt = kKeyCount + 2;    ///< either alt key
    static constexpr std::uint16_t kAnyKey = kKeyCount + 3; ///< any key at all
    static constexpr std::uint16_t kControlCount = kKeyCount + 4;

    /// The control called `name` ("rightArrow", "e", "shift"), ignoring case.
    static std::optional<std::uint16_t> controlIndex(std::string_view name);
    /// The layout name of a control, as written in paths.
    static std::string_view controlName(std::uint16_t index);
    /// The control of a physical key.
    static ControlRef control(Key key) { return {DeviceKind::Keyboard, static_cast<std::uint16_t>(key)}; }
    /// Keys can be pressed and released; the combined controls only follow them.
    static bool isWritable(std::uint16_t index) { return index < kKeyCount; }

    /// Presses a key when x of `value` is at least 0.5, releases it otherwise; true on a change.
    bool setControl(std::uint16_t index, Vec2 value, std::uint64_t step);
    /// Releases every held key (the window lost focus, so their key-up events will never come).
    bool releaseAll(std::uint64_t step);

    /// The state of a control by index.
    const ControlState& state(std::uint16_t index) const { return controls_[index]; }
    /// True while the key is held.
    bool isPressed(Key key) const { return controls_[static_cast<std::uint16_t>(key)].pressed; }

private:
    void updateCombined(std::uint64_t step);
    std::array<ControlState, kControlCount> controls_{};
};

}  // namespace vk
