/*
 * Two independent components driven by the animation: one sets the walking speed while the
 * animator is in a walking state, the other plays a footstep whenever FootSound1 or FootSound2 is
 * called. Both look up their components once in Start and do nothing if these are missing.
 */
#include "game/cutscenes/OPPlayer.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldCodec.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"

void OPPlayerController::Start() {
    myAnim = gameObject().getComponent<vk::Animator>();
    myRigidbody = gameObject().getComponent<vk::Rigidbody2D>();
}

void OPPlayerController::Update() {
    if (!myAnim || !myRigidbody) return;
    if (myAnim->isName("p-movestart") || myAnim->isName("p-move")) {
        // Only the horizontal speed is replaced; the vertical one stays with the physics.
        myRigidbody->setVelocity({kWalkSpeed, myRigidbody->velocity().y});
        // The sheets face right: walking off to the left shows them mirrored.
        if (auto* sprite = gameObject().getComponent<vk::SpriteRenderer>()) sprite->flipX = true;
    }
}

void OPPlayerSound::Start() { audioSrc = gameObject().getComponent<vk::AudioSource>(); }

void OPPlayerSound::step(const vk::AssetRef<vk::AudioClip>& clip) {
    // OPController disables the source when the lights go out, which silences the steps from then
    // on.
    if (!audioSrc || !audioSrc->enabled()) return;
    // Cuts off the previous step, so that quick steps do not pile up.
    audioSrc->Stop();
    audioSrc->setVolume(0.3f);
    audioSrc->PlayOneShot(clip);
}

void OPPlayerSound::FootSound1() { step(footstep1); }
void OPPlayerSound::FootSound2() { step(footstep2); }

void OPPlayerSound::Stop() {
    if (!audioSrc) return;
    audioSrc->Stop();
    audioSrc->setLoop(false);
}

namespace {
const bool registered = [] {
    vk::registerComponent<OPPlayerController>("OPPlayerController");
    vk::registerComponent<OPPlayerSound>("OPPlayerSound", [](vk::TypeBuilder<OPPlayerSound>& t) {
        t.field("footstep1", &OPPlayerSound::footstep1).field("footstep2", &OPPlayerSound::footstep2);
        t.operation("FootSound1", &OPPlayerSound::FootSound1).operation("FootSound2", &OPPlayerSound::FootSound2);
        t.operation("Stop", &OPPlayerSound::Stop);
    });
    return true;
}();
}  // namespace
