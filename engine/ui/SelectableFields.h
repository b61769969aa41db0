#pragma once
// How scene files write the fields that every selectable has.
#include "engine/assets/FieldCodec.h"
#include "engine/ui/Selectable.h"

namespace vk {

/// Navigation modes are written by name: "None", "Horizontal", "Vertical", "Automatic", "Explicit".
template <>
struct FieldCodec<NavigationMode> {
    static void read(const nlohmann::json& j, NavigationMode& out, FieldReader& r) {
        static constexpr const char* names[] = {"None", "Horizontal", "Vertical", "Automatic", "Explicit"};
        for (int i = 0; i < 5; ++i)
            if (j == names[i]) {
                out = static_cast<NavigationMode>(i);
                return;
            }
        r.fail("\"None\", \"Horizontal\", \"Vertical\", \"Automatic\" or \"Explicit\"", j);
    }
};

/// Registers the fields every selectable has; derived types call it from their own registration.
template <class T>
void describeSelectable(TypeBuilder<T>& t) {
    t.field("interactable", &T::interactable)
        .field("targetGraphic", &T::targetGraphic)
        .field("navigation", &T::navigation)
        .field("selectOnUp", &T::selectOnUp)
        .field("selectOnDown", &T::selectOnDown)
        .field("selectOnLeft", &T::selectOnLeft)
        .field("selectOnRight", &T::selectOnRight)
        .field("normalColor", &T::normalColor)
        .field("highlightedColor", &T::highlightedColor)
        .field("pressedColor", &T::pressedColor)
        .field("selectedColor", &T::selectedColor)
        .field("disabledColor", &T::disabledColor);
}

}  // namespace vk
