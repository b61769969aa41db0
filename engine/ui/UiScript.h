#pragma once
// The interface's part of scripted sessions and trace state events.
#include <string>
#include <string_view>

#include "engine/core/Math.h"

namespace vk {

class GameObject;

/// The pointer id that "pointer" and "click" lines press with: the first finger.
inline constexpr int kScriptPointerId = 0;

/// Defines the script commands "pointer down|up UI", "click UI" and "touch down|move ID X Y",
/// "touch up ID" (X, Y in 0..1 of the screen from the top left, as the platform's touches),
/// and adds "selected" (the selection's object path, or null) to state events. Idempotent.
void installUiScriptCommands();

/// The interface object a script names: an active object's path, or "Type.Operation", the
/// first active button or pointer binding, in scene order, that calls that operation of a
/// component of that type. nullptr, with `error` naming the target, when nothing matches.
GameObject* findInterfaceTarget(std::string_view target, std::string& error);

/// The centre of an object's rectangle on screen, in pixels from the bottom left.
Vec2 interfaceCentre(const GameObject& object);

}  // namespace vk
