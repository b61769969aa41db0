#pragma once
// The black cat of deviant 41, crouched on top of the elevator. It bristles and hisses whenever
// the player comes near and can be touched once: it lashes out, and glass breaks. Its animation
// calls the sounds back here.
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "game/run/InteractionZone.h"

namespace vk {
class Animator;
class AudioSource;
}  // namespace vk

class Kittyfalse : public InteractionZone {
public:
    using Clip = vk::AssetRef<vk::AudioClip>;

    Clip kitty1, kitty2, glassBreak;  ///< the hiss, the yowl as it strikes, the glass
    vk::Ref<vk::Animator> anim;
    vk::Ref<vk::AudioSource> audioSrc;
    bool available = true;  ///< it can still be touched

    void Start() override;
    void Update() override;
    void OnTriggerEnter2D(vk::Collider2D& other) override;
    void OnTriggerExit2D(vk::Collider2D& other) override;

    // Animation events.
    void Stop();
    void AngrySound1() { play(kitty1); }
    void AngrySound2() { play(kitty2); }
    void GalssBreakSound() { play(glassBreak); }

protected:
    void Interact() override;

private:
    void setAngry(bool angry);
    void play(const Clip& clip);
};
