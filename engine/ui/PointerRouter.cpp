/*
 * Keeps one state per touch and per mouse button, and turns raw input into interface events by
 * raycasting at each position. A down remembers the object that took it, and the matching up sends
 * its events to that object. Hover is kept as a chain of objects, and each change is worked out by
 * comparing the old chain with the new one. For the mouse, only the left button's state carries
 * hover.
 */
#include "engine/ui/PointerRouter.h"

#include <algorithm>

#include "engine/ui/EventSystem.h"
#include "engine/ui/UiDispatch.h"
#include "engine/ui/UiTree.h"

namespace vk {
namespace {

/// The object and its ancestors, deepest first.
std::vector<GameObject*> chainOf(GameObject* target) {
    // A null target gives an empty chain, which is how a hover over nothing exits everything.
    std::vector<GameObject*> chain;
    for (Transform* t = target ? &target->transform() : nullptr; t; t = t->parent()) chain.push_back(&t->gameObject());
    return chain;
}

}  // namespace

PointerRouter::Pointer& PointerRouter::pointer(int id) {
    auto [it, fresh] = pointers_.try_emplace(id);
    if (fresh) {
        it->second.event.pointerId = id;
        // The inverse of stateId: the right button, 1, is stored under kMouseLeftPointer - 1, and
        // subtracting that id gives 1 back.
        it->second.event.button = id < 0 ? kMouseLeftPointer - id : 0;
    }
    return it->second;
}

void PointerRouter::hover(Pointer& p, GameObject* target) {
    std::vector<GameObject*> next = chainOf(target);
    std::vector<GameObject*> before;
    for (const Ref<GameObject>& ref : p.hovered)
        if (GameObject* go = ref.get()) before.push_back(go);
    auto contains = [](const std::vector<GameObject*>& list, GameObject* go) {
        return std::find(list.begin(), list.end(), go) != list.end();
    };
    // Stored before any event goes out, so a handler that causes another hover compares against
    // the new chain. Ancestors common to both chains get neither exit nor enter: moving between
    // two children of one panel leaves the panel entered.
    p.hovered.assign(next.begin(), next.end());
    // Exits for what the pointer left, deepest first; then enters, outermost first.
    for (GameObject* go : before)
        if (!contains(next, go)) sendUiEvent(*go, UiEvent::PointerExit, &p.event);
    for (auto it = next.rbegin(); it != next.rend(); ++it)
        if (!contains(before, *it)) sendUiEvent(**it, UiEvent::PointerEnter, &p.event);
}

void PointerRouter::press(Pointer& p, Vec2 position) {
    p.event.position = p.event.pressPosition = position;
    p.down = true;
    GameObject* hit = raycastInterface(position);
    // A touch has no hover before it lands, so its enter is sent here, ahead of the down.
    if (p.event.isTouch()) hover(p, hit);
    EventSystem* events = EventSystem::current();
    // Runs before the down is sent, so that a selection made by the down's handler is not cleared
    // again.
    if (events && uiHandlerFor(hit, UiEvent::Select) != events->currentSelectedGameObject())
        events->setSelectedGameObject(nullptr);
    GameObject* target = uiHandlerFor(hit, UiEvent::PointerDown);
    if (target) sendUiEvent(*target, UiEvent::PointerDown, &p.event);
    else target = uiHandlerFor(hit, UiEvent::PointerClick);
    // An object that handles only clicks is remembered too, though it was sent no down; release
    // needs it to match the click.
    p.pressed = target;
}

void PointerRouter::release(Pointer& p, Vec2 position) {
    p.event.position = position;
    p.down = false;
    GameObject* hit = raycastInterface(position);
    GameObject* pressed = p.pressed.get();
    // Cleared before the events go out, so the press is already over when handlers run.
    p.pressed = nullptr;
    if (pressed) {
        sendUiEvent(*pressed, UiEvent::PointerUp, &p.event);
        if (uiHandlerFor(hit, UiEvent::PointerClick) == pressed) sendUiEvent(*pressed, UiEvent::PointerClick, &p.event);
    }
    if (p.event.isTouch()) hover(p, nullptr);
}

void PointerRouter::handle(const PointerInput& input) {
    int id = stateId(input.pointerId, input.button);
    if (input.pointerId < 0) mouseSeen_ = true;
    switch (input.kind) {
        case PointerInput::Kind::Down: {
            Pointer& p = pointer(id);
            if (p.down) break;  // a second down without an up: the platform lost the up
            // Updates hover at the press point first, so the mouse also enters an object before
            // pressing it.
            if (input.pointerId < 0) moveMouse(input.position);
            press(p, input.position);
            break;
        }
        case PointerInput::Kind::Up: {
            auto it = pointers_.find(id);
            if (it == pointers_.end() || !it->second.down) break;
            release(it->second, input.position);
            // A touch's state ends with its up, while the mouse states stay, because refreshHover
            // needs the last position.
            if (id >= 0) pointers_.erase(id);
            break;
        }
        case PointerInput::Kind::Move: {
            if (input.pointerId < 0) {
                // Moves of a touch that is not down are dropped.
                moveMouse(input.position);
            } else if (auto it = pointers_.find(id); it != pointers_.end() && it->second.down) {
                it->second.event.position = input.position;
                hover(it->second, raycastInterface(input.position));
            }
            break;
        }
    }
}

void PointerRouter::moveMouse(Vec2 position) {
    // All three share one position, so each button's events report where the mouse is now.
    for (int id : {kMouseLeftPointer, kMouseRightPointer, kMouseMiddlePointer}) pointer(id).event.position = position;
    hover(pointer(kMouseLeftPointer), raycastInterface(position));
}

void PointerRouter::refreshHover() {
    // Before any mouse input the stored position means nothing, and hovering there would enter an
    // object no mouse is over.
    if (!mouseSeen_) return;
    Pointer& left = pointer(kMouseLeftPointer);
    hover(left, raycastInterface(left.event.position));
}

std::vector<int> PointerRouter::pointersDown() const {
    std::vector<int> ids;
    for (const auto& [id, p] : pointers_)
        if (p.down) ids.push_back(id);
    return ids;
}

}  // namespace vk
