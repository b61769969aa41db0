#pragma once
// Keeps the settings buttons on the rows of the settings board as it slides, and the settings
// page's three buttons of the publisher's service.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Title_SettingSelect : public vk::Behaviour {
public:
    /// volume up, volume down, brightness up, brightness down, opening, light on, language
    std::vector<vk::Ref<vk::GameObject>> buttons;
    std::vector<vk::Ref<vk::GameObject>> bB;  ///< the board's five row anchors

    /// Which row anchor each button follows.
    static constexpr int kRowOf[7] = {0, 0, 1, 1, 2, 3, 4};

    void Update() override;

    // The publisher's privacy policy, customer service and more games. This build has no such
    // service, so they do nothing.
    void OnClickyinsi() {}
    void OnClickKefu() {}
    void OnClickMore() {}
};
