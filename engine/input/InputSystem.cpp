/*
 * Queues device events and applies them once per step, turning each into a device state change and
 * then into updates of the attached actions. Writers such as press, touch and connectGamepad only
 * append to the queue. readInput opens a new step, settles the touches and pending initial checks,
 * then works through the queue in order. Actions are updated after each event that changed a
 * control, so a press and a release queued together each get their own update. Polling queries
 * read the devices directly and compare their step stamps with step_.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <utility>

#include "engine/input/ControlPath.h"
#include "engine/input/InputAction.h"

namespace vk {
namespace {

/// Every input system alive, oldest first; actions join the newest.
std::vector<InputSystem*>& liveSystems() {
    // Built on first use, so a system constructed during static initialization finds the list
    // ready.
    static std::vector<InputSystem*> systems;
    return systems;
}

bool isWritable(ControlRef c) {
    if (c.device == DeviceKind::Keyboard) return Keyboard::isWritable(c.index);
    if (c.device == DeviceKind::Gamepad) return Gamepad::isWritable(c.index);
    return false;
}

bool isStick(ControlRef c) { return c.device == DeviceKind::Gamepad && Gamepad::isStick(c.index); }

}  // namespace

InputSystem::InputSystem() { liveSystems().push_back(this); }

InputSystem::~InputSystem() {
    // The loop walks attached_ itself, so detachFromSystem must not remove the action from that
    // list.
    for (InputAction* a : attached_) a->detachFromSystem();
    std::erase(liveSystems(), this);
}

// Destroying the newest system makes the one before it current again; destroying an older one
// leaves the current one in place.
InputSystem* InputSystem::current() { return liveSystems().empty() ? nullptr : liveSystems().back(); }

void InputSystem::readInput() {
    // Counted before anything is applied, so the first step is 1 and the stamps written below
    // carry the number the queries compare with.
    ++step_;
    devices_.touchscreen().beginStep();
    // Comes before the queue, so a newly attached action first sees the state left by earlier
    // steps and then the new events one by one.
    runInitialStateChecks();
    // Events queued by handlers while these are applied wait for the next step.
    auto events = std::exchange(queue_, {});
    for (const Event& e : events) apply(e);
}

bool InputSystem::press(std::string_view path, int gamepadId) { return queueWrite(path, {1, 0}, gamepadId, false); }

bool InputSystem::release(std::string_view path, int gamepadId) { return queueWrite(path, {0, 0}, gamepadId, false); }

bool InputSystem::setAxis(std::string_view path, float value, int gamepadId) {
    return queueWrite(path, {value, 0}, gamepadId, false);
}

bool InputSystem::setStick(std::string_view path, Vec2 value, int gamepadId) {
    return queueWrite(path, value, gamepadId, true);
}

bool InputSystem::queueWrite(std::string_view path, Vec2 value, int gamepadId, bool wantStick) {
    auto control = resolveControlPath(path);
    // The control's shape must fit the call: a stick path fails in setAxis, a button path in
    // setStick, and combined keys such as "shift" are not writable. True means only that the event
    // was queued; whether the pad exists is settled when it is applied.
    if (!control || !isWritable(*control) || isStick(*control) != wantStick) return false;
    setControl(*control, value, gamepadId);
    return true;
}

void InputSystem::setControl(ControlRef control, Vec2 value, int gamepadId) {
    Event e;
    e.control = control;
    e.value = value;
    e.gamepadId = gamepadId;
    queue_.push_back(e);
}

void InputSystem::connectGamepad(int id) {
    Event e;
    e.type = EventType::Connect;
    e.gamepadId = id;
    queue_.push_back(e);
}

void InputSystem::disconnectGamepad(int id) {
    Event e;
    e.type = EventType::Disconnect;
    e.gamepadId = id;
    queue_.push_back(e);
}

void InputSystem::touch(std::int64_t id, TouchPhase phase, float x, float y) {
    Event e;
    e.type = EventType::Touch;
    e.touch = {id, phase, {x, y}};
    queue_.push_back(e);
}

void InputSystem::releaseAllKeys() {
    Event e;
    e.type = EventType::ReleaseKeys;
    queue_.push_back(e);
}

void InputSystem::apply(const Event& e) {
    switch (e.type) {
        case EventType::Control:
            // A write that changes nothing ends here, so a repeated key-down neither updates
            // actions nor affects deviceInUse_.
            if (!applyControl(e)) break;
            // A release has length 0 and does not count as use. The length lets a stick count in
            // any direction, and setting this before the update lets handlers read the new device.
            if (e.value.length() >= kPressPoint) deviceInUse_ = e.control.device;
            updateActions(e.control.device);
            break;
        case EventType::Connect:
            if (devices_.connectGamepad(e.gamepadId)) deviceChanged.emit({DeviceKind::Gamepad, e.gamepadId, true});
            break;
        case EventType::Disconnect:
            applyDisconnect(e.gamepadId);
            break;
        case EventType::Touch:
            // Touches update no actions; users read them from touchscreen().
            devices_.touchscreen().apply(e.touch);
            if (e.touch.phase == TouchPhase::Began) deviceInUse_ = DeviceKind::Touchscreen;
            break;
        case EventType::ReleaseKeys:
            if (devices_.keyboard().releaseAll(step_)) updateActions(DeviceKind::Keyboard);
            break;
    }
}

bool InputSystem::applyControl(const Event& e) {
    if (e.control.device == DeviceKind::Keyboard) return devices_.keyboard().setControl(e.control.index, e.value, step_);
    // kFirstGamepad is resolved here, not when the event was queued, so a connect earlier in the
    // same queue already counts. The list is const, hence the second lookup by id for a pad that
    // can be changed.
    const auto& pads = devices_.gamepads();
    // An event for a pad that is not plugged in has nowhere to go.
    Gamepad* pad = e.gamepadId == kFirstGamepad ? (pads.empty() ? nullptr : devices_.gamepad(pads.front().id()))
                                                : devices_.gamepad(e.gamepadId);
    return pad && pad->setControl(e.control.index, e.value, step_);
}

void InputSystem::applyDisconnect(int id) {
    Gamepad* pad = devices_.gamepad(id);
    if (!pad) return;
    // Actions must see the released controls while the pad is still listed. Removal invalidates
    // `pad`, and deviceChanged listeners then find the pad gone.
    if (pad->releaseAll(step_)) updateActions(DeviceKind::Gamepad);
    devices_.disconnectGamepad(id);
    deviceChanged.emit({DeviceKind::Gamepad, id, false});
}

void InputSystem::runInitialStateChecks() {
    auto snapshot = attached_;
    for (InputAction* a : snapshot) {
        // isAttached only compares the pointer, so it must stay first: an action that left during
        // an earlier update may no longer exist.
        if (!isAttached(a) || !a->pendingInitialCheck_) continue;
        // Cleared before the update, so a check requested again by a handler survives to the next
        // step, and the action is not touched after a call that may destroy it.
        a->pendingInitialCheck_ = false;
        a->update(devices_);
    }
}

void InputSystem::updateActions(DeviceKind device) {
    // Handlers may enable, disable or destroy actions: work from a copy and skip any that left.
    auto snapshot = attached_;
    for (InputAction* a : snapshot)
        if (isAttached(a) && a->usesDevice(device)) a->update(devices_);
}

void InputSystem::attach(InputAction& action) {
    // Keeps the list free of duplicates, so an action is updated once per change however often it
    // is attached.
    if (!isAttached(&action)) attached_.push_back(&action);
}

void InputSystem::detach(InputAction& action) { std::erase(attached_, &action); }

bool InputSystem::isAttached(const InputAction* action) const {
    return std::find(attached_.begin(), attached_.end(), action) != attached_.end();
}

ControlState InputSystem::stateOf(std::string_view path) const {
    auto control = resolveControlPath(path);
    // A path that resolves to nothing reads like a control at rest, so the queries below cannot
    // tell the two apart.
    return control ? devices_.read(*control) : ControlState{};
}

bool InputSystem::isPressed(std::string_view path) const { return stateOf(path).pressed; }

bool InputSystem::wasPressedThisFrame(std::string_view path) const {
    // Before the first readInput, step_ is 0 and would match a stamp of 0 on a control never
    // pressed.
    return step_ > 0 && stateOf(path).pressedStep == step_;
}

bool InputSystem::wasReleasedThisFrame(std::string_view path) const {
    return step_ > 0 && stateOf(path).releasedStep == step_;
}

Vec2 InputSystem::readValue(std::string_view path) const { return stateOf(path).value; }

Vec2 InputSystem::navigationDirection() const {
    auto held = [&](Key key, GamepadButton dpad, StickDirection stick) {
        return devices_.read(Keyboard::control(key)).pressed || devices_.read(Gamepad::control(dpad)).pressed ||
               devices_.read(Gamepad::control(GamepadStick::Left, stick)).pressed;
    };
    // Opposite directions cancel: left and right together give 1 - 1 = 0. Right and up give {1,
    // 1}, which is not normalized.
    auto axis = [](bool positive, bool negative) { return (positive ? 1.0f : 0.0f) - (negative ? 1.0f : 0.0f); };
    return {axis(held(Key::RightArrow, GamepadButton::DpadRight, StickDirection::Right),
                 held(Key::LeftArrow, GamepadButton::DpadLeft, StickDirection::Left)),
            axis(held(Key::UpArrow, GamepadButton::DpadUp, StickDirection::Up),
                 held(Key::DownArrow, GamepadButton::DpadDown, StickDirection::Down))};
}

}  // namespace vk
