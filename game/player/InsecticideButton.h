#pragma once
// The hint over the player's head right after the can is picked up: it blinks three times, so
// the player learns that the spray is at hand. Once a scene, and not in a scene entered with the
// can already carried.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace vk {
class SpriteRenderer;
}

class InsecticideButton : public vk::Behaviour {
public:
    vk::Ref<vk::GameObject> player;  ///< whose position the hint follows
    bool appear = false;             ///< the hint's sprite is drawn
    bool first = true;               ///< the blink is still to be shown in this scene

    static constexpr double kBlinkStep = 0.3;

    void Start() override;
    void Update() override;

private:
    vk::Routine blink();
    std::vector<vk::Ref<vk::SpriteRenderer>> sprites;  ///< the hint's pictures: the control's glyph and the can
};
