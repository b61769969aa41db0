#pragma once
// The darkness a shade brings: a full-screen image whose alpha grows as the player nears the
// shade's catch zone, and goes fully dark once the shade has touched the player. The shade of the
// corridor and the shades of the dark corridor share it; each says what its touch does.
#include "engine/assets/Registry.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/ui/Image.h"

namespace shade {

inline constexpr float kDarkRange = 6.0f;     ///< world units; beyond this the darkness is left as it is
inline constexpr float kDarkPerUnit = 0.15f;  ///< alpha gained per unit closer than the range

/// The darkness alpha after one frame: full once touched; within the range it follows the
/// distance (0 at the edge, 0.9 at contact); beyond it, what it was.
inline float darknessAlpha(float current, float distance, bool touched) {
    if (touched) return 1.0f;
    if (distance < kDarkRange) return (kDarkRange - distance) * kDarkPerUnit;
    return current;
}

}  // namespace shade

class ShadeDarkening : public vk::Behaviour {
public:
    vk::Ref<vk::Image> img;               ///< the full-screen image that darkens the view
    vk::Color darkness{0, 0, 0, 0};       ///< its colour; the alpha follows the player's distance
    vk::Ref<vk::GameObject> target;       ///< the player
    bool touched = false;

    void Start() override;
    void Update() override;
};

template <class T>
void describeShadeDarkening(vk::TypeBuilder<T>& t) {
    t.field("img", &ShadeDarkening::img).field("darkness", &ShadeDarkening::darkness);
}
