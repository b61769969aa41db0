/*
 * Binds the script's device commands to one InputSystem, which the handlers hold by reference and
 * which must therefore outlive their use from the shared table. The handlers index args without a
 * test because parseScript has already checked the counts.
 */
#include "engine/platform/InputScriptCommands.h"

#include <string>

#include "engine/input/InputSystem.h"
#include "engine/platform/Script.h"

namespace vk {
namespace {
// The one pad a script plugs in.
constexpr int kScriptedPad = 1000;

bool unknownControl(const ScriptLine& line, std::string& error) {
    error = "no control \"" + line.args[0] + "\" (expected a path such as <Keyboard>/e or <Gamepad>/buttonSouth)";
    return false;
}
}  // namespace

void defineInputScriptCommands(InputSystem& input) {
    // For a path the input system doesn't accept, the right side of || fills in the error and
    // yields false.
    ScriptCommands::define("press", [&input](const ScriptLine& l, std::string& error) {
        return input.press(l.args[0]) || unknownControl(l, error);
    });
    ScriptCommands::define("release", [&input](const ScriptLine& l, std::string& error) {
        return input.release(l.args[0]) || unknownControl(l, error);
    });
    ScriptCommands::define("stick", [&input](const ScriptLine& l, std::string& error) {
        Vec2 v{static_cast<float>(numberArgument(l, 1)), static_cast<float>(numberArgument(l, 2))};
        return input.setStick(l.args[0], v) || unknownControl(l, error);
    });
    // The "<Gamepad>" argument is ignored: connect and disconnect share one fixed id, so they act
    // on the same pad.
    ScriptCommands::define("connect", [&input](const ScriptLine&, std::string&) {
        input.connectGamepad(kScriptedPad);
        return true;
    });
    ScriptCommands::define("disconnect", [&input](const ScriptLine&, std::string&) {
        input.disconnectGamepad(kScriptedPad);
        return true;
    });
}

}  // namespace vk
