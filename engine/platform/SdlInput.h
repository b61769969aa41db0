#pragma once
// SDL's keyboard, game controller and finger events turned into InputSystem events, so real
// and scripted input take one path. SDL stays out of this header: includers need no SDL.
#include <memory>
#include <string_view>

#include "engine/core/Math.h"

union SDL_Event;

namespace vk {

class InputSystem;

class SdlInput {
public:
    /// Starts SDL's game controller support; pads already plugged in arrive as added events.
    explicit SdlInput(InputSystem& input);
    /// Closes the open pads and stops SDL's controller support.
    ~SdlInput();
    SdlInput(const SdlInput&) = delete;
    SdlInput& operator=(const SdlInput&) = delete;

    /// False when SDL's controller support could not start (the keyboard still works).
    bool gamepadsAvailable() const { return gamepadsAvailable_; }
    /// Translates one event; true when it was an input event.
    bool handle(const SDL_Event& event);
    /// Pumps SDL and translates every pending keyboard, controller and finger event, leaving
    /// other events queued for the platform.
    void pollInputEvents();
    /// How many pads are open.
    int openGamepadCount() const;

private:
    struct Pads;
    void padAdded(int deviceIndex);
    void padRemoved(int instanceId);
    void padAxis(int instanceId, int axis, int raw);

    InputSystem& input_;
    std::unique_ptr<Pads> pads_;
    bool gamepadsAvailable_ = false;
};

/// A gamepad made up inside SDL, for tests and tools: it plugs in when made, unplugs when
/// destroyed, and its controls are set by the same paths the input layer uses.
class SdlVirtualGamepad {
public:
    SdlVirtualGamepad();
    ~SdlVirtualGamepad();
    SdlVirtualGamepad(const SdlVirtualGamepad&) = delete;
    SdlVirtualGamepad& operator=(const SdlVirtualGamepad&) = delete;

    /// False when SDL could not make the pad (its error is on standard error).
    bool plugged() const;
    /// Unplugs the pad now.
    void unplug();
    /// Presses or releases a button ("<Gamepad>/buttonSouth", "<Gamepad>/dpad/left").
    bool setButton(std::string_view path, bool down);
    /// Pulls a trigger, 0..1 ("<Gamepad>/rightTrigger").
    bool setTrigger(std::string_view path, float amount);
    /// Moves a stick, -1..1 with y up ("<Gamepad>/leftStick").
    bool setStick(std::string_view path, Vec2 position);

private:
    struct Device;
    std::unique_ptr<Device> device_;
};

}  // namespace vk
