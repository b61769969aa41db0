#pragma once
// What to call a control: for a Gameplay action ("Interact", "Attack", "Run", "Pause", "Move") on
// the device in use, the control bound to it, as a picture for prompts drawn in the world (a key
// cap, a pad button, the on-screen button's icon) and as a short name for texts ("E", "shift",
// "A", "RT"). One place for every prompt, hint and help text, so they all follow the device the
// player has in hand and the bindings.
#include <functional>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "engine/input/InputControl.h"
#include "engine/render/Sprite.h"

class ControlGlyphs {
public:
    /// The device prompts name: the input system's device in use (the keyboard without one).
    static vk::DeviceKind device();

    /// The control path bound to `action` for the device: "<Keyboard>/e", "<Gamepad>/buttonSouth";
    /// for the touchscreen "touch/ACTION", the on-screen button. Empty when nothing is bound.
    static std::string boundControl(std::string_view action, vk::DeviceKind device);
    /// Where bindings are read from; by default the Gameplay map as the game ships it. A player's
    /// own bindings replace it here; an empty function restores the default.
    using BindingSource = std::function<std::string(std::string_view action, vk::DeviceKind device)>;
    static void setBindingSource(BindingSource source);

    /// The short name of a control path, for texts: "E", "shift", "A", "RT", "up". Empty for
    /// the touchscreen's buttons, which texts name in words.
    static std::string label(std::string_view controlPath);
    /// The picture of a control path: the key cap or pad button with its letters, or the
    /// on-screen button's small icon; made once a control and kept.
    static vk::AssetRef<vk::Sprite> sprite(std::string_view controlPath);
    /// The picture of the control bound to `action` on the device in use.
    static vk::AssetRef<vk::Sprite> spriteFor(std::string_view action) {
        return sprite(boundControl(action, device()));
    }
};
