#pragma once
// Control paths: "<Keyboard>/rightArrow", "<Gamepad>/dpad/left". A path names a device layout in
// angle brackets and a control of that layout; case is ignored.
#include <optional>
#include <string>
#include <string_view>

#include "engine/input/InputControl.h"

namespace vk {

/// The control a path names, or nothing for an unknown layout or control.
std::optional<ControlRef> resolveControlPath(std::string_view path);
/// The device layout of a bare device path ("<Keyboard>", "<Gamepad>", "<Touchscreen>").
std::optional<DeviceKind> resolveDevicePath(std::string_view path);
/// The canonical path of a control, e.g. "<Gamepad>/leftStick/up".
std::string controlPath(ControlRef control);
/// The layout name of a device kind, e.g. "Keyboard".
std::string_view deviceLayoutName(DeviceKind device);

}  // namespace vk
