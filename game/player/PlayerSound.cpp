/*
 * Plays footstep clips through the audio source found on the same object at start; without one,
 * steps are silent. Both gaits share that source, so each step sets its own volume first.
 */
#include "game/player/PlayerSound.h"

#include "engine/assets/FieldCodec.h"
#include "engine/audio/AudioSource.h"

void PlayerSound::Start() { audioSrc = gameObject().getComponent<vk::AudioSource>(); }

// Stops the source before playing, so a walking step cuts off what it was playing; runStep does
// not.
void PlayerSound::walkStep(const vk::AssetRef<vk::AudioClip>& clip) {
    if (!audioSrc) return;
    audioSrc->Stop();
    audioSrc->setVolume(kWalkVolume);
    audioSrc->PlayOneShot(clip);
}

void PlayerSound::runStep(const vk::AssetRef<vk::AudioClip>& clip) {
    if (!audioSrc) return;
    audioSrc->setVolume(kRunVolume);
    audioSrc->PlayOneShot(clip);
}

namespace {
const bool registered = vk::registerComponent<PlayerSound>("PlayerSound", [](vk::TypeBuilder<PlayerSound>& t) {
    t.field("footstep1", &PlayerSound::footstep1).field("footstep2", &PlayerSound::footstep2);
    t.operation("FootSound1", &PlayerSound::FootSound1).operation("FootSound2", &PlayerSound::FootSound2);
    t.operation("RunSound1", &PlayerSound::RunSound1).operation("RunSound2", &PlayerSound::RunSound2);
});
}  // namespace
