#pragma once
// The scripted session's device commands, through the same event queue as real devices.
namespace vk {

class InputSystem;

/// Defines press, release, tap (its release comes from the runner), stick, connect and
/// disconnect for `input`.
void defineInputScriptCommands(InputSystem& input);

}  // namespace vk
