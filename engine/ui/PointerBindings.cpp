/*
 * Registers nine lists of bindings as scene fields and runs the list that belongs to an incoming
 * event. The event's bit position, the order of allBindings and the mask from handledUiEvents must
 * all agree, since each is turned into the other by index.
 */
#include "engine/ui/PointerBindings.h"

#include <bit>

#include "engine/assets/FieldCodec.h"

namespace vk {
namespace {

const bool registered = registerComponent<PointerBindings>("PointerBindings", [](TypeBuilder<PointerBindings>& t) {
    t.field("pointerEnter", &PointerBindings::pointerEnter)
        .field("pointerExit", &PointerBindings::pointerExit)
        .field("pointerDown", &PointerBindings::pointerDown)
        .field("pointerUp", &PointerBindings::pointerUp)
        .field("pointerClick", &PointerBindings::pointerClick)
        .field("select", &PointerBindings::select)
        .field("deselect", &PointerBindings::deselect)
        .field("submit", &PointerBindings::submit)
        .field("cancel", &PointerBindings::cancel);
});

}  // namespace

std::array<const std::vector<OperationBinding>*, 9> PointerBindings::allBindings() const {
    // In the order of the UiEvent bits.
    return {&pointerEnter, &pointerExit, &pointerDown, &pointerUp, &pointerClick, &select, &deselect, &submit, &cancel};
}

const std::vector<OperationBinding>& PointerBindings::bindingsFor(UiEvent event) const {
    // An event is a single bit, so its count of trailing zeros is the list index: bit 16 gives 4,
    // which is pointerClick.
    return *allBindings()[std::countr_zero(bit(event))];
}

std::uint16_t PointerBindings::handledUiEvents() const {
    std::uint16_t mask = 0;
    auto lists = allBindings();
    // With only pointerClick and submit bound, indices 4 and 7 give 16 + 128 = 144.
    for (std::size_t i = 0; i < lists.size(); ++i)
        if (!lists[i]->empty()) mask |= static_cast<std::uint16_t>(1u << i);
    return mask;
}

void PointerBindings::onUiEvent(UiEvent event, const PointerEvent*) { invokeAll(bindingsFor(event)); }

}  // namespace vk
