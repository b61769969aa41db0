#pragma once
// The crying girl of deviant 20. Her crying grows and pans as the player nears; standing by her,
// the picture of a doll fades in. Given the doll she calms and leaves, and the secret is earned;
// disturbed without it she screams and the player dies.
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "game/run/InteractionZone.h"

namespace vk {
class Animator;
class BoxCollider2D;
}  // namespace vk

class mcrygirl : public InteractionZone {
public:
    using Clip = vk::AssetRef<vk::AudioClip>;

    vk::Ref<vk::GameObject> self;      ///< her object, gone once she leaves
    vk::Ref<vk::GameObject> oriLight;  ///< the corridor's light, back once she leaves
    vk::Ref<vk::GameObject> doll;      ///< the picture of a doll over her
    float alpha = 0;                   ///< the picture's opacity
    vk::Ref<vk::GameObject> player;
    float maxVolume = 1;  ///< crying volume with the player at her x
    float maxRange = 1;   ///< pan per 10 units of distance
    Clip scream;
    float distance = 0;  ///< her x minus the player's, times 0.1
    float volumeClose = 0;

    vk::Ref<vk::Animator> anim;
    vk::Ref<vk::BoxCollider2D> box;

    static constexpr const char* kIdleState = "m-crygirl-idle";
    static constexpr float kDistanceScale = 0.1f;
    static constexpr float kFadePerSecond = 0.75f;
    static constexpr int kSecret = 1;
    static constexpr double kLeaveSeconds = 1.0;

    void Start() override;
    void Update() override;

    // Animation events.
    void Stop();
    void leave();

protected:
    void Interact() override;

private:
    void cry();
    void calm();
    void attack();
    vk::Routine leaving();
};
