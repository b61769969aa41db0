#pragma once
// An action map: a named group of actions and their bindings, enabled and disabled together.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputAction.h"
#include "engine/input/InputBinding.h"

namespace vk {

class InputActionAsset;

class InputActionMap {
public:
    /// An empty map of `asset`, to be filled by addAction and addBinding.
    InputActionMap(InputActionAsset& asset, std::string name, std::string id)
        : asset_(asset), name_(std::move(name)), id_(std::move(id)) {}
    InputActionMap(const InputActionMap&) = delete;
    InputActionMap& operator=(const InputActionMap&) = delete;

    /// Its name, id and owner.
    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }
    InputActionAsset& asset() const { return asset_; }
    /// The actions in the order of the description.
    const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }
    /// Every binding of the map in order, composites followed by their parts.
    const std::vector<InputBinding>& bindings() const { return bindings_; }

    /// The action with this name (ignoring case) or id, or nullptr.
    InputAction* findAction(std::string_view nameOrId) const;

    /// Enables every action of the map.
    void enable();
    /// Disables every action of the map, cancelling those in progress.
    void disable();
    /// True while any of its actions is enabled.
    bool enabled() const;

    // Building.
    /// Appends an action.
    InputAction& addAction(std::string name, std::string id, InputActionType type, InputControlType expected,
                           bool initialStateCheck);
    /// Appends a binding and returns its index; the caller binds it to its action.
    int addBinding(InputBinding binding);
    /// Changes the path the binding at `index` shows; InputActionAsset::overrideBinding keeps
    /// its action in step.
    void setBindingPath(int index, std::string path) { bindings_.at(static_cast<std::size_t>(index)).path = std::move(path); }

private:
    InputActionAsset& asset_;
    std::string name_, id_;
    std::vector<std::unique_ptr<InputAction>> actions_;
    std::vector<InputBinding> bindings_;
};

/// True when `id` names the identifier `wanted`, with or without the braces GUIDs are often
/// written in.
bool sameInputId(std::string_view id, std::string_view wanted);

}  // namespace vk
