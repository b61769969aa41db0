/*
 * Tracks hover and press for a selectable object, derives its visual state from them and finds the
 * neighbour that navigation moves to. Enabled objects sit in one shared list, which automatic
 * navigation searches. Events only change the flags and the selection; the colour follows when
 * applyTint is called. The state is computed afresh on each request, so it also reflects the
 * current selection and canvas groups.
 */
#include "engine/ui/Selectable.h"

#include <algorithm>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiRect.h"

namespace vk {
namespace {

// A static inside the function is built on first use, so the list exists whenever the first
// selectable is enabled.
std::vector<Selectable*>& enabledList() {
    static std::vector<Selectable*> list;
    return list;
}

bool allows(NavigationMode mode, MoveDirection d) {
    bool sideways = d == MoveDirection::Left || d == MoveDirection::Right;
    switch (mode) {
        case NavigationMode::Automatic: return true;
        case NavigationMode::Horizontal: return sideways;
        case NavigationMode::Vertical: return !sideways;
        // None leads nowhere, and Explicit is dealt with before this is asked.
        default: return false;
    }
}

}  // namespace

bool Selectable::isInteractable() const { return interactable && groupEffectOn(gameObject()).interactable; }

GameObject* Selectable::findSelectableOnMove(MoveDirection direction) const {
    if (navigation == NavigationMode::Explicit) {
        // Indexed by MoveDirection, so the order must stay None, Left, Up, Right, Down: Right is 3
        // and picks selectOnRight.
        const Ref<GameObject>* named[] = {nullptr, &selectOnLeft, &selectOnUp, &selectOnRight, &selectOnDown};
        GameObject* next = named[static_cast<int>(direction)] ? named[static_cast<int>(direction)]->get() : nullptr;
        return next && next->activeInHierarchy() ? next : nullptr;
    }
    if (!allows(navigation, direction)) return nullptr;
    std::vector<Selectable*> reachable;
    std::vector<Rect> rects;
    for (Selectable* s : enabledList()) {
        // Objects with navigation None are left out as destinations too, not just as starting
        // points.
        if (s == this || !s->isInteractable() || s->navigation == NavigationMode::None) continue;
        // The two lists grow together, so the index found among the rectangles also picks the
        // selectable.
        reachable.push_back(s);
        rects.push_back(screenRectOf(s->gameObject()));
    }
    int best = nearestInDirection(screenRectOf(gameObject()), direction, rects);
    return best < 0 ? nullptr : &reachable[best]->gameObject();
}

Selectable::State Selectable::currentState() const {
    // The order of these checks is the priority. A primary press dragged off the object stops
    // being Pressed and shows Selected if the object is the selection; dragged back before the
    // release, it is Pressed again.
    if (!isInteractable()) return State::Disabled;
    if (pointerDown_ && pointerInside_) return State::Pressed;
    EventSystem* events = EventSystem::current();
    if (events && events->currentSelectedGameObject() == &gameObject()) return State::Selected;
    if (pointerInside_) return State::Highlighted;
    return State::Normal;
}

Graphic* Selectable::tintTarget() const {
    if (Graphic* g = targetGraphic.get()) return g;
    return gameObject().getComponent<Graphic>();
}

void Selectable::applyTint() {
    Graphic* g = tintTarget();
    if (!g) return;
    // Indexed by State, so the order must match that enum: Pressed is 2 and picks pressedColor.
    const Color* colours[] = {&normalColor, &highlightedColor, &pressedColor, &selectedColor, &disabledColor};
    g->setTint(*colours[static_cast<int>(currentState())]);
}

std::uint16_t Selectable::handledUiEvents() const {
    // Select and deselect need no work here, but taking them makes this object the one a
    // press must land on to keep the selection.
    return bit(UiEvent::PointerEnter) | bit(UiEvent::PointerExit) | bit(UiEvent::PointerDown) |
           bit(UiEvent::PointerUp) | bit(UiEvent::Select) | bit(UiEvent::Deselect);
}

void Selectable::onUiEvent(UiEvent event, const PointerEvent* pointer) {
    // An event without pointer data counts as primary; other mouse buttons neither press nor
    // select.
    bool primary = !pointer || pointer->button == 0;
    switch (event) {
        case UiEvent::PointerEnter: pointerInside_ = true; break;
        case UiEvent::PointerExit: pointerInside_ = false; break;
        case UiEvent::PointerDown:
            if (!primary) break;
            pointerDown_ = true;
            // The press is recorded even when this fails, but currentState reports Disabled first
            // while the object is not interactable.
            if (isInteractable() && navigation != NavigationMode::None)
                if (EventSystem* events = EventSystem::current()) events->setSelectedGameObject(&gameObject());
            break;
        case UiEvent::PointerUp:
            if (primary) pointerDown_ = false;
            break;
        default: break;
    }
}

void Selectable::OnEnable() { enabledList().push_back(this); }

void Selectable::OnDisable() {
    std::erase(enabledList(), this);
    // The exit and up of a press under way may not reach a disabled object, and stale flags would
    // show it as pressed when enabled again.
    pointerInside_ = pointerDown_ = false;
    // Must follow the reset, or the tint would be taken from the old hover and press.
    applyTint();
}

const std::vector<Selectable*>& Selectable::enabledSelectables() { return enabledList(); }

}  // namespace vk
