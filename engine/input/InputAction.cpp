/*
 * Turns the state of bound controls into started, performed and canceled events. Bindings are
 * registered first as single controls or composites; enable() then attaches the action to the
 * current input system, and each update() samples the bindings, picks one winner and compares it
 * with the current phase. The phase runs Waiting, Started, Performed, Canceled and back to
 * Waiting, with Disabled outside that loop. Handlers run in the middle of these steps and may
 * disable or destroy the action, so code that goes on after an event checks a shared alive flag
 * and the phase again.
 */
#include "engine/input/InputAction.h"

#include "engine/input/InputActionAsset.h"
#include "engine/input/InputActionMap.h"
#include "engine/input/InputDevices.h"
#include "engine/input/InputSystem.h"

namespace vk {

InputAction::InputAction(InputActionMap& map, std::string name, std::string id, InputActionType type,
                         InputControlType expected, bool initialStateCheck)
    : map_(map), name_(std::move(name)), id_(std::move(id)), type_(type), expected_(expected),
      initialStateCheck_(initialStateCheck) {}

// Clears the flag first: start(), cancel() and disable() hold their own copy of the pointer and
// read it once a handler returns, when the members may be gone.
InputAction::~InputAction() {
    *alive_ = false;
    if (system_) system_->detach(*this);
}

std::vector<const InputBinding*> InputAction::bindings() const {
    std::vector<const InputBinding*> out;
    out.reserve(bindingIndices_.size());
    for (int i : bindingIndices_) out.push_back(&map_.bindings()[static_cast<std::size_t>(i)]);
    return out;
}

void InputAction::bindControl(int binding, std::optional<ControlRef> control) {
    Bound b;
    b.binding = binding;
    b.single = {binding, control};
    bound_.push_back(b);
    bindingIndices_.push_back(binding);
    updateDeviceMask();
}

void InputAction::bindComposite(int binding) {
    Bound b;
    b.binding = binding;
    b.composite = true;
    bound_.push_back(b);
    bindingIndices_.push_back(binding);
}

void InputAction::bindCompositePart(int binding, CompositePart part, std::optional<ControlRef> control) {
    // A part with no composite before it is dropped and doesn't show up in bindings().
    if (bound_.empty() || !bound_.back().composite) return;
    bound_.back().parts[static_cast<std::size_t>(part)] = {binding, control};
    bindingIndices_.push_back(binding);
    updateDeviceMask();
}

bool InputAction::rebind(int binding, std::optional<ControlRef> control) {
    for (Bound& b : bound_) {
        BoundControl* target = nullptr;
        // A composite's own index is not matched: with composite 3 and parts 4 to 7, 5 finds a
        // part and 3 returns false.
        if (!b.composite && b.single.binding == binding) target = &b.single;
        for (BoundControl& part : b.parts)
            if (b.composite && part.binding == binding) target = &part;
        if (!target) continue;
        target->control = control;
        updateDeviceMask();
        return true;
    }
    return false;
}

void InputAction::updateDeviceMask() {
    deviceMask_ = 0;
    auto add = [this](const BoundControl& c) {
        if (c.control) deviceMask_ |= 1u << static_cast<int>(c.control->device);
    };
    for (const Bound& b : bound_) {
        add(b.single);
        for (const BoundControl& part : b.parts) add(part);
    }
}

void InputAction::enable() {
    if (enabled()) return;
    phase_ = InputActionPhase::Waiting;
    value_ = {};
    drivingBinding_ = -1;
    system_ = InputSystem::current();
    // Without a system the action still counts as enabled, in Waiting, but is attached to nothing.
    if (!system_) return;
    system_->attach(*this);
    pendingInitialCheck_ = initialStateCheck_;
    // With the initial check off, a button held while enabling reports nothing until update() has
    // seen it released.
    ignoreUntilReleased_ = !initialStateCheck_ && sample(system_->devices()).actuated;
}

void InputAction::disable() {
    if (!enabled()) return;
    if (inProgress()) {
        auto alive = alive_;
        cancel();
        // A cancelled handler may have destroyed or disabled the action itself.
        if (!*alive || !enabled()) return;
    }
    phase_ = InputActionPhase::Disabled;
    value_ = {};
    pendingInitialCheck_ = false;
    ignoreUntilReleased_ = false;
    if (system_) system_->detach(*this);
    system_ = nullptr;
}

bool InputAction::passesMask(int binding) const {
    const auto& mask = map_.asset().bindingMask();
    return !mask || map_.bindings()[static_cast<std::size_t>(binding)].matches(*mask);
}

InputAction::Sample InputAction::sampleControl(BoundControl bound, const InputDevices& devices) const {
    if (!bound.control || !passesMask(bound.binding)) return {};
    const auto& only = map_.asset().devices();
    ControlState state = devices.read(*bound.control, only ? &*only : nullptr);
    Sample s;
    s.value = isVector() ? state.value : Vec2{state.magnitude(), 0};
    s.actuated = type_ == InputActionType::Button ? state.pressed : state.magnitude() > 0;
    s.binding = bound.binding;
    return s;
}

InputAction::Sample InputAction::sampleComposite(const Bound& bound, const InputDevices& devices) const {
    // Each part is on or off at the press point, and the sum is normalised, so a diagonal has
    // length 1 whichever devices the parts sit on.
    std::array<float, 4> on{};
    int driver = -1;
    for (std::size_t i = 0; i < bound.parts.size(); ++i) {
        const BoundControl& part = bound.parts[i];
        if (!part.control || !passesMask(part.binding)) continue;
        const auto& only = map_.asset().devices();
        if (!devices.read(*part.control, only ? &*only : nullptr).pressed) continue;
        on[i] = 1;
        if (driver < 0) driver = part.binding;
    }
    auto at = [&](CompositePart p) { return on[static_cast<std::size_t>(p)]; };
    // Opposites subtract, so Left with Right leaves x at 0, the same as neither.
    Vec2 v = Vec2{at(CompositePart::Right) - at(CompositePart::Left), at(CompositePart::Up) - at(CompositePart::Down)}
                 .normalized();
    Sample s;
    s.value = isVector() ? v : Vec2{v.length(), 0};
    s.actuated = v.length() > 0;
    s.binding = driver;
    return s;
}

InputAction::Sample InputAction::sample(const InputDevices& devices) const {
    // The binding pushed furthest drives the action; the first one wins a tie.
    Sample best;
    // Starts below any length, so the first actuated sample is taken even at length 0. If none is
    // actuated, the default sample with binding -1 is returned.
    float bestMagnitude = -1;
    for (const Bound& b : bound_) {
        Sample s = b.composite ? sampleComposite(b, devices) : sampleControl(b.single, devices);
        float magnitude = s.value.length();
        if (s.actuated && magnitude > bestMagnitude) {
            best = s;
            bestMagnitude = magnitude;
        }
    }
    return best;
}

void InputAction::update(const InputDevices& devices) {
    if (!enabled()) return;
    Sample s = sample(devices);
    if (ignoreUntilReleased_) {
        // The step that sees the release ends here too, so a new press can start the action from
        // the next step on.
        ignoreUntilReleased_ = s.actuated;
        return;
    }
    if (!s.actuated) {
        if (inProgress()) cancel();
        return;
    }
    if (phase_ == InputActionPhase::Waiting) {
        start(s);
    } else if (type_ == InputActionType::Value && !(s.value == value_)) {
        perform(s);
    } else {
        // A held button reports nothing more; its value still follows an analog trigger.
        value_ = s.value;
    }
}

void InputAction::start(const Sample& s) {
    value_ = s.value;
    drivingBinding_ = s.binding;
    phase_ = InputActionPhase::Started;
    auto alive = alive_;
    fire(started, InputActionPhase::Started);
    // The flag is tested before the phase, which is a member and gone if a handler destroyed the
    // action. A handler that disabled it, or disabled and enabled it again, has changed the phase,
    // so performed is not fired.
    if (!*alive || phase_ != InputActionPhase::Started) return;
    phase_ = InputActionPhase::Performed;
    fire(performed, InputActionPhase::Performed);
}

void InputAction::perform(const Sample& s) {
    value_ = s.value;
    drivingBinding_ = s.binding;
    phase_ = InputActionPhase::Performed;
    fire(performed, InputActionPhase::Performed);
}

void InputAction::cancel() {
    // Zeroed before the handlers run, so they read zero. With the phase at Canceled, a disable()
    // from a handler doesn't cancel a second time.
    value_ = {};
    phase_ = InputActionPhase::Canceled;
    auto alive = alive_;
    fire(canceled, InputActionPhase::Canceled);
    // Goes back to Waiting only if no handler moved the phase, so a disable() made in one holds.
    if (*alive && phase_ == InputActionPhase::Canceled) phase_ = InputActionPhase::Waiting;
}

void InputAction::fire(const Signal<const CallbackContext&>& signal, InputActionPhase phase) {
    std::string control;
    // cancel() leaves the driving binding set, so a cancellation still names the control that was
    // in use; -1 gives an empty path.
    if (drivingBinding_ >= 0) control = map_.bindings()[static_cast<std::size_t>(drivingBinding_)].path;
    CallbackContext context(*this, phase, value_, isVector(), std::move(control));
    signal.emit(context);
}

}  // namespace vk
