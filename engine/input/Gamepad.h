#pragma once
// A gamepad in the common dual-stick layout. Face buttons are named by their place (south is
// the bottom one), so the same path works for every maker's labels.
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/input/InputControl.h"

namespace vk {

/// The digital buttons of a pad; the d-pad's four directions are buttons too.
enum class GamepadButton : std::uint8_t {
    South, East, West, North, LeftShoulder, RightShoulder, Start, Select,
    LeftStickPress, RightStickPress, DpadUp, DpadDown, DpadLeft, DpadRight, Count
};
/// The analog triggers, 0 released .. 1 fully pulled.
enum class GamepadTrigger : std::uint8_t { Left, Right, Count };
/// The sticks, each -1..1 on both axes, y up.
enum class GamepadStick : std::uint8_t { Left, Right, Count };
/// A stick's four directions, each a control pressed past the press point.
enum class StickDirection : std::uint8_t { Up, Down, Left, Right };

class Gamepad {
public:
    // The layout: buttons, then triggers, sticks, the d-pad vector and the stick directions.
    static constexpr std::uint16_t kButtonCount = static_cast<std::uint16_t>(GamepadButton::Count);
    static constexpr std::uint16_t kFirstTrigger = kButtonCount;
    static constexpr std::uint16_t kFirstStick = kFirstTrigger + 2;
    static constexpr std::uint16_t kDpad = kFirstStick + 2;           ///< the d-pad as a vector
    static constexpr std::uint16_t kFirstStickDirection = kDpad + 1;  ///< up, down, left, right per stick
    static constexpr std::uint16_t kControlCount = kFirstStickDirection + 8;

    /// A pad at rest with the platform's id.
    explicit Gamepad(int id) : id_(id) {}
    /// The platform's id for this pad; it stays the same while the pad is plugged in.
    int id() const { return id_; }

    /// The control called `name` ("buttonSouth", "dpad/left", "leftStick/up"), ignoring case.
    static std::optional<std::uint16_t> controlIndex(std::string_view name);
    /// The layout name of a control, as written in paths.
    static std::string_view controlName(std::uint16_t index);
    /// The control of a button, trigger, stick or stick direction.
    static ControlRef control(GamepadButton b) { return {DeviceKind::Gamepad, static_cast<std::uint16_t>(b)}; }
    static ControlRef control(GamepadTrigger t) {
        return {DeviceKind::Gamepad, static_cast<std::uint16_t>(kFirstTrigger + static_cast<int>(t))};
    }
    static ControlRef control(GamepadStick s) {
        return {DeviceKind::Gamepad, static_cast<std::uint16_t>(kFirstStick + static_cast<int>(s))};
    }
    static ControlRef control(GamepadStick s, StickDirection d) {
        return {DeviceKind::Gamepad,
                static_cast<std::uint16_t>(kFirstStickDirection + static_cast<int>(s) * 4 + static_cast<int>(d))};
    }
    /// Everything but the combined d-pad vector can be set.
    static bool isWritable(std::uint16_t index) { return index < kControlCount && index != kDpad; }
    /// True for the two stick controls, which take a vector.
    static bool isStick(std::uint16_t index) { return index == kFirstStick || index == kFirstStick + 1; }

    /// Sets a control: a button from x (pressed at 0.5), a trigger to x in 0..1, a stick to the
    /// vector, a stick direction to x (moving the stick along that axis). True on a change.
    bool setControl(std::uint16_t index, Vec2 value, std::uint64_t step);
    /// Returns every control to rest, as when the pad is unplugged.
    bool releaseAll(std::uint64_t step);

    /// The state of a control by index.
    const ControlState& state(std::uint16_t index) const { return controls_[index]; }
    /// Typed reads of the state.
    bool isPressed(GamepadButton b) const { return controls_[static_cast<std::uint16_t>(b)].pressed; }
    Vec2 stick(GamepadStick s) const { return state(control(s).index).value; }
    float trigger(GamepadTrigger t) const { return state(control(t).index).value.x; }

private:
    bool setStick(std::uint16_t stick, Vec2 value, std::uint64_t step);
    void updateDpad(std::uint64_t step);

    int id_;
    std::array<ControlState, kControlCount> controls_{};
};

}  // namespace vk
