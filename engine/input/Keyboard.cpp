/*
 * Maps key names to control indices and keeps the state of every key, deriving the combined
 * controls from the physical ones. Writes go to one key or to all of them, and only a real change
 * leads on to updateCombined, which stamps the combined controls with the same step. The returned
 * flag tells the caller whether actions need an update.
 */
#include "engine/input/Keyboard.h"

#include "engine/input/TextMatch.h"

namespace vk {
namespace {

// In the order of Key, then the combined controls.
constexpr std::array<std::string_view, Keyboard::kControlCount> kNames = {
    "a", "b", "c", "d", "e", "f", "g", "h", "i", "j", "k", "l", "m", "n", "o", "p", "q", "r", "s",
    "t", "u", "v", "w", "x", "y", "z",
    "0", "1", "2", "3", "4", "5", "6", "7", "8", "9",
    "space", "enter", "escape", "tab", "backspace", "delete", "insert", "home", "end", "pageUp",
    "pageDown",
    "upArrow", "downArrow", "leftArrow", "rightArrow",
    "leftShift", "rightShift", "leftCtrl", "rightCtrl", "leftAlt", "rightAlt", "leftMeta",
    "rightMeta",
    "capsLock", "numLock", "scrollLock", "printScreen", "pause",
    "f1", "f2", "f3", "f4", "f5", "f6", "f7", "f8", "f9", "f10", "f11", "f12",
    "minus", "equals", "leftBracket", "rightBracket", "backslash", "semicolon", "quote",
    "backquote", "comma", "period", "slash",
    "numpad0", "numpad1", "numpad2", "numpad3", "numpad4", "numpad5", "numpad6", "numpad7",
    "numpad8", "numpad9",
    "numpadEnter", "numpadPlus", "numpadMinus", "numpadMultiply", "numpadDivide", "numpadPeriod",
    "shift", "ctrl", "alt", "anyKey",
};
// The array's size is fixed, so a missing name would leave an empty one at the end and fail here.
// Two swapped names would still pass: the order has to be kept by hand.
static_assert(kNames.back() == "anyKey", "key names out of step with Key");

}  // namespace

std::optional<std::uint16_t> Keyboard::controlIndex(std::string_view name) {
    for (std::uint16_t i = 0; i < kControlCount; ++i)
        if (equalsIgnoreCase(kNames[i], name)) return i;
    return std::nullopt;
}

std::string_view Keyboard::controlName(std::uint16_t index) {
    return index < kControlCount ? kNames[index] : std::string_view{};
}

bool Keyboard::setControl(std::uint16_t index, Vec2 value, std::uint64_t step) {
    if (!isWritable(index)) return false;
    // The amount becomes exactly 1 or 0, so 0.7 and 0.9 store the same value.
    bool down = value.x >= kPressPoint;
    if (!controls_[index].set({down ? 1.0f : 0.0f, 0}, step)) return false;
    updateCombined(step);
    return true;
}

bool Keyboard::releaseAll(std::uint64_t step) {
    bool changed = false;
    // With || in place of |= the loop would stop releasing keys after the first change.
    for (std::uint16_t i = 0; i < kKeyCount; ++i) changed |= controls_[i].set({}, step);
    if (changed) updateCombined(step);
    return changed;
}

void Keyboard::updateCombined(std::uint64_t step) {
    auto either = [&](Key a, Key b) {
        return Vec2{isPressed(a) || isPressed(b) ? 1.0f : 0.0f, 0};
    };
    // With both shifts held, letting go of one leaves this at 1, so "shift" stays pressed until
    // the second goes up.
    controls_[kShift].set(either(Key::LeftShift, Key::RightShift), step);
    controls_[kCtrl].set(either(Key::LeftCtrl, Key::RightCtrl), step);
    controls_[kAlt].set(either(Key::LeftAlt, Key::RightAlt), step);
    bool any = false;
    // Scans physical keys only; including the combined controls would let kAnyKey hold itself
    // down.
    for (std::uint16_t i = 0; i < kKeyCount && !any; ++i) any = controls_[i].pressed;
    controls_[kAnyKey].set({any ? 1.0f : 0.0f, 0}, step);
}

}  // namespace vk
