/*
 * Finds actions by name or id, switches them on and off as a group, and appends actions and
 * bindings while an asset is being built.
 */
#include "engine/input/InputActionMap.h"

#include <algorithm>

#include "engine/input/TextMatch.h"

namespace vk {
namespace {

std::string_view stripBraces(std::string_view id) {
    if (id.size() >= 2 && id.front() == '{' && id.back() == '}') return id.substr(1, id.size() - 2);
    return id;
}

}  // namespace

bool sameInputId(std::string_view id, std::string_view wanted) {
    // An entry without an id is never matched, not even by an empty search text. Otherwise
    // "{AB-1}" and "ab-1" count as the same id.
    return !id.empty() && equalsIgnoreCase(stripBraces(id), stripBraces(wanted));
}

InputAction* InputActionMap::findAction(std::string_view nameOrId) const {
    for (auto& a : actions_)
        if (equalsIgnoreCase(a->name(), nameOrId) || sameInputId(a->id(), nameOrId)) return a.get();
    return nullptr;
}

void InputActionMap::enable() {
    for (auto& a : actions_) a->enable();
}

void InputActionMap::disable() {
    for (auto& a : actions_) a->disable();
}

bool InputActionMap::enabled() const {
    return std::any_of(actions_.begin(), actions_.end(), [](auto& a) { return a->enabled(); });
}

InputAction& InputActionMap::addAction(std::string name, std::string id, InputActionType type,
                                       InputControlType expected, bool initialStateCheck) {
    actions_.push_back(
        std::make_unique<InputAction>(*this, std::move(name), std::move(id), type, expected, initialStateCheck));
    return *actions_.back();
}

int InputActionMap::addBinding(InputBinding binding) {
    bindings_.push_back(std::move(binding));
    // Bindings are only ever appended, so this index stays right for the map's life, while
    // pointers into the vector may not survive the next call.
    return static_cast<int>(bindings_.size()) - 1;
}

}  // namespace vk
