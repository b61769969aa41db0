#pragma once
// Interface events bound by name to operations of scene objects.
#include <array>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/ui/OperationBinding.h"
#include "engine/ui/UiEvents.h"

namespace vk {

/// Calls the bound operations when its object gets an event: pointer enter, exit, down, up
/// and click (from every pointer and mouse button: read EventSystem::currentPointer() for
/// the id and button), select, deselect, submit and cancel. Only events with bindings are
/// taken, so an empty list lets that event reach the objects above.
class PointerBindings final : public Behaviour, public UiEventHandler {
public:
    /// Called on the pointer events, in order.
    std::vector<OperationBinding> pointerEnter, pointerExit, pointerDown, pointerUp, pointerClick;
    /// Called when the object is selected or deselected, and on submit and cancel while selected.
    std::vector<OperationBinding> select, deselect, submit, cancel;

    /// The bindings of one event.
    const std::vector<OperationBinding>& bindingsFor(UiEvent event) const;
    /// Every list, for lookups over all bindings.
    std::array<const std::vector<OperationBinding>*, 9> allBindings() const;

    /// The events whose lists are not empty.
    std::uint16_t handledUiEvents() const override;
    /// Calls that event's bindings.
    void onUiEvent(UiEvent event, const PointerEvent* pointer) override;
};

}  // namespace vk
