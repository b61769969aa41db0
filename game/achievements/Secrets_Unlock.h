#pragma once
// The unlock presentation: a white flash that fades, and the earned secret's badge for 3 s.
#include <array>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

class Secrets_Unlock : public vk::Behaviour {
public:
    static constexpr float kFlashAlpha = 0.8f;
    static constexpr float kFadePerSecond = 0.5f;
    static constexpr double kBadgeSeconds = 3.0;

    static inline float a = 0.0f;                          ///< alpha of the white flash
    static inline float rise = 0.0f;  ///< alpha a reduced flash has still to come up by
    static inline vk::Ref<vk::Transform> transform1;       ///< the current scene's presentation
    static inline std::array<vk::Ref<vk::GameObject>, 6> badges;  ///< "Secret1" … "Secret6"

    static void SecretsUnlock();
    /// Shows the badge of secret `index` (0-5), with the piano note except for secret 1.
    static void present(int index);
    static void S1() { present(0); }
    static void S2() { present(1); }
    static void S3() { present(2); }
    static void S4() { present(3); }
    static void S5() { present(4); }
    static void S6() { present(5); }

    void Awake() override;
    void Update() override;

private:
    static void hideBadges();
    vk::Routine TurnOff();
};
