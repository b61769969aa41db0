#pragma once
// The shade that stands ahead in the dark corridor: the player walking into its zone wakes it
// (its sound, the first time), and it follows the player who walks on. A player who turns back
// makes it vanish.
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace vk {
class Animator;
class BoxCollider2D;
}  // namespace vk

class DTB_shadeCheck : public vk::Behaviour {
public:
    static constexpr const char* kChaseState = "m-shade-chaseDTB";
    float moveSpeed = 0;
    vk::Ref<vk::GameObject> self;    ///< what vanishes when the player turns back
    vk::Ref<vk::GameObject> target;  ///< the player, once it entered the zone
    vk::Ref<vk::GameObject> player;
    vk::Ref<vk::Animator> anim;
    vk::Ref<vk::BoxCollider2D> zone;
    vk::AssetRef<vk::AudioClip> shadeSound;
    bool first = true;  ///< the shade sound has not played yet

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(vk::Collider2D& other) override;
};
