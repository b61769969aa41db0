/*
 * Holds the list of connected pads and folds the state of one control over several devices into a
 * single ControlState. A read checks the control's kind and index, then the device filter;
 * whatever fails either test contributes nothing, and a default state comes back.
 */
#include "engine/input/InputDevices.h"

#include <algorithm>

namespace vk {
namespace {

bool allows(const std::vector<InputDeviceRef>* only, DeviceKind kind, int id) {
    // Null lets every device through, while an empty list lets none, since any_of over nothing is
    // false.
    if (!only) return true;
    return std::any_of(only->begin(), only->end(), [&](const InputDeviceRef& d) {
        return d.kind == kind && (d.id == InputDeviceRef::kAnyDevice || d.id == id);
    });
}

}  // namespace

Gamepad* InputDevices::gamepad(int id) {
    auto it = std::find_if(gamepads_.begin(), gamepads_.end(), [&](const Gamepad& g) { return g.id() == id; });
    return it == gamepads_.end() ? nullptr : &*it;
}

const Gamepad* InputDevices::gamepad(int id) const {
    return const_cast<InputDevices*>(this)->gamepad(id);
}

bool InputDevices::connectGamepad(int id) {
    if (gamepad(id)) return false;
    // Adding or erasing can move the pads in the vector, so a pointer from gamepad() must not be
    // kept across a connect or disconnect.
    gamepads_.emplace_back(id);
    return true;
}

bool InputDevices::disconnectGamepad(int id) {
    return std::erase_if(gamepads_, [&](const Gamepad& g) { return g.id() == id; }) > 0;
}

ControlState InputDevices::read(ControlRef control, const std::vector<InputDeviceRef>* only) const {
    if (control.device == DeviceKind::Keyboard) {
        if (control.index >= Keyboard::kControlCount || !allows(only, DeviceKind::Keyboard, 0)) return {};
        return keyboard_.state(control.index);
    }
    if (control.device != DeviceKind::Gamepad || control.index >= Gamepad::kControlCount) return {};
    ControlState combined;
    float strongest = 0;
    for (const Gamepad& pad : gamepads_) {
        if (!allows(only, DeviceKind::Gamepad, pad.id())) continue;
        const ControlState& s = pad.state(control.index);
        // Strictly greater, so a tie goes to the pad plugged in first: with magnitudes 0.4, 0.9
        // and 0.9, the second pad supplies the value.
        if (s.magnitude() > strongest) {
            strongest = s.magnitude();
            combined.value = s.value;
        }
        // Merged apart from the value: one pad at rest with releasedStep 7 and another held give a
        // pressed state with releasedStep 7.
        combined.pressed |= s.pressed;
        combined.pressedStep = std::max(combined.pressedStep, s.pressedStep);
        combined.releasedStep = std::max(combined.releasedStep, s.releasedStep);
    }
    return combined;
}

}  // namespace vk
