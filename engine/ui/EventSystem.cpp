/*
 * Keeps the selected object and tells objects when they gain or lose the selection. Enabled
 * systems share a list whose last entry is current. Enabling only marks a start; firstSelected is
 * applied later, by applyFirstSelectedIfStarting.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/assets/FieldCodec.h"
#include "engine/ui/UiDispatch.h"

namespace vk {
namespace {

const bool registered = registerComponent<EventSystem>("EventSystem", [](TypeBuilder<EventSystem>& t) {
    t.field("firstSelected", &EventSystem::firstSelected);
});

std::vector<EventSystem*>& enabledSystems() {
    static std::vector<EventSystem*> list;
    return list;
}

}  // namespace

EventSystem* EventSystem::current() { return enabledSystems().empty() ? nullptr : enabledSystems().back(); }

void EventSystem::setSelectedGameObject(GameObject* object) {
    // Selecting the same object again sends no events.
    if (selecting_ || selected_.get() == object) return;
    selecting_ = true;
    if (GameObject* old = selected_.get()) sendUiEvent(*old, UiEvent::Deselect, nullptr);
    // Changed between the two events: a Deselect handler still finds the old object selected, a
    // Select handler the new one.
    selected_ = object;
    if (object) sendUiEvent(*object, UiEvent::Select, nullptr);
    selecting_ = false;
}

const PointerEvent* EventSystem::currentPointer() { return pointerBeingDelivered(); }

void EventSystem::applyFirstSelectedIfStarting() {
    if (!starting_) return;
    starting_ = false;
    if (!selected_ && firstSelected) setSelectedGameObject(firstSelected.get());
}

void EventSystem::OnEnable() {
    enabledSystems().push_back(this);
    starting_ = true;
}

void EventSystem::OnDisable() { std::erase(enabledSystems(), this); }

}  // namespace vk
