#pragma once
// The devices the input layer tracks: the keyboard, the gamepads by id, the touchscreen.
#include <vector>

#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "engine/input/Touchscreen.h"

namespace vk {

/// A device an action set may be restricted to: a kind, and for gamepads perhaps one pad.
struct InputDeviceRef {
    static constexpr int kAnyDevice = -1;
    DeviceKind kind = DeviceKind::Keyboard;
    int id = kAnyDevice;  ///< a gamepad's id, or any device of the kind
    constexpr bool operator==(const InputDeviceRef&) const = default;
};

/// A device plugged in or unplugged.
struct DeviceChange {
    DeviceKind device = DeviceKind::Gamepad;
    int id = 0;
    bool connected = false;
};

class InputDevices {
public:
    /// The one keyboard.
    Keyboard& keyboard() { return keyboard_; }
    const Keyboard& keyboard() const { return keyboard_; }
    /// A keyboard is present on desktop; a touch-only platform turns this off.
    bool keyboardPresent() const { return keyboardPresent_; }
    void setKeyboardPresent(bool present) { keyboardPresent_ = present; }

    /// The one touchscreen.
    Touchscreen& touchscreen() { return touchscreen_; }
    const Touchscreen& touchscreen() const { return touchscreen_; }

    /// The connected pads, in the order they were plugged in.
    const std::vector<Gamepad>& gamepads() const { return gamepads_; }
    /// The connected pad with this id, or nullptr.
    Gamepad* gamepad(int id);
    const Gamepad* gamepad(int id) const;
    /// Adds a pad at rest; false when one with this id is already connected.
    bool connectGamepad(int id);
    /// Removes a pad; false when none has this id.
    bool disconnectGamepad(int id);

    /// The state of a control over every device of its kind that `only` allows (all when null):
    /// pressed while any is, with the value of the one pushed furthest.
    ControlState read(ControlRef control, const std::vector<InputDeviceRef>* only = nullptr) const;

private:
    Keyboard keyboard_;
    Touchscreen touchscreen_;
    std::vector<Gamepad> gamepads_;
    bool keyboardPresent_ = true;
};

}  // namespace vk
