#pragma once
// An input action: a named thing the player does (Move, Attack), fed by bindings to controls,
// with started, performed and cancelled events.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/input/CallbackContext.h"
#include "engine/input/InputBinding.h"
#include "engine/input/InputControl.h"
#include "engine/input/Signal.h"

namespace vk {

class InputActionMap;
class InputDevices;
class InputSystem;

/// A value action reports every change of its value; a button action reports press and release.
enum class InputActionType : std::uint8_t { Value, Button };
/// The kind of value an action gives: a 2D vector, or a single amount (button, axis).
enum class InputControlType : std::uint8_t { Any, Button, Axis, Vector2 };
/// The four parts of a 2D vector composite.
enum class CompositePart : std::uint8_t { Up, Down, Left, Right };

class InputAction {
public:
    InputAction(InputActionMap& map, std::string name, std::string id, InputActionType type,
                InputControlType expected, bool initialStateCheck);
    /// Leaves the input system; an action in progress just stops, without cancelling.
    ~InputAction();
    InputAction(const InputAction&) = delete;
    InputAction& operator=(const InputAction&) = delete;

    /// What the description says of the action.
    const std::string& name() const { return name_; }
    const std::string& id() const { return id_; }
    InputActionType type() const { return type_; }
    InputControlType expectedControlType() const { return expected_; }
    /// When on, a control already held at enabling is reported in the next input step.
    bool initialStateCheck() const { return initialStateCheck_; }
    /// The map that owns the action.
    InputActionMap& actionMap() const { return map_; }
    /// This action's bindings in the map's order, composites followed by their parts.
    std::vector<const InputBinding*> bindings() const;

    /// Where the action is now; Disabled until enabled.
    InputActionPhase phase() const { return phase_; }
    bool enabled() const { return phase_ != InputActionPhase::Disabled; }
    /// True between started and cancelled.
    bool inProgress() const { return phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed; }

    /// Starts listening to the current input system. Presses already held are ignored unless
    /// the initial state check is on.
    void enable();
    /// Stops listening; an action in progress is cancelled first, its handlers called in here.
    void disable();

    /// The value now: the last one reported while in progress, zero otherwise.
    template <class T>
        requires std::same_as<T, Vec2> || std::same_as<T, float>
    T readValue() const {
        return convertActionValue<T>(value_, isVector());
    }

    Signal<const CallbackContext&> started;    ///< a press, or the first non-zero value
    Signal<const CallbackContext&> performed;  ///< right after started; for values, every change
    Signal<const CallbackContext&> canceled;   ///< release, return to zero, or disabling

    // Building; the bindings are given as indices into the map's binding list.
    /// Binds one control; none for a placeholder binding, which drives nothing until rebound.
    void bindControl(int binding, std::optional<ControlRef> control);
    /// Starts a 2D vector composite; the parts that follow belong to it.
    void bindComposite(int binding);
    /// Adds a part to the composite bound last.
    void bindCompositePart(int binding, CompositePart part, std::optional<ControlRef> control);
    /// Points one of its bindings (not a composite itself) at another control, or at none.
    /// False when the binding is not one of this action's.
    bool rebind(int binding, std::optional<ControlRef> control);

private:
    friend class InputSystem;

    struct BoundControl {
        int binding = -1;  ///< -1: no binding
        std::optional<ControlRef> control;  ///< none: a placeholder
    };
    struct Bound {
        int binding = -1;
        bool composite = false;
        BoundControl single;
        std::array<BoundControl, 4> parts;  ///< by CompositePart
    };
    struct Sample {
        Vec2 value;
        bool actuated = false;
        int binding = -1;  ///< the binding of the control that drives the value
    };

    bool isVector() const { return expected_ == InputControlType::Vector2; }
    bool usesDevice(DeviceKind device) const { return (deviceMask_ >> static_cast<int>(device)) & 1u; }
    bool passesMask(int binding) const;
    void updateDeviceMask();
    Sample sample(const InputDevices& devices) const;
    Sample sampleControl(BoundControl bound, const InputDevices& devices) const;
    Sample sampleComposite(const Bound& bound, const InputDevices& devices) const;

    /// Reads the bindings and fires whatever the change calls for.
    void update(const InputDevices& devices);
    void start(const Sample& s);
    void perform(const Sample& s);
    void cancel();
    void fire(const Signal<const CallbackContext&>& signal, InputActionPhase phase);
    void detachFromSystem() { system_ = nullptr; }

    InputActionMap& map_;
    std::string name_, id_;
    InputActionType type_;
    InputControlType expected_;
    bool initialStateCheck_;

    std::vector<Bound> bound_;
    std::vector<int> bindingIndices_;
    unsigned deviceMask_ = 0;

    InputActionPhase phase_ = InputActionPhase::Disabled;
    Vec2 value_;
    int drivingBinding_ = -1;
    bool ignoreUntilReleased_ = false;
    bool pendingInitialCheck_ = false;
    InputSystem* system_ = nullptr;
    /// Cleared by the destructor, so firing can tell whether a handler destroyed the action.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace vk
