#pragma once
// The buttons of the Options page: an option's switch, and one slot of the player's controls.
// Each shows its current value in its `value` text and acts through the open OptionsMenu.
#include <cstddef>
#include <optional>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace vk {
class Text;
}

/// Toggles the option named `option` ("captions", "reduce-flashing", "large-text", "run-timer").
class OptionToggle : public vk::Behaviour {
public:
    std::string option;
    vk::Ref<vk::Text> value;
    int fontSize = 32;

    void Toggle();
    void LateUpdate() override;
};

/// Binds the slot named `slot` ("interact.key1") by press-to-bind.
class BindingSlotButton : public vk::Behaviour {
public:
    std::string slot;
    vk::Ref<vk::Text> value;
    int fontSize = 28;

    void Bind();
    void LateUpdate() override;

private:
    std::string resolvedName_;             ///< the `slot` that resolved_ was found for
    std::optional<std::size_t> resolved_;  ///< its index among ControlBindings::slots()
};
