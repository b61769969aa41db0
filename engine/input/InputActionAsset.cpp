/*
 * Answers lookups over an asset's maps and redirects single bindings in place. Searches walk the
 * maps in order and stop at the first match, so earlier maps win. The maps own the actions and
 * bindings, and results are plain pointers into them, so they must not outlive the asset. A
 * binding is tied to its action by its position in the map's list, so an override has to update
 * both the action and the stored path.
 */
#include "engine/input/InputActionAsset.h"

#include <algorithm>

#include "engine/input/ControlPath.h"
#include "engine/input/InputActionReader.h"
#include "engine/input/TextMatch.h"

namespace vk {

InputActionAsset::LoadResult InputActionAsset::fromJson(std::string_view text, std::string_view source) {
    return readInputActionAsset(text, source);
}

std::vector<InputAction*> InputActionAsset::actions() const {
    std::vector<InputAction*> out;
    for (auto& map : maps_)
        for (auto& a : map->actions()) out.push_back(a.get());
    return out;
}

// The pointers aim into each map's vector, so adding a binding to a map can leave them dangling.
std::vector<const InputBinding*> InputActionAsset::bindings() const {
    std::vector<const InputBinding*> out;
    for (auto& map : maps_)
        for (auto& b : map->bindings()) out.push_back(&b);
    return out;
}

// Compares addresses, so the same-named action of another asset built from the same description is
// not contained.
bool InputActionAsset::contains(const InputAction& action) const {
    auto all = actions();
    return std::find(all.begin(), all.end(), &action) != all.end();
}

void InputActionAsset::enable() {
    for (auto& map : maps_) map->enable();
}

void InputActionAsset::disable() {
    for (auto& map : maps_) map->disable();
}

bool InputActionAsset::enabled() const {
    return std::any_of(maps_.begin(), maps_.end(), [](auto& m) { return m->enabled(); });
}

InputActionMap* InputActionAsset::findMap(std::string_view nameOrId) const {
    for (auto& map : maps_)
        if (equalsIgnoreCase(map->name(), nameOrId) || sameInputId(map->id(), nameOrId)) return map.get();
    return nullptr;
}

InputAction* InputActionAsset::findAction(std::string_view nameOrId) const {
    // "Player/Jump" splits at the first slash into map "Player" and action "Jump"; other maps are
    // not tried after that.
    if (auto slash = nameOrId.find('/'); slash != std::string_view::npos) {
        InputActionMap* map = findMap(nameOrId.substr(0, slash));
        return map ? map->findAction(nameOrId.substr(slash + 1)) : nullptr;
    }
    for (auto& map : maps_)
        if (InputAction* a = map->findAction(nameOrId)) return a;
    return nullptr;
}

InputActionAsset::BindingMatch InputActionAsset::findBinding(const InputBinding& mask) const {
    // In the order of the description, map by map; then located among its action's bindings.
    for (auto& map : maps_) {
        for (const InputBinding& binding : map->bindings()) {
            if (!binding.matches(mask)) continue;
            for (auto& action : map->actions()) {
                auto own = action->bindings();
                // Compares addresses, so bindings with equal text stay distinct. A matching
                // binding that no action holds is passed over and the search goes on.
                auto it = std::find(own.begin(), own.end(), &binding);
                if (it != own.end()) return {action.get(), static_cast<int>(it - own.begin())};
            }
        }
    }
    return {};
}

std::string InputActionAsset::overrideBinding(std::string_view bindingId, std::string_view path) {
    std::optional<ControlRef> control;
    // Resolved before the search, so an unknown control changes nothing. An empty path leaves
    // `control` without a value, and the action is rebound to that.
    if (!path.empty()) {
        control = resolveControlPath(path);
        if (!control) return "unknown control \"" + std::string(path) + "\"";
    }
    for (auto& map : maps_) {
        const auto& list = map->bindings();
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (!sameInputId(list[i].id, bindingId)) continue;
            if (list[i].isComposite) return "binding \"" + std::string(bindingId) + "\" is a composite";
            int index = static_cast<int>(i);
            for (auto& action : map->actions())
                if (action->rebind(index, control)) break;
            map->setBindingPath(index, std::string(path));
            return {};
        }
    }
    return "no binding \"" + std::string(bindingId) + "\"";
}

int InputActionAsset::findControlScheme(std::string_view name) const {
    for (std::size_t i = 0; i < schemes_.size(); ++i)
        if (equalsIgnoreCase(schemes_[i].name, name)) return static_cast<int>(i);
    return -1;
}

InputActionMap& InputActionAsset::addMap(std::string name, std::string id) {
    // Each map is held by pointer, so the returned reference stays valid while more maps are
    // added.
    maps_.push_back(std::make_unique<InputActionMap>(*this, std::move(name), std::move(id)));
    return *maps_.back();
}

}  // namespace vk
