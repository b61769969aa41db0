/*
 * Holds one state per pad control in a flat array and keeps derived controls in step with their
 * sources. Writes enter through setControl(), which picks the rule by index range: buttons snap to
 * 0 or 1, triggers are clamped, and stick vectors and stick directions both end up in setStick().
 * The d-pad vector is computed from its four buttons and can't be written directly.
 */
#include "engine/input/Gamepad.h"

#include <algorithm>

#include "engine/input/TextMatch.h"

namespace vk {
namespace {

// In the order of the control indices: buttons, triggers, sticks, d-pad, stick directions.
constexpr std::array<std::string_view, Gamepad::kControlCount> kNames = {
    "buttonSouth", "buttonEast", "buttonWest", "buttonNorth", "leftShoulder", "rightShoulder",
    "start", "select", "leftStickPress", "rightStickPress",
    "dpad/up", "dpad/down", "dpad/left", "dpad/right",
    "leftTrigger", "rightTrigger",
    "leftStick", "rightStick",
    "dpad",
    "leftStick/up", "leftStick/down", "leftStick/left", "leftStick/right",
    "rightStick/up", "rightStick/down", "rightStick/left", "rightStick/right",
};
// A name too few would leave the last entry empty and stop the build here; the order inside the
// list still has to be kept by hand.
static_assert(kNames.back() == "rightStick/right", "gamepad names out of step with the layout");

float clampAxis(float v) { return std::clamp(v, -1.0f, 1.0f); }

bool isDpadButton(std::uint16_t index) {
    return index >= static_cast<std::uint16_t>(GamepadButton::DpadUp) &&
           index <= static_cast<std::uint16_t>(GamepadButton::DpadRight);
}

}  // namespace

std::optional<std::uint16_t> Gamepad::controlIndex(std::string_view name) {
    for (std::uint16_t i = 0; i < kControlCount; ++i)
        if (equalsIgnoreCase(kNames[i], name)) return i;
    return std::nullopt;
}

std::string_view Gamepad::controlName(std::uint16_t index) {
    return index < kControlCount ? kNames[index] : std::string_view{};
}

bool Gamepad::setControl(std::uint16_t index, Vec2 value, std::uint64_t step) {
    if (!isWritable(index)) return false;
    if (index < kButtonCount) {
        bool changed = controls_[index].set({value.x >= kPressPoint ? 1.0f : 0.0f, 0}, step);
        if (changed && isDpadButton(index)) updateDpad(step);
        return changed;
    }
    if (index < kFirstStick) return controls_[index].set({std::clamp(value.x, 0.0f, 1.0f), 0}, step);
    if (isStick(index)) return setStick(index, value, step);
    // A stick direction: move that stick along the direction's axis, leaving the other axis.
    int offset = index - kFirstStickDirection;
    // Sticks start at 16 and directions at 19, so index 25 has offset 6: 6 / 4 gives the right
    // stick (17) and 6 % 4 gives Left.
    auto stick = static_cast<std::uint16_t>(kFirstStick + offset / 4);
    Vec2 v = controls_[stick].value;
    float amount = std::clamp(value.x, 0.0f, 1.0f);
    // Both directions of an axis share one number, so setting Down to 0 also clears an Up that was
    // held.
    switch (static_cast<StickDirection>(offset % 4)) {
        case StickDirection::Up: v.y = amount; break;
        case StickDirection::Down: v.y = -amount; break;
        case StickDirection::Left: v.x = -amount; break;
        case StickDirection::Right: v.x = amount; break;
    }
    return setStick(stick, v, step);
}

bool Gamepad::setStick(std::uint16_t stick, Vec2 value, std::uint64_t step) {
    Vec2 v{clampAxis(value.x), clampAxis(value.y)};
    if (!controls_[stick].set(v, step)) return false;
    auto which = static_cast<GamepadStick>(stick - kFirstStick);
    auto direction = [&](StickDirection d) -> ControlState& { return controls_[control(which, d).index]; };
    direction(StickDirection::Up).set({std::max(v.y, 0.0f), 0}, step);
    direction(StickDirection::Down).set({std::max(-v.y, 0.0f), 0}, step);
    direction(StickDirection::Left).set({std::max(-v.x, 0.0f), 0}, step);
    direction(StickDirection::Right).set({std::max(v.x, 0.0f), 0}, step);
    return true;
}

void Gamepad::updateDpad(std::uint64_t step) {
    auto held = [&](GamepadButton b) { return isPressed(b) ? 1.0f : 0.0f; };
    Vec2 v{held(GamepadButton::DpadRight) - held(GamepadButton::DpadLeft),
           held(GamepadButton::DpadUp) - held(GamepadButton::DpadDown)};
    // Opposite buttons cancel out, and normalising keeps a diagonal at length 1: Up with Right
    // gives about (0.71, 0.71).
    controls_[kDpad].set(v.normalized(), step);
}

bool Gamepad::releaseAll(std::uint64_t step) {
    bool changed = false;
    for (std::uint16_t i = 0; i < kFirstStick; ++i) changed |= controls_[i].set({}, step);
    // Sticks go through setStick() so that their direction controls return to zero too. The |=
    // doesn't short-circuit, so both calls run whatever changed before.
    changed |= setStick(kFirstStick, {}, step);
    changed |= setStick(kFirstStick + 1, {}, step);
    // The loop wrote the d-pad buttons directly, past setControl(), so the vector is refreshed
    // here.
    updateDpad(step);
    return changed;
}

}  // namespace vk
