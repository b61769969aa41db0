#pragma once
// Switches whole groups of objects by language: the objects tagged "Language(CNS)" …
// "Language(JPY)" when it is created, and every frame after, those of the current language on
// and the others off, so a language change shows at once.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class LanguageController : public vk::Behaviour {
public:
    using Objects = std::vector<vk::Ref<vk::GameObject>>;
    /// Gathered at creation from the active objects; one created later is not switched.
    Objects CNS, CNT, ENG, JPY;

    void Awake() override;
    void Update() override;
};
