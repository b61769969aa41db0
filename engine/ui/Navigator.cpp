#include "engine/ui/Navigator.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDispatch.h"

namespace vk {
namespace {
// Frame clocks add up 1/60 s steps; a repeat due "at 0.5 s" must not slip a frame.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

GameObject* Navigator::usableSelection() {
    EventSystem* events = EventSystem::current();
    GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    auto* selectable = selected ? selected->getComponent<Selectable>() : nullptr;
    return selectable && selectable->isActiveAndEnabled() ? selected : nullptr;
}

void Navigator::move(MoveDirection direction) {
    GameObject* selected = usableSelection();
    if (!selected) return;
    if (GameObject* next = selected->getComponent<Selectable>()->findSelectableOnMove(direction))
        EventSystem::current()->setSelectedGameObject(next);
}

// A selection that became usable since the last step, other than by this navigator's own moves,
// is a menu opening: a direction already held at the last step waits for its release. One
// pressed since then is a press made on the open menu. Submit waits out a short grace.
void Navigator::notice(MoveDirection direction, double now) {
    GameObject* usable = usableSelection();
    if (usable && usable != lastUsable_.get()) {
        heldBeforeOpen_ = direction == held_ ? direction : MoveDirection::None;
        submitFrom_ = now + kSubmitGrace;
    }
    lastUsable_ = usable;
    if (direction != heldBeforeOpen_) heldBeforeOpen_ = MoveDirection::None;
}

void Navigator::watch(const NavigationInput& input) {
    held_ = moveDirectionOf(input.move);
    submitHeld_ = input.submit;
    cancelHeld_ = input.cancel;
}

void Navigator::step(const NavigationInput& input, double now) {
    MoveDirection direction = moveDirectionOf(input.move);
    notice(direction, now);
    if (heldBeforeOpen_ != MoveDirection::None) {
        held_ = direction;
    } else if (direction != held_) {
        held_ = direction;
        nextMoveAt_ = now + kRepeatDelay;
        if (direction != MoveDirection::None) move(direction);
    } else if (direction != MoveDirection::None && now + kTimeTolerance >= nextMoveAt_) {
        nextMoveAt_ += kRepeatInterval;
        move(direction);
    }
    lastUsable_ = usableSelection();

    bool submitPressed = input.submit && !submitHeld_ && now + kTimeTolerance >= submitFrom_;
    bool cancelPressed = input.cancel && !cancelHeld_;
    submitHeld_ = input.submit;
    cancelHeld_ = input.cancel;
    EventSystem* events = EventSystem::current();
    GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    if (selected && submitPressed) sendUiEvent(*selected, UiEvent::Submit, nullptr);
    if (selected && cancelPressed) sendUiEvent(*selected, UiEvent::Cancel, nullptr);
}

}  // namespace vk
