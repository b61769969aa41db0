#pragma once
// The input subsystem: a queue of device events from every source (the SDL platform, scripted
// sessions, tests), applied in the input step of the frame, where device state changes and
// enabled actions fire their handlers.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/Subsystem.h"
#include "engine/input/InputControl.h"
#include "engine/input/InputDevices.h"
#include "engine/input/Signal.h"

namespace vk {

class InputAction;

class InputSystem final : public Subsystem {
public:
    /// As a gamepad id: the pad connected first, whichever it is.
    static constexpr int kFirstGamepad = -1;

    /// Becomes the current input system until it is destroyed or a newer one is made.
    InputSystem();
    /// Actions still enabled stay enabled but hear nothing more.
    ~InputSystem() override;
    InputSystem(const InputSystem&) = delete;
    InputSystem& operator=(const InputSystem&) = delete;

    /// The system that actions join when enabled: the newest one still alive, or nullptr.
    static InputSystem* current();

    /// Applies the queued events in order, updating devices and firing action handlers.
    void readInput() override;

    // The event queue; the events take effect in the next input step. The path forms return
    // false for a path that names no control of the right kind (nothing is queued then).
    /// Presses a key or button (a trigger or stick direction fully).
    bool press(std::string_view path, int gamepadId = kFirstGamepad);
    /// Releases a key or button.
    bool release(std::string_view path, int gamepadId = kFirstGamepad);
    /// Sets a trigger (0..1), or a button by the press point.
    bool setAxis(std::string_view path, float value, int gamepadId = kFirstGamepad);
    /// Sets a stick, both axes -1..1, y up.
    bool setStick(std::string_view path, Vec2 value, int gamepadId = kFirstGamepad);
    /// The resolved form the platform uses: a button or axis takes x, a stick the vector.
    void setControl(ControlRef control, Vec2 value, int gamepadId = kFirstGamepad);
    /// Plugs in a pad at rest; a second connect for the same id is ignored.
    void connectGamepad(int id);
    /// Unplugs a pad: its controls return to rest first, so actions it held are cancelled.
    void disconnectGamepad(int id);
    /// A touch change; x and y in 0..1 of the screen, from the top left.
    void touch(std::int64_t id, TouchPhase phase, float x, float y);
    /// Releases every key, for when the window loses focus and key-ups will not arrive.
    void releaseAllKeys();

    // Device state, for menus and polling code.
    /// True while the control is held (on any connected pad for gamepad paths).
    bool isPressed(std::string_view path) const;
    /// True when the control went down in this frame's input step.
    bool wasPressedThisFrame(std::string_view path) const;
    /// True when the control went up in this frame's input step.
    bool wasReleasedThisFrame(std::string_view path) const;
    /// The control's value: a stick's vector, or a button's or trigger's amount in x.
    Vec2 readValue(std::string_view path) const;
    /// Menu navigation: arrows, d-pad and left stick together, each axis -1, 0 or 1, y up.
    Vec2 navigationDirection() const;

    /// The devices and their state.
    const InputDevices& devices() const { return devices_; }
    /// Presence: a keyboard on desktop (a touch-only platform turns it off), pads while plugged in.
    bool keyboardPresent() const { return devices_.keyboardPresent(); }
    void setKeyboardPresent(bool present) { devices_.setKeyboardPresent(present); }
    bool gamepadPresent() const { return !devices_.gamepads().empty(); }
    int gamepadCount() const { return static_cast<int>(devices_.gamepads().size()); }
    /// The touches of this frame.
    const Touchscreen& touchscreen() const { return devices_.touchscreen(); }
    int touchCount() const { return devices_.touchscreen().touchCount(); }
    /// The kind of device the player used last: a key or pad button pressed, a trigger or stick
    /// pushed past its press point, a touch begun, or what noteDeviceUsed reported (a finger or
    /// mouse button on the interface; a mouse counts as the keyboard's). The keyboard until any
    /// is used, or the touchscreen on a device that has one. Prompts and on-screen buttons
    /// follow it.
    DeviceKind deviceInUse() const { return deviceInUse_; }
    /// Input that does not pass through the queue (the mouse) reports its device here.
    void noteDeviceUsed(DeviceKind device) { deviceInUse_ = device; }
    /// Counts input steps; "this frame" in the queries above means the latest one.
    std::uint64_t step() const { return step_; }

    /// Fired in the input step when a gamepad is plugged in or unplugged.
    Signal<const DeviceChange&> deviceChanged;

private:
    friend class InputAction;

    enum class EventType : std::uint8_t { Control, Connect, Disconnect, Touch, ReleaseKeys };
    struct Event {
        EventType type = EventType::Control;
        ControlRef control;
        Vec2 value;
        int gamepadId = kFirstGamepad;
        TouchEvent touch;
    };

    void attach(InputAction& action);
    void detach(InputAction& action);
    bool isAttached(const InputAction* action) const;

    bool queueWrite(std::string_view path, Vec2 value, int gamepadId, bool wantStick);
    void apply(const Event& e);
    bool applyControl(const Event& e);
    void applyDisconnect(int id);
    void runInitialStateChecks();
    /// Lets every enabled action bound to `device` look at the new state.
    void updateActions(DeviceKind device);
    ControlState stateOf(std::string_view path) const;

    InputDevices devices_;
    std::vector<Event> queue_;
    std::vector<InputAction*> attached_;
    std::uint64_t step_ = 0;
    DeviceKind deviceInUse_ = DeviceKind::Keyboard;
};

}  // namespace vk
