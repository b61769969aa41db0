/*
 * Translates between textual control paths and the device-and-index pairs that the input code
 * works with. Both resolvers split the text first and look the layout up in one shared table; a
 * control path then goes to the device class for its index, while a device path has to stop after
 * the bracket. In the other direction the text is built from the same table and the device's own
 * names. Text that doesn't parse gives an empty optional.
 */
#include "engine/input/ControlPath.h"

#include <array>
#include <utility>

#include "engine/input/Gamepad.h"
#include "engine/input/Keyboard.h"
#include "engine/input/TextMatch.h"

namespace vk {
namespace {

constexpr std::array<std::pair<DeviceKind, std::string_view>, 3> kLayouts = {{
    {DeviceKind::Keyboard, "Keyboard"},
    {DeviceKind::Gamepad, "Gamepad"},
    {DeviceKind::Touchscreen, "Touchscreen"},
}};

/// Splits "<Layout>/rest" into the layout and the rest ("" for a bare "<Layout>").
std::optional<std::pair<std::string_view, std::string_view>> splitPath(std::string_view path) {
    if (path.size() < 2 || path.front() != '<') return std::nullopt;
    auto close = path.find('>');
    if (close == std::string_view::npos) return std::nullopt;
    std::string_view layout = path.substr(1, close - 1);
    std::string_view rest = path.substr(close + 1);
    if (!rest.empty()) {
        // What follows the bracket must be a slash and at least one character, so "<Gamepad>/" and
        // "<Gamepad>x" are both refused, while "<Gamepad>" passes with an empty rest.
        if (rest.front() != '/' || rest.size() == 1) return std::nullopt;
        // Only the first slash goes: "/dpad/left" becomes "dpad/left", which is how the gamepad
        // names it.
        rest.remove_prefix(1);
    }
    return std::pair{layout, rest};
}

std::optional<DeviceKind> layoutNamed(std::string_view name) {
    for (auto& [kind, layoutName] : kLayouts)
        if (equalsIgnoreCase(layoutName, name)) return kind;
    return std::nullopt;
}

}  // namespace

std::optional<ControlRef> resolveControlPath(std::string_view path) {
    auto parts = splitPath(path);
    // A bare "<Keyboard>" names no control; that form is for resolveDevicePath().
    if (!parts || parts->second.empty()) return std::nullopt;
    auto device = layoutNamed(parts->first);
    if (!device) return std::nullopt;
    std::optional<std::uint16_t> index;
    if (*device == DeviceKind::Keyboard) index = Keyboard::controlIndex(parts->second);
    if (*device == DeviceKind::Gamepad) index = Gamepad::controlIndex(parts->second);
    // The touchscreen's controls are read through Touchscreen, not bound to actions.
    if (!index) return std::nullopt;
    return ControlRef{*device, *index};
}

std::optional<DeviceKind> resolveDevicePath(std::string_view path) {
    auto parts = splitPath(path);
    if (!parts || !parts->second.empty()) return std::nullopt;
    return layoutNamed(parts->first);
}

std::string_view deviceLayoutName(DeviceKind device) {
    for (auto& [kind, layoutName] : kLayouts)
        if (kind == device) return layoutName;
    return {};
}

std::string controlPath(ControlRef control) {
    std::string_view name = control.device == DeviceKind::Keyboard ? Keyboard::controlName(control.index)
                            : control.device == DeviceKind::Gamepad ? Gamepad::controlName(control.index)
                                                                    : std::string_view{};
    std::string path = "<";
    path += deviceLayoutName(control.device);
    path += ">/";
    path += name;
    return path;
}

}  // namespace vk
