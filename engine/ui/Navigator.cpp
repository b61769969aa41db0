#include "engine/ui/Navigator.h"

#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiDispatch.h"

namespace vk {
namespace {
// Frame clocks add up 1/60 s steps; a repeat due "at 0.5 s" must not slip a frame.
constexpr double kTimeTolerance = 1e-6;
}  // namespace

void Navigator::move(MoveDirection direction) {
    EventSystem* events = EventSystem::current();
    GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    if (!selected) return;
    auto* from = selected->getComponent<Selectable>();
    if (!from || !from->isActiveAndEnabled()) return;
    if (GameObject* next = from->findSelectableOnMove(direction)) events->setSelectedGameObject(next);
}

void Navigator::watch(const NavigationInput& input) {
    held_ = moveDirectionOf(input.move);
    submitHeld_ = input.submit;
    cancelHeld_ = input.cancel;
}

void Navigator::step(const NavigationInput& input, double now) {
    MoveDirection direction = moveDirectionOf(input.move);
    if (direction != held_) {
        held_ = direction;
        nextMoveAt_ = now + kRepeatDelay;
        if (direction != MoveDirection::None) move(direction);
    } else if (direction != MoveDirection::None && now + kTimeTolerance >= nextMoveAt_) {
        nextMoveAt_ += kRepeatInterval;
        move(direction);
    }

    bool submitPressed = input.submit && !submitHeld_;
    bool cancelPressed = input.cancel && !cancelHeld_;
    submitHeld_ = input.submit;
    cancelHeld_ = input.cancel;
    EventSystem* events = EventSystem::current();
    GameObject* selected = events ? events->currentSelectedGameObject() : nullptr;
    if (selected && submitPressed) sendUiEvent(*selected, UiEvent::Submit, nullptr);
    if (selected && cancelPressed) sendUiEvent(*selected, UiEvent::Cancel, nullptr);
}

}  // namespace vk
