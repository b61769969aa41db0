#pragma once
// The shade: a dark figure standing at the far end of the corridor. When the player comes into
// its zone it wakes, and once its animation has brought it into the chase it glides straight at
// the player. Its animation calls ShadeSound as it wakes.
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace vk {
class Animator;
class BoxCollider2D;
}  // namespace vk

class mshade : public vk::Behaviour {
public:
    static constexpr const char* kChaseState = "m-shade-chase";

    float moveSpeed = 0;
    vk::Ref<vk::GameObject> target;  ///< the player, once it entered the zone
    vk::Ref<vk::Animator> anim;
    vk::Ref<vk::BoxCollider2D> zone;
    vk::AssetRef<vk::AudioClip> shadeSound;
    bool first = true;  ///< the shade sound has not played yet

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(vk::Collider2D& other) override;

    /// Animation event: the shade's sound, the first time only.
    void ShadeSound();
};
