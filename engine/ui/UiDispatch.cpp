/*
 * Finds the components of an object that take an interface event and calls them. uiHandlerFor
 * climbs the hierarchy to pick a target, while sendUiEvent delivers to the one object it is given;
 * both decide through takes(). During delivery a shared pointer records the event's pointer, which
 * pointerBeingDelivered() reports.
 */
#include "engine/ui/UiDispatch.h"

#include <vector>

#include "engine/core/GameObject.h"

namespace vk {
namespace {

const PointerEvent* gDelivering = nullptr;

bool takes(const Behaviour& b, UiEvent event) {
    auto* handler = dynamic_cast<const UiEventHandler*>(&b);
    return handler && b.isActiveAndEnabled() && (handler->handledUiEvents() & bit(event));
}

}  // namespace

bool hasUiHandler(const GameObject& object, UiEvent event) {
    for (const Behaviour* b : object.getComponents<Behaviour>())
        if (takes(*b, event)) return true;
    return false;
}

GameObject* uiHandlerFor(GameObject* start, UiEvent event) {
    for (Transform* t = start ? &start->transform() : nullptr; t; t = t->parent())
        if (hasUiHandler(t->gameObject(), event)) return &t->gameObject();
    return nullptr;
}

bool sendUiEvent(GameObject& object, UiEvent event, const PointerEvent* pointer) {
    // Snapshot as handles: a handler may add, remove or destroy components.
    std::vector<Ref<Behaviour>> handlers;
    for (Behaviour* b : object.getComponents<Behaviour>())
        if (takes(*b, event)) handlers.emplace_back(b);
    const PointerEvent* outer = gDelivering;
    // Selection changes that a press causes still see that press.
    if (pointer) gDelivering = pointer;
    bool any = false;
    for (const Ref<Behaviour>& ref : handlers) {
        Behaviour* b = ref.get();
        // An earlier handler may have disabled this one since the snapshot, so it is asked again.
        if (!b || !takes(*b, event)) continue;
        dynamic_cast<UiEventHandler*>(b)->onUiEvent(event, pointer);
        any = true;
    }
    // Sends can nest: putting back the outer value, not null, keeps the enclosing event's pointer
    // visible to its remaining handlers.
    gDelivering = outer;
    return any;
}

const PointerEvent* pointerBeingDelivered() { return gDelivering; }

}  // namespace vk
