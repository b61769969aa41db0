/*
 * Turns a click or a submit into calls of the bound operations. Both events end in press(), as
 * does the registered operation "Press", so the same active and interactable test guards each of
 * these routes.
 */
#include "engine/ui/Button.h"

#include "engine/ui/SelectableFields.h"

namespace vk {
namespace {

const bool registered = registerComponent<Button>("Button", [](TypeBuilder<Button>& t) {
    describeSelectable(t);
    t.field("onClick", &Button::onClick);
    t.operation("Press", &Button::press);
});

}  // namespace

void Button::press() {
    if (isActiveAndEnabled() && isInteractable()) invokeAll(onClick);
}

std::uint16_t Button::handledUiEvents() const {
    return Selectable::handledUiEvents() | bit(UiEvent::PointerClick) | bit(UiEvent::Submit);
}

void Button::onUiEvent(UiEvent event, const PointerEvent* pointer) {
    if (event == UiEvent::PointerClick) {
        // Other mouse buttons stop here; they are not passed on to Selectable.
        if (pointer && pointer->button == 0) press();
    } else if (event == UiEvent::Submit) {
        press();
    } else {
        Selectable::onUiEvent(event, pointer);
    }
}

}  // namespace vk
