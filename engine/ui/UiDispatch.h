#pragma once
// Delivering interface events to the handlers of an object.
#include "engine/ui/UiEvents.h"

namespace vk {

class GameObject;

/// True if an enabled handler of `object` takes `event`.
bool hasUiHandler(const GameObject& object, UiEvent event);
/// The nearest object from `start` up to its root with a handler for `event`, or nullptr.
GameObject* uiHandlerFor(GameObject* start, UiEvent event);
/// Calls every enabled handler of `object` that takes `event`; `pointer` (may be null) is
/// what EventSystem::currentPointer() returns meanwhile (with null, the pointer of an event
/// being delivered already, as when a press selects a button). False if none took it.
bool sendUiEvent(GameObject& object, UiEvent event, const PointerEvent* pointer);
/// The pointer of the event being delivered, or nullptr outside pointer events.
const PointerEvent* pointerBeingDelivered();

}  // namespace vk
