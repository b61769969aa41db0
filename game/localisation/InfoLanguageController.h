#pragma once
// The help text of floor 13's poster: the controls and a word on the secret decorations, in
// the language, put into its object's text each time the object becomes active.
#include <string_view>

#include "engine/core/Behaviour.h"

class InfoLanguageController : public vk::Behaviour {
public:
    /// The help text of a language code, three lines; empty for a code outside 0 to 3.
    static std::string_view helpText(int code);

    void OnEnable() override;
};
