#pragma once
// The help text of floor 13's poster: the controls and a word on the secret decorations, in
// the language, put into its object's text each time the object becomes active.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/input/InputControl.h"

class InfoLanguageController : public vk::Behaviour {
public:
    /// The help text of a language code for a player on `device`, three lines; empty for a code
    /// outside 0 to 3. The simplified-Chinese text names the on-screen buttons; for a player on
    /// keys or a pad it names the bound controls, as the three others do ("shift/RT": the key,
    /// then the pad button).
    static std::string helpText(int code, vk::DeviceKind device);
    /// The same for the device in use.
    static std::string helpText(int code);

    void OnEnable() override;
};
