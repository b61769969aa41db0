#pragma once
// The gallery on the achievement board: one picture for each deviant recorded and each secret
// earned, shown as the menu starts, and the award for having recorded every deviant.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class AchievementController : public vk::Behaviour {
public:
    std::vector<vk::Ref<vk::GameObject>> d;  ///< picture k-1 belongs to deviant id 10 + k
    std::vector<vk::Ref<vk::GameObject>> s;  ///< picture k-1 belongs to secret k-1

    static constexpr double kCheckDelay = 0.5;
    static constexpr int kAllDeviantsSecret = 5;

    /// Called once by the main menu before its first frame. Pictures are only ever shown here,
    /// so what is earned while the menu is open appears at its next load.
    void B2Start();

private:
    vk::Routine AllDeviantsCheck();
};
