/*
 * Keeps the list of playing voices in step with a back-end that makes the sound. Requests from
 * sources change both at once, and a voice is listed only after the back-end accepts it. Once a
 * frame readInput() lets time pass, removes the voices reported as ended and advances the others;
 * render() then commits what was started since. Voices hold raw pointers to their sources, so a
 * source must stop its voices before it goes away.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SdlAudioBackend.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"

namespace vk {
namespace {

// Always returns a back-end, so the rest of the class uses backend_ without a null test.
std::unique_ptr<AudioBackend> openBackend(AudioOutput output) {
    if (output == AudioOutput::Device) {
        std::string error;
        if (std::unique_ptr<AudioBackend> device = openSdlAudio(error)) return device;
        std::fprintf(stderr, "vornik: no sound: %s; playing silently\n", error.c_str());
    }
    return std::make_unique<SilentAudioBackend>();
}

}  // namespace

AudioSystem::AudioSystem(AudioOutput output) : backend_(openBackend(output)) {
    // Mixers may have been loaded before this system existed, when their notices reached nobody;
    // their gain is picked up here.
    backend_->setMasterGain(AudioMixer::outputGain());
}

// The back-end closes first: a device may still be reading the clips that the voices hold.
AudioSystem::~AudioSystem() { backend_.reset(); }

AudioSystem* AudioSystem::find() { return Engine::exists() ? Engine::current().get<AudioSystem>() : nullptr; }

void AudioSystem::readInput() {
    const double seconds = Time::unscaledDeltaTime();  // sound runs in real time, paused games too
    ended_.clear();
    backend_->update(seconds, ended_);
    // Ended voices go before positions advance. The back-end alone decides when a voice ends;
    // reaching the clip's length does not remove it here.
    std::erase_if(voices_, [this](const Voice& v) { return std::find(ended_.begin(), ended_.end(), v.id) != ended_.end(); });
    for (Voice& v : voices_) {
        if (v.paused) continue;
        double length = v.clip->length();
        v.position += seconds;
        // A loop wraps: in a 2-second clip, 1.75 plus 0.5 becomes 0.25. Other voices wait at the
        // clip's length until reported as ended. The length test keeps fmod from dividing by zero,
        // which would give NaN.
        v.position = loops(v) && length > 0 ? std::fmod(v.position, length) : std::min(v.position, length);
    }
}

void AudioSystem::playClip(const AudioSource& source) {
    if (!source.clip()) return;
    // Stopping first keeps at most one clip voice per source, which clipVoice() relies on when it
    // returns the first match. One-shots are left alone.
    stopWhere(source, true);
    start(source, source.clip(), false, 1.0f);
}

void AudioSystem::playOneShot(const AudioSource& source, const AssetRef<AudioClip>& clip, float volumeScale) {
    if (clip) start(source, clip, true, volumeScale);
}

void AudioSystem::start(const AudioSource& source, const AssetRef<AudioClip>& clip, bool oneShot, float volumeScale) {
    if (clip->frames() == 0) return;  // nothing to hear, and a loop of nothing never ends
    // The id is used up even if the back-end refuses the voice, so it never comes back. A new
    // voice starts unpaused, even while older voices of its source are paused.
    Voice voice{nextId_++, &source, clip, oneShot, volumeScale, 0, false};
    if (!backend_->start(voice.id, *clip, loops(voice), mixOf(source, volumeScale), source.group())) return;
    voices_.push_back(std::move(voice));
    Trace::emit({{"event", "sound"}, {"clip", clip.name()}, {"source", source.gameObject().path()}});
}

void AudioSystem::stopClip(const AudioSource& source) { stopWhere(source, true); }

void AudioSystem::stopAll(const AudioSource& source) {
    // The back-end does not report voices stopped this way, so they are erased here. It stops
    // first, because a voice may hold the last reference to a clip still being read.
    backend_->stopGroup(source.group());
    std::erase_if(voices_, [&](const Voice& v) { return v.source == &source; });
}

void AudioSystem::stopWhere(const AudioSource& source, bool clipOnly) {
    std::erase_if(voices_, [&](const Voice& v) {
        bool match = v.source == &source && (!clipOnly || !v.oneShot);
        // Called while the voice still holds its clip; the erasing lets go of it afterwards.
        if (match) backend_->stop(v.id);
        return match;
    });
}

void AudioSystem::setPaused(const AudioSource& source, bool paused) {
    for (Voice& v : voices_)
        if (v.source == &source && v.paused != paused) {
            // Voices already in the wanted state are skipped, so the back-end hears of each change
            // once and repeated Pause calls do nothing.
            v.paused = paused;
            backend_->setPaused(v.id, paused);
        }
}

void AudioSystem::mixChanged(const AudioSource& source) {
    // Each voice keeps its own scale: at source volume 0.5, a one-shot of scale 0.5 goes to 0.25
    // and the clip to 0.5.
    for (const Voice& v : voices_)
        if (v.source == &source) backend_->setMix(v.id, mixOf(source, v.volumeScale));
}

void AudioSystem::loopChanged(const AudioSource& source) {
    // The back-end needs the rest of the pass: 1 second into a 3-second clip, 2 seconds remain.
    // One-shots are skipped because they never loop.
    for (const Voice& v : voices_)
        if (v.source == &source && !v.oneShot) backend_->setLoop(v.id, source.loop(), v.clip->length() - v.position);
}

void AudioSystem::outputGainChanged() { backend_->setMasterGain(AudioMixer::outputGain()); }

const AudioSystem::Voice* AudioSystem::clipVoice(const AudioSource& source) const {
    for (const Voice& v : voices_)
        if (v.source == &source && !v.oneShot) return &v;
    return nullptr;
}

int AudioSystem::playingCount(const AudioSource& source) const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [&](const Voice& v) { return v.source == &source && !v.paused; }));
}

bool AudioSystem::Voice::heardAt(float threshold) const {
    // Judges by the source's settings alone; pan and the master gain play no part. A muted source
    // fails even at threshold 0.
    return source && !paused && !source->mute() && source->volume() * volumeScale >= threshold;
}

VoiceMix AudioSystem::mixOf(const AudioSource& source, float volumeScale) const {
    // Mute is sent as volume 0, so the voice keeps running and unmuting brings it back at its
    // current position.
    return {source.mute() ? 0.0f : source.volume() * volumeScale, source.panStereo()};
}

// Reads the source's present setting instead of a copy in the voice, so a change made during play
// also governs how readInput() moves the position.
bool AudioSystem::loops(const Voice& voice) const { return !voice.oneShot && voice.source->loop(); }

}  // namespace vk
