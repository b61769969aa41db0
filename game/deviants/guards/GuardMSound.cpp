/*
 * Plays the monster guard's clips through the AudioSource on its own object. The chase clip is set
 * as the source's own looping clip, while the other clips go through play() as one-shots. That is
 * why Catch and fading deal with the source itself to end the loop.
 */
#include "game/deviants/guards/GuardMSound.h"

#include "engine/anim/Animator.h"
#include "engine/assets/FieldCodec.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "game/audio/SoundsController.h"

void GuardMSound::Start() {
    audioSrc = gameObject().getComponent<vk::AudioSource>();
    anim = gameObject().getComponent<vk::Animator>();
}

void GuardMSound::ChaseSound() {
    // Later calls return here, so a repeated animation event does not restart the loop from its
    // beginning.
    if (!first) return;
    if (audioSrc) {
        audioSrc->setClip(chase);
        audioSrc->Play();
        audioSrc->setLoop(true);
    }
    first = false;
}

void GuardMSound::Catch() {
    if (audioSrc) {
        audioSrc->Stop();
        audioSrc->setLoop(false);
    }
    // Played after the Stop above, which would otherwise cut this one-shot too.
    play(caught);
}

void GuardMSound::fadeOut() {
    // Two fades must not run together, as each writes the volume every frame.
    stopAllRoutines();
    startRoutine(fading());
}

vk::Routine GuardMSound::fading() {
    if (!audioSrc) co_return;
    const float from = audioSrc->volume();
    // Volume falls linearly: from 0.8 over 1.5 seconds, it is 0.4 at t = 0.75. A fadeSeconds of 0
    // skips the loop, and with it the division, and stops the sound at once.
    for (double t = 0; t < fadeSeconds; t += vk::Time::deltaTime()) {
        audioSrc->setVolume(from * static_cast<float>(1.0 - t / fadeSeconds));
        co_await vk::NextFrame();
    }
    audioSrc->Stop();
    audioSrc->setLoop(false);
    audioSrc->setVolume(from);
}

void GuardMSound::CrashSound() { SoundsController::PlayCrash(); }

void GuardMSound::play(const Clip& clip) {
    if (audioSrc) audioSrc->PlayOneShot(clip);
}

namespace {
const bool registered = vk::registerComponent<GuardMSound>("GuardMSound", [](vk::TypeBuilder<GuardMSound>& t) {
    t.field("newsDown", &GuardMSound::newsDown).field("headup", &GuardMSound::headup);
    t.field("chase", &GuardMSound::chase).field("caught", &GuardMSound::caught).field("chew", &GuardMSound::chew);
    t.field("fadeSeconds", &GuardMSound::fadeSeconds);
    t.operation("News", &GuardMSound::News).operation("Headup", &GuardMSound::Headup);
    t.operation("ChaseSound", &GuardMSound::ChaseSound).operation("Catch", &GuardMSound::Catch);
    t.operation("Eat", &GuardMSound::Eat).operation("CrashSound", &GuardMSound::CrashSound);
});
}  // namespace
