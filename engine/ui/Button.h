#pragma once
// A button: a selectable that calls its bindings when clicked or submitted.
#include <vector>

#include "engine/ui/OperationBinding.h"
#include "engine/ui/Selectable.h"

namespace vk {

/// Clicked by a left-button or touch press released over it, or by submit while selected.
class Button final : public Selectable {
public:
    std::vector<OperationBinding> onClick;  ///< called in order on each click

    /// Calls onClick, as a click does, if the button is active and interactable.
    void press();

    /// A selectable's events, and clicks and submit.
    std::uint16_t handledUiEvents() const override;
    /// A left or touch click, or submit, presses; the rest is the selectable's.
    void onUiEvent(UiEvent event, const PointerEvent* pointer) override;
};

}  // namespace vk
