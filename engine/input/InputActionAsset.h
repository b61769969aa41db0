#pragma once
// An input action asset: the action maps and control schemes of one JSON description, with a
// binding mask and a device list that narrow which bindings take part.
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/InputActionMap.h"
#include "engine/input/InputControlScheme.h"
#include "engine/input/InputDevices.h"

namespace vk {

class InputActionAsset {
public:
    /// An asset, or the reason the description was refused ("file: map 'X', binding 3: …").
    struct LoadResult {
        std::unique_ptr<InputActionAsset> asset;
        std::string error;
        explicit operator bool() const { return asset != nullptr; }
    };
    /// A binding found by findBinding: its action and its index among that action's bindings.
    struct BindingMatch {
        InputAction* action = nullptr;
        int index = -1;
    };

    /// Reads a description; `source` names it in error messages.
    static LoadResult fromJson(std::string_view text, std::string_view source);

    /// An empty asset, to be filled by addMap and addControlScheme.
    explicit InputActionAsset(std::string name) : name_(std::move(name)) {}
    InputActionAsset(const InputActionAsset&) = delete;
    InputActionAsset& operator=(const InputActionAsset&) = delete;

    /// What the description holds, in its order.
    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<InputActionMap>>& maps() const { return maps_; }
    const std::vector<InputControlScheme>& controlSchemes() const { return schemes_; }
    /// Every action, map by map.
    std::vector<InputAction*> actions() const;
    /// Every binding, map by map.
    std::vector<const InputBinding*> bindings() const;
    /// True when the action belongs to one of this asset's maps.
    bool contains(const InputAction& action) const;

    /// When set, only bindings matching this mask (usually by group) drive the actions.
    const std::optional<InputBinding>& bindingMask() const { return bindingMask_; }
    void setBindingMask(std::optional<InputBinding> mask) { bindingMask_ = std::move(mask); }
    /// When set, only these devices drive the actions.
    const std::optional<std::vector<InputDeviceRef>>& devices() const { return devices_; }
    void setDevices(std::optional<std::vector<InputDeviceRef>> devices) { devices_ = std::move(devices); }

    /// Enables every map.
    void enable();
    /// Disables every map.
    void disable();
    /// True while any action is enabled.
    bool enabled() const;

    /// The map with this name (ignoring case) or id, or nullptr.
    InputActionMap* findMap(std::string_view nameOrId) const;
    /// The action named "Action", "Map/Action", or by id; nullptr when there is none.
    InputAction* findAction(std::string_view nameOrId) const;
    /// The first binding matching `mask`; no action and -1 when none does.
    BindingMatch findBinding(const InputBinding& mask) const;
    /// The index of the control scheme with this name (ignoring case), or -1.
    int findControlScheme(std::string_view name) const;

    /// Points the binding with this id at another control path (empty: no control), in place,
    /// so subscribers keep their handlers. Returns what was wrong (an unknown id, a composite,
    /// an unknown control), or empty text when done.
    std::string overrideBinding(std::string_view bindingId, std::string_view path);

    // Building.
    /// Appends a map.
    InputActionMap& addMap(std::string name, std::string id);
    /// Appends a control scheme.
    void addControlScheme(InputControlScheme scheme) { schemes_.push_back(std::move(scheme)); }

private:
    std::string name_;
    std::vector<std::unique_ptr<InputActionMap>> maps_;
    std::vector<InputControlScheme> schemes_;
    std::optional<InputBinding> bindingMask_;
    std::optional<std::vector<InputDeviceRef>> devices_;
};

}  // namespace vk
