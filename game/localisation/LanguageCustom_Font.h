#pragma once
// Gives its object's text the font of the language each time the object becomes active.
#include "engine/core/Behaviour.h"

class LanguageCustom_Font : public vk::Behaviour {
public:
    void OnEnable() override;
};
