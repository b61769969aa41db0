#pragma once
// The corridor's cat on its cushion. It can be petted on every visit; one petting a floor visit
// counts towards the secret of thirteen, and once that secret is earned petting it shows a heart.
// Its petting count runs over one run; the stairs and menus reset it.
#include "engine/core/GameObject.h"
#include "game/run/InteractionZone.h"

namespace vk {
class Animator;
}

class Kitty : public InteractionZone {
public:
    static inline int count = 0;            ///< floor visits of this run on which the cat was petted
    static inline bool countEnable = true;  ///< the cat may still count a petting on this visit

    /// Pettings needed on separate floor visits of one run for the secret.
    static constexpr int kVisitsForSecret = 13;
    static constexpr int kSecret = 0;
    /// The floor on which the cat is missing.
    static constexpr int kMissingId = 40;

    vk::Ref<vk::GameObject> love;  ///< the heart shown on a petting once the secret is earned
    vk::Ref<vk::Animator> anim;

    void Start() override;
    void Update() override;

protected:
    void Interact() override;
};
