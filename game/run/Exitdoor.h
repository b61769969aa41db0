#pragma once
// The exit door of floor 1: using it wins the run. The screen flashes, the run's deviants are
// recorded, the fast-run secret is tested, and 3 s later the ending loads.
#include "engine/core/Math.h"
#include "game/run/InteractionZone.h"

namespace vk {
class Image;
}

class Exitdoor : public InteractionZone {
public:
    vk::Ref<vk::Image> img;
    vk::Color flashColor{1, 1, 1, 1};
    vk::Ref<vk::GameObject> player;

    static constexpr double kEndingDelay = 3.0;
    void Start() override;

protected:
    void Interact() override;

private:
    vk::Routine Win();
};
