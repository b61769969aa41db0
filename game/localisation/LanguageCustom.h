#pragma once
// Puts one of four texts set in the scene into its object's text, by the language, each time
// the object becomes active; a text already showing keeps its language until shown again.
#include <string>

#include "engine/core/Behaviour.h"

class LanguageCustom : public vk::Behaviour {
public:
    std::string textCNS, textCNT, textENG, textJPY;

    void OnEnable() override;
};
