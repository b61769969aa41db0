#pragma once
// A control scheme: a named set of devices ("Keyboard", "XBoxGameplay") and the binding group
// its bindings carry.
#include <string>
#include <vector>

namespace vk {

/// One device a scheme asks for.
struct InputDeviceRequirement {
    std::string devicePath;  ///< a bare device path, e.g. "<Gamepad>"
    bool isOptional = false;
    bool isOR = false;       ///< an alternative to the requirement before it
};

struct InputControlScheme {
    std::string name;
    std::string bindingGroup;
    std::vector<InputDeviceRequirement> devices;
};

}  // namespace vk
