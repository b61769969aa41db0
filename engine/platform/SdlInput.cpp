/*
 * Translates SDL's keyboard, controller and finger events into InputSystem calls, and can also put
 * a made-up pad into SDL that feeds the same route. Events come in through handle, either one at a
 * time from a caller or in batches from pollInputEvents, and the lookup tables turn SDL's codes
 * into the engine's. Pad events depend on the table of open pads: padAdded must have entered a pad
 * before its buttons and axes count, and padRemoved ends that. SdlVirtualGamepad runs the button
 * table backwards and undoes the axis conversions, so a value set on it comes out of padAxis
 * nearly unchanged.
 */
#include "engine/platform/SdlInput.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>
#include <unordered_map>
#include <utility>

#include "engine/input/ControlPath.h"
#include "engine/input/InputSystem.h"

namespace vk {
namespace {

// Scancodes name a key's physical place, not the letter printed on it, so W A S D stays the same
// block of keys on another keyboard layout. A key missing from this table never reaches the input
// layer.
constexpr std::pair<SDL_Scancode, Key> kKeys[] = {
    {SDL_SCANCODE_A, Key::A}, {SDL_SCANCODE_B, Key::B}, {SDL_SCANCODE_C, Key::C}, {SDL_SCANCODE_D, Key::D},
    {SDL_SCANCODE_E, Key::E}, {SDL_SCANCODE_F, Key::F}, {SDL_SCANCODE_G, Key::G}, {SDL_SCANCODE_H, Key::H},
    {SDL_SCANCODE_I, Key::I}, {SDL_SCANCODE_J, Key::J}, {SDL_SCANCODE_K, Key::K}, {SDL_SCANCODE_L, Key::L},
    {SDL_SCANCODE_M, Key::M}, {SDL_SCANCODE_N, Key::N}, {SDL_SCANCODE_O, Key::O}, {SDL_SCANCODE_P, Key::P},
    {SDL_SCANCODE_Q, Key::Q}, {SDL_SCANCODE_R, Key::R}, {SDL_SCANCODE_S, Key::S}, {SDL_SCANCODE_T, Key::T},
    {SDL_SCANCODE_U, Key::U}, {SDL_SCANCODE_V, Key::V}, {SDL_SCANCODE_W, Key::W}, {SDL_SCANCODE_X, Key::X},
    {SDL_SCANCODE_Y, Key::Y}, {SDL_SCANCODE_Z, Key::Z},
    {SDL_SCANCODE_0, Key::Digit0}, {SDL_SCANCODE_1, Key::Digit1}, {SDL_SCANCODE_2, Key::Digit2},
    {SDL_SCANCODE_3, Key::Digit3}, {SDL_SCANCODE_4, Key::Digit4}, {SDL_SCANCODE_5, Key::Digit5},
    {SDL_SCANCODE_6, Key::Digit6}, {SDL_SCANCODE_7, Key::Digit7}, {SDL_SCANCODE_8, Key::Digit8},
    {SDL_SCANCODE_9, Key::Digit9},
    {SDL_SCANCODE_SPACE, Key::Space}, {SDL_SCANCODE_RETURN, Key::Enter}, {SDL_SCANCODE_ESCAPE, Key::Escape},
    {SDL_SCANCODE_TAB, Key::Tab}, {SDL_SCANCODE_BACKSPACE, Key::Backspace}, {SDL_SCANCODE_DELETE, Key::Delete},
    {SDL_SCANCODE_INSERT, Key::Insert}, {SDL_SCANCODE_HOME, Key::Home}, {SDL_SCANCODE_END, Key::End},
    {SDL_SCANCODE_PAGEUP, Key::PageUp}, {SDL_SCANCODE_PAGEDOWN, Key::PageDown},
    {SDL_SCANCODE_UP, Key::UpArrow}, {SDL_SCANCODE_DOWN, Key::DownArrow}, {SDL_SCANCODE_LEFT, Key::LeftArrow},
    {SDL_SCANCODE_RIGHT, Key::RightArrow},
    {SDL_SCANCODE_LSHIFT, Key::LeftShift}, {SDL_SCANCODE_RSHIFT, Key::RightShift},
    {SDL_SCANCODE_LCTRL, Key::LeftCtrl}, {SDL_SCANCODE_RCTRL, Key::RightCtrl},
    {SDL_SCANCODE_LALT, Key::LeftAlt}, {SDL_SCANCODE_RALT, Key::RightAlt},
    {SDL_SCANCODE_LGUI, Key::LeftMeta}, {SDL_SCANCODE_RGUI, Key::RightMeta},
    {SDL_SCANCODE_CAPSLOCK, Key::CapsLock}, {SDL_SCANCODE_NUMLOCKCLEAR, Key::NumLock},
    {SDL_SCANCODE_SCROLLLOCK, Key::ScrollLock}, {SDL_SCANCODE_PRINTSCREEN, Key::PrintScreen},
    {SDL_SCANCODE_PAUSE, Key::Pause},
    {SDL_SCANCODE_F1, Key::F1}, {SDL_SCANCODE_F2, Key::F2}, {SDL_SCANCODE_F3, Key::F3}, {SDL_SCANCODE_F4, Key::F4},
    {SDL_SCANCODE_F5, Key::F5}, {SDL_SCANCODE_F6, Key::F6}, {SDL_SCANCODE_F7, Key::F7}, {SDL_SCANCODE_F8, Key::F8},
    {SDL_SCANCODE_F9, Key::F9}, {SDL_SCANCODE_F10, Key::F10}, {SDL_SCANCODE_F11, Key::F11},
    {SDL_SCANCODE_F12, Key::F12},
    {SDL_SCANCODE_MINUS, Key::Minus}, {SDL_SCANCODE_EQUALS, Key::Equals},
    {SDL_SCANCODE_LEFTBRACKET, Key::LeftBracket}, {SDL_SCANCODE_RIGHTBRACKET, Key::RightBracket},
    {SDL_SCANCODE_BACKSLASH, Key::Backslash}, {SDL_SCANCODE_SEMICOLON, Key::Semicolon},
    {SDL_SCANCODE_APOSTROPHE, Key::Quote}, {SDL_SCANCODE_GRAVE, Key::Backquote}, {SDL_SCANCODE_COMMA, Key::Comma},
    {SDL_SCANCODE_PERIOD, Key::Period}, {SDL_SCANCODE_SLASH, Key::Slash},
    {SDL_SCANCODE_KP_0, Key::Numpad0}, {SDL_SCANCODE_KP_1, Key::Numpad1}, {SDL_SCANCODE_KP_2, Key::Numpad2},
    {SDL_SCANCODE_KP_3, Key::Numpad3}, {SDL_SCANCODE_KP_4, Key::Numpad4}, {SDL_SCANCODE_KP_5, Key::Numpad5},
    {SDL_SCANCODE_KP_6, Key::Numpad6}, {SDL_SCANCODE_KP_7, Key::Numpad7}, {SDL_SCANCODE_KP_8, Key::Numpad8},
    {SDL_SCANCODE_KP_9, Key::Numpad9},
    {SDL_SCANCODE_KP_ENTER, Key::NumpadEnter}, {SDL_SCANCODE_KP_PLUS, Key::NumpadPlus},
    {SDL_SCANCODE_KP_MINUS, Key::NumpadMinus}, {SDL_SCANCODE_KP_MULTIPLY, Key::NumpadMultiply},
    {SDL_SCANCODE_KP_DIVIDE, Key::NumpadDivide}, {SDL_SCANCODE_KP_PERIOD, Key::NumpadPeriod},
};

// Read in both directions, by buttonFor and sdlButtonFor, so each SDL button and each engine
// button may appear only once: both searches stop at the first match, and a duplicate would make
// the two disagree.
constexpr std::pair<SDL_GameControllerButton, GamepadButton> kButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, GamepadButton::South},
    {SDL_CONTROLLER_BUTTON_B, GamepadButton::East},
    {SDL_CONTROLLER_BUTTON_X, GamepadButton::West},
    {SDL_CONTROLLER_BUTTON_Y, GamepadButton::North},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, GamepadButton::LeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, GamepadButton::RightShoulder},
    {SDL_CONTROLLER_BUTTON_START, GamepadButton::Start},
    {SDL_CONTROLLER_BUTTON_BACK, GamepadButton::Select},
    {SDL_CONTROLLER_BUTTON_LEFTSTICK, GamepadButton::LeftStickPress},
    {SDL_CONTROLLER_BUTTON_RIGHTSTICK, GamepadButton::RightStickPress},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, GamepadButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, GamepadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, GamepadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, GamepadButton::DpadRight},
};

// A linear search is enough here, as it runs once per key press or release, with repeats already
// dropped by handle.
std::optional<Key> keyFor(SDL_Scancode code) {
    for (auto& [sdl, key] : kKeys)
        if (sdl == code) return key;
    return std::nullopt;
}

// Takes a plain int because the event carries the button as a small integer, not as SDL's enum.
// Buttons outside the table give nullopt, and handle then ignores them.
std::optional<GamepadButton> buttonFor(int sdlButton) {
    for (auto& [sdl, button] : kButtons)
        if (sdl == sdlButton) return button;
    return std::nullopt;
}

// The reverse of buttonFor, used to press buttons on the virtual pad.
std::optional<SDL_GameControllerButton> sdlButtonFor(GamepadButton button) {
    for (auto& [sdl, b] : kButtons)
        if (b == button) return sdl;
    return std::nullopt;
}

/// A stick axis: raw -32768..32767 to -1..1.
float stickAxis(int raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, -1.0f, 1.0f); }
/// A trigger: SDL reports 0 released .. 32767 fully pulled.
float triggerAmount(int raw) { return std::clamp(static_cast<float>(raw) / 32767.0f, 0.0f, 1.0f); }

}  // namespace

// Defined here rather than in the header because it holds SDL types.
struct SdlInput::Pads {
    struct Pad {
        SDL_GameController* controller = nullptr;
        Vec2 left, right;  ///< SDL reports the axes one at a time; the queue takes whole sticks
    };
    // Keyed by SDL's joystick instance id, which is also the id given to InputSystem. An entry
    // exists exactly while its controller is held open, so finding one means the controller
    // pointer is not null.
    std::unordered_map<int, Pad> byInstance;
};

// A failed start is not fatal: the flag stays false, no pads open, and keys and fingers still go
// through handle.
SdlInput::SdlInput(InputSystem& input) : input_(input), pads_(std::make_unique<Pads>()) {
    gamepadsAvailable_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!gamepadsAvailable_) std::fprintf(stderr, "vornik: no gamepad support: %s\n", SDL_GetError());
}

// The controllers must be closed while SDL's controller support is still running, so the quit
// comes last. It happens only if the constructor's start succeeded, since SDL counts starts and
// quits and an extra quit could end the support for another user.
SdlInput::~SdlInput() {
    for (auto& [id, pad] : pads_->byInstance) SDL_GameControllerClose(pad.controller);
    if (gamepadsAvailable_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

int SdlInput::openGamepadCount() const { return static_cast<int>(pads_->byInstance.size()); }

// The result tells what kind of event it was, not whether it changed anything: an unmapped key or
// a button of an unknown pad still gives true.
bool SdlInput::handle(const SDL_Event& e) {
    switch (e.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (e.key.repeat) return true;  // the key is already down
            if (auto key = keyFor(e.key.keysym.scancode))
                input_.setControl(Keyboard::control(*key), {e.type == SDL_KEYDOWN ? 1.0f : 0.0f, 0});
            return true;
        }
        case SDL_CONTROLLERDEVICEADDED: padAdded(e.cdevice.which); return true;
        case SDL_CONTROLLERDEVICEREMOVED: padRemoved(e.cdevice.which); return true;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            auto button = buttonFor(e.cbutton.button);
            // A button counts only while its pad is in the table, so events from a pad that failed
            // to open, or that are still queued after its removal, do not reach InputSystem.
            if (button && pads_->byInstance.count(e.cbutton.which))
                input_.setControl(Gamepad::control(*button), {e.cbutton.state == SDL_PRESSED ? 1.0f : 0.0f, 0},
                                  e.cbutton.which);
            return true;
        }
        case SDL_CONTROLLERAXISMOTION: padAxis(e.caxis.which, e.caxis.axis, e.caxis.value); return true;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            TouchPhase phase = e.type == SDL_FINGERDOWN ? TouchPhase::Began
                               : e.type == SDL_FINGERUP ? TouchPhase::Ended
                                                        : TouchPhase::Moved;
            // SDL gives finger positions as 0..1 fractions of the window with y pointing down.
            // They are passed on as they are, without the flip that stick axes get.
            input_.touch(e.tfinger.fingerId, phase, e.tfinger.x, e.tfinger.y);
            return true;
        }
        case SDL_WINDOWEVENT:
            // Keys held when the window loses focus never send their key-up to us.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input_.releaseAllKeys();
            // Reported as not an input event even when the keys were just released, because it is
            // a window event first.
            return false;
        default: return false;
    }
}

// SDL_PeepEvents does not gather new events itself, so the pump must come first. Both ends of a
// range are included, and window or quit events fall outside all three, so they stay in the queue.
void SdlInput::pollInputEvents() {
    SDL_PumpEvents();
    // Taken kind by kind, so the order between kinds is lost; within a kind it is kept.
    constexpr std::pair<Uint32, Uint32> kRanges[] = {
        {SDL_KEYDOWN, SDL_KEYUP},
        {SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERDEVICEREMAPPED},
        {SDL_FINGERDOWN, SDL_FINGERMOTION},
    };
    // The batch size limits one read, not the total: with 70 key events waiting, the loop takes
    // 64, then 6, then gets 0 and stops. A negative count, SDL's error result, stops it too.
    std::array<SDL_Event, 64> batch;
    for (auto [first, last] : kRanges) {
        int n;
        while ((n = SDL_PeepEvents(batch.data(), static_cast<int>(batch.size()), SDL_GETEVENT, first, last)) > 0)
            for (int i = 0; i < n; ++i) handle(batch[static_cast<std::size_t>(i)]);
    }
    // The raw joystick events repeat what the controller events say.
    SDL_FlushEvents(SDL_JOYAXISMOTION, SDL_JOYBATTERYUPDATED);
}

// The added event carries a device index, while the removed, button and axis events carry an
// instance id. The index is used only to open the pad, and everything after that goes by the id.
void SdlInput::padAdded(int deviceIndex) {
    SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
    if (!controller) {
        std::fprintf(stderr, "vornik: cannot open gamepad %d: %s\n", deviceIndex, SDL_GetError());
        return;
    }
    // Pads are known by instance id: device indices shift when a pad is removed.
    int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // SDL counts opens of the same controller, so this open returned the one already held. Closing
    // it drops the extra count and leaves the stored pointer valid, and InputSystem is not told of
    // the pad twice.
    if (pads_->byInstance.count(id)) {
        SDL_GameControllerClose(controller);  // already open: balance this open
        return;
    }
    pads_->byInstance[id].controller = controller;
    input_.connectGamepad(id);
}

// An id that is not in the table, such as a pad that could not be opened, is ignored, so
// InputSystem hears of a disconnect only for a pad it was told about.
void SdlInput::padRemoved(int instanceId) {
    auto it = pads_->byInstance.find(instanceId);
    if (it == pads_->byInstance.end()) return;
    SDL_GameControllerClose(it->second.controller);
    pads_->byInstance.erase(it);
    input_.disconnectGamepad(instanceId);
}

// An event brings one axis, so the stored half of the stick is updated and the whole stick is
// sent. For example, left x at raw 16384 sends about (0.5, 0); left y at -32768 then clamps to -1,
// flips to 1 and sends (0.5, 1). Triggers have a single value, so they are sent directly with
// nothing stored.
void SdlInput::padAxis(int instanceId, int axis, int raw) {
    auto it = pads_->byInstance.find(instanceId);
    if (it == pads_->byInstance.end()) return;
    Pads::Pad& pad = it->second;
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX: pad.left.x = stickAxis(raw); break;
        case SDL_CONTROLLER_AXIS_LEFTY: pad.left.y = -stickAxis(raw); break;  // SDL's y points down
        case SDL_CONTROLLER_AXIS_RIGHTX: pad.right.x = stickAxis(raw); break;
        case SDL_CONTROLLER_AXIS_RIGHTY: pad.right.y = -stickAxis(raw); break;
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            input_.setControl(Gamepad::control(GamepadTrigger::Left), {triggerAmount(raw), 0}, instanceId);
            return;
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            input_.setControl(Gamepad::control(GamepadTrigger::Right), {triggerAmount(raw), 0}, instanceId);
            return;
        default: return;
    }
    // Only the four stick axes get this far, so an axis that is not on the left stick belongs to
    // the right one.
    bool left = axis == SDL_CONTROLLER_AXIS_LEFTX || axis == SDL_CONTROLLER_AXIS_LEFTY;
    input_.setControl(Gamepad::control(left ? GamepadStick::Left : GamepadStick::Right), left ? pad.left : pad.right,
                      instanceId);
}

// ---------------------------------------------------------------------------------------------

struct SdlVirtualGamepad::Device {
    // Null means unplugged, and plugged() tests just this.
    SDL_Joystick* joystick = nullptr;
    // Outlives the joystick pointer: unplug closes the joystick first and then needs the id to
    // find the device to detach.
    SDL_JoystickID instance = -1;
    // Whether this object's own start of SDL's controller support succeeded, and so whether the
    // destructor owes a quit.
    bool subsystem = false;
};

// Any failure leaves the joystick null instead of throwing, so the object can still be used:
// plugged() is false and the setters return false.
SdlVirtualGamepad::SdlVirtualGamepad() : device_(std::make_unique<Device>()) {
    device_->subsystem = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!device_->subsystem) {
        std::fprintf(stderr, "vornik: virtual gamepad: %s\n", SDL_GetError());
        return;
    }
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    // The counts cover SDL's whole controller enums, which lets the setters use controller axis
    // and button values directly as raw joystick indices.
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = "Vornik virtual gamepad";
    int index = SDL_JoystickAttachVirtualEx(&desc);
    device_->joystick = index < 0 ? nullptr : SDL_JoystickOpen(index);
    if (!device_->joystick) {
        std::fprintf(stderr, "vornik: virtual gamepad: %s\n", SDL_GetError());
        return;
    }
    device_->instance = SDL_JoystickInstanceID(device_->joystick);
}

SdlVirtualGamepad::~SdlVirtualGamepad() {
    unplug();
    if (device_->subsystem) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool SdlVirtualGamepad::plugged() const { return device_->joystick != nullptr; }

// Clearing the pointer makes a second call return at once, so the destructor can call this after
// an explicit unplug.
void SdlVirtualGamepad::unplug() {
    if (!device_->joystick) return;
    SDL_JoystickClose(device_->joystick);
    device_->joystick = nullptr;
    // Detaching goes by device index, which may have shifted since the pad was made.
    for (int i = 0; i < SDL_NumJoysticks(); ++i)
        if (SDL_JoystickGetDeviceInstanceID(i) == device_->instance) SDL_JoystickDetachVirtual(i);
}

// The index check must come before the cast, since a gamepad control outside the button range has
// no GamepadButton value. SDL applies the new state at its next joystick update, which pumping
// events does, so SdlInput sees the press only after that.
bool SdlVirtualGamepad::setButton(std::string_view path, bool down) {
    auto control = resolveControlPath(path);
    if (!plugged() || !control || control->device != DeviceKind::Gamepad || control->index >= Gamepad::kButtonCount)
        return false;
    auto sdl = sdlButtonFor(static_cast<GamepadButton>(control->index));
    return sdl && SDL_JoystickSetVirtualButton(device_->joystick, *sdl, down ? SDL_PRESSED : SDL_RELEASED) == 0;
}

// An amount outside 0..1 is clamped. On the raw scale 0 becomes -32768, 0.5 becomes 0 and 1
// becomes 32767; SDL's controller layer turns that back into 0..32767, which triggerAmount
// expects.
bool SdlVirtualGamepad::setTrigger(std::string_view path, float amount) {
    auto control = resolveControlPath(path);
    if (!plugged() || !control) return false;
    SDL_GameControllerAxis axis;
    if (*control == Gamepad::control(GamepadTrigger::Left)) axis = SDL_CONTROLLER_AXIS_TRIGGERLEFT;
    else if (*control == Gamepad::control(GamepadTrigger::Right)) axis = SDL_CONTROLLER_AXIS_TRIGGERRIGHT;
    else return false;
    // SDL maps the whole raw range of a virtual trigger onto released .. fully pulled.
    auto raw = static_cast<Sint16>(-32768.0f + 65535.0f * std::clamp(amount, 0.0f, 1.0f));
    return SDL_JoystickSetVirtualAxis(device_->joystick, axis, raw) == 0;
}

// The position has y up while SDL has it down, so y is negated here and padAxis negates it again:
// y of 1 is written as -32767 and arrives as 1.
bool SdlVirtualGamepad::setStick(std::string_view path, Vec2 position) {
    auto control = resolveControlPath(path);
    if (!plugged() || !control) return false;
    bool left = *control == Gamepad::control(GamepadStick::Left);
    if (!left && !(*control == Gamepad::control(GamepadStick::Right))) return false;
    // Scaling by 32767 keeps both ends inside a Sint16 and matches the divisor in stickAxis. The
    // clamp has to come before the cast, because converting an out-of-range float to an integer is
    // undefined.
    auto raw = [](float v) { return static_cast<Sint16>(std::clamp(v, -1.0f, 1.0f) * 32767.0f); };
    SDL_JoystickSetVirtualAxis(device_->joystick, left ? SDL_CONTROLLER_AXIS_LEFTX : SDL_CONTROLLER_AXIS_RIGHTX,
                               raw(position.x));
    return SDL_JoystickSetVirtualAxis(device_->joystick, left ? SDL_CONTROLLER_AXIS_LEFTY : SDL_CONTROLLER_AXIS_RIGHTY,
                                      raw(-position.y)) == 0;
}

}  // namespace vk
