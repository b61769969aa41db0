/*
 * Registers the thirteen label classes under the names f1 to f13, each with its editable label.
 */
#include "game/run/FloorLabel.h"

#include "engine/assets/FieldCodec.h"

namespace {
template <class T>
void registerLabel(const char* name) {
    // The label is inherited from FloorLabel, so one template covers the thirteen types.
    vk::registerComponent<T>(name, [](vk::TypeBuilder<T>& t) { t.field("label", &T::label); });
}

// The lambda runs the registrations while this constant is initialised.
const bool registered = [] {
    registerLabel<f1>("f1"), registerLabel<f2>("f2"), registerLabel<f3>("f3"), registerLabel<f4>("f4");
    registerLabel<f5>("f5"), registerLabel<f6>("f6"), registerLabel<f7>("f7"), registerLabel<f8>("f8");
    registerLabel<f9>("f9"), registerLabel<f10>("f10"), registerLabel<f11>("f11"), registerLabel<f12>("f12");
    registerLabel<f13>("f13");
    return true;
}();
}  // namespace
