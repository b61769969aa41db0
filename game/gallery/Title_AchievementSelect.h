#pragma once
// The gallery's button layer: a selectable button over every picture shown, so that touch,
// keyboard and gamepad move over the gallery. Placed each time the layer is shown.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Title_AchievementSelect : public vk::Behaviour {
public:
    std::vector<vk::Ref<vk::GameObject>> d, s;  ///< the gallery's pictures
    std::vector<vk::Ref<vk::GameObject>> Bd;    ///< over deviant picture k
    std::vector<vk::Ref<vk::GameObject>> Bs;    ///< over an earned secret's picture
    std::vector<vk::Ref<vk::GameObject>> BHs;   ///< in place of a secret not yet earned

    /// The last secret's buttons keep the place the scene gives them.
    static constexpr std::size_t kPlacedSecrets = 5;

    void OnEnable() override;
    void OnDisable() override;
};
