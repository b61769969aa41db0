#pragma once
// The settings page's display: the volume and brightness pips, the opening and light marks and
// the language picture; dimmed off the settings page, gone once a game has started.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class MainMenu;

class Title_SettingsManager : public vk::Behaviour {
public:
    std::vector<vk::Ref<vk::GameObject>> v;  ///< volume pips 1 to 7
    std::vector<vk::Ref<vk::GameObject>> b;  ///< brightness pips 1 to 7
    vk::Ref<vk::GameObject> OPYes;           ///< shown while the opening always plays
    vk::Ref<vk::GameObject> lightOn;         ///< shown while the lights are strengthened
    vk::Ref<vk::GameObject> language;        ///< the language button's picture

    static constexpr float kDimAlpha = 0.5f;

    void Start() override;
    void Update() override;

private:
    vk::Ref<vk::GameObject> mainmenu;  ///< "Canvas", with the MainMenu
    void pips(const std::vector<vk::Ref<vk::GameObject>>& row, int lit, bool hidden, float alpha);
};
