#pragma once
// What an action's started, performed and cancelled handlers receive.
#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/Math.h"
#include "engine/input/InputControl.h"

namespace vk {

class InputAction;

/// Where an action is: disabled, waiting for input, or in an interaction that was started and
/// performed; cancelled while its cancelled handlers run.
enum class InputActionPhase : std::uint8_t { Disabled, Waiting, Started, Performed, Canceled };

/// Reads an action value as T: a vector as is, or as a float (a vector's length, a button's
/// or axis's amount). Shared by the context and the action so both read alike.
template <class T>
    requires std::same_as<T, Vec2> || std::same_as<T, float>
T convertActionValue(Vec2 value, bool isVector) {
    if constexpr (std::same_as<T, Vec2>) {
        return value;
    } else {
        return isVector ? value.length() : value.x;
    }
}

class CallbackContext {
public:
    /// Made by the action when it fires.
    CallbackContext(InputAction& action, InputActionPhase phase, Vec2 value, bool isVector, std::string control)
        : action_(action), phase_(phase), value_(value), isVector_(isVector), control_(std::move(control)) {}

    /// The action that fired; handlers may enable or disable it.
    InputAction& action() const { return action_; }
    /// The phase being reported.
    InputActionPhase phase() const { return phase_; }
    /// Which phase this is, for handlers subscribed to several events.
    bool started() const { return phase_ == InputActionPhase::Started; }
    bool performed() const { return phase_ == InputActionPhase::Performed; }
    bool canceled() const { return phase_ == InputActionPhase::Canceled; }

    /// The value at this point: Vec2, or float. Zero in a cancellation.
    template <class T>
        requires std::same_as<T, Vec2> || std::same_as<T, float>
    T readValue() const {
        return convertActionValue<T>(value_, isVector_);
    }
    /// True when the value is past the press point (a button that is down).
    bool readValueAsButton() const { return convertActionValue<float>(value_, isVector_) >= kPressPoint; }
    /// The path of the control that drove the action, e.g. "<Keyboard>/rightArrow".
    std::string_view controlPath() const { return control_; }

private:
    InputAction& action_;
    InputActionPhase phase_;
    Vec2 value_;
    bool isVector_;
    std::string control_;
};

}  // namespace vk
