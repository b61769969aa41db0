/*
 * Holds a source's settings and turns its calls into requests to the audio system, which owns the
 * voices. Play, stop and pause requests pass through audio() and are dropped unless the source is
 * live and active, while setters store their value at any time and forward it only when live.
 * OnEnable and OnDisable bound the live period. The system reads settings back from the source, so
 * a setter must store before it notifies.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/assets/FieldCodec.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"

namespace vk {
namespace {

// The variable exists for its initializer, which registers the component during static
// initialization.
const bool registered = registerComponent<AudioSource>("AudioSource", &AudioSource::describe);

// Counts up once for each source constructed, enabled or not, so no two sources share a group and
// stopping one group cannot silence another source.
int nextGroup = 1;

}  // namespace

void AudioSource::describe(TypeBuilder<AudioSource>& type) {
    type.field("clip", &AudioSource::clip_)
        .field("playOnAwake", &AudioSource::playOnAwake)
        .field("loop", &AudioSource::loop_)
        .field("volume", &AudioSource::volume_)
        .field("panStereo", &AudioSource::pan_)
        .field("mute", &AudioSource::mute_);
    type.operation("Play", &AudioSource::Play)
        .operation("Stop", &AudioSource::Stop)
        .operation("Pause", &AudioSource::Pause)
        .operation("UnPause", &AudioSource::UnPause)
        .ignoresAnimationEvents();
}

AudioSource::AudioSource() : group_(nextGroup++) {}

AudioSource::~AudioSource() {
    // OnDisable has stopped everything unless the engine is torn down without it.
    if (!live_) return;
    // Voices point back at their source, so none may outlast it. stopAll uses just the address and
    // the group number, both still valid in the destructor.
    if (AudioSystem* system = AudioSystem::find()) system->stopAll(*this);
}

AudioSystem* AudioSource::audio() const { return live_ && isActiveAndEnabled() ? AudioSystem::find() : nullptr; }

void AudioSource::setClip(AssetRef<AudioClip> clip) {
    if (clip == clip_) return;
    // Ends the clip's voice only; one-shots play on. Setting the same clip again returns above and
    // does not interrupt it.
    if (AudioSystem* system = AudioSystem::find(); system && live_) system->stopClip(*this);
    clip_ = std::move(clip);
}

void AudioSource::setLoop(bool loop) {
    if (loop == loop_) return;
    // Stored first because loopChanged() asks the source for loop() again; the mix setters below
    // follow the same order.
    loop_ = loop;
    if (AudioSystem* system = AudioSystem::find(); system && live_) system->loopChanged(*this);
}

// Scene files write the fields unchecked, so the getters clamp as well as the setters.
float AudioSource::volume() const { return std::clamp(volume_, 0.0f, 1.0f); }
float AudioSource::panStereo() const { return std::clamp(pan_, -1.0f, 1.0f); }

void AudioSource::setVolume(float volume) {
    volume_ = std::clamp(volume, 0.0f, 1.0f);
    if (AudioSystem* system = AudioSystem::find(); system && live_) system->mixChanged(*this);
}

void AudioSource::setPanStereo(float pan) {
    pan_ = std::clamp(pan, -1.0f, 1.0f);
    if (AudioSystem* system = AudioSystem::find(); system && live_) system->mixChanged(*this);
}

void AudioSource::setMute(bool mute) {
    mute_ = mute;
    if (AudioSystem* system = AudioSystem::find(); system && live_) system->mixChanged(*this);
}

void AudioSource::Play() {
    if (AudioSystem* system = audio()) system->playClip(*this);
}

void AudioSource::Stop() {
    if (AudioSystem* system = audio()) system->stopAll(*this);
}

void AudioSource::Pause() {
    if (AudioSystem* system = audio()) system->setPaused(*this, true);
}

void AudioSource::UnPause() {
    if (AudioSystem* system = audio()) system->setPaused(*this, false);
}

void AudioSource::PlayOneShot(const AssetRef<AudioClip>& clip, float volumeScale) {
    // A scale above 1 cannot lift a one-shot over its source's volume: 1.5 counts as 1.
    if (AudioSystem* system = audio()) system->playOneShot(*this, clip, std::clamp(volumeScale, 0.0f, 1.0f));
}

bool AudioSource::isPlaying() const {
    AudioSystem* system = AudioSystem::find();
    // Asks the system directly instead of through audio(), so the answer rests on the voices and
    // not on the source's own state.
    return system && system->playingCount(*this) > 0;
}

double AudioSource::time() const {
    AudioSystem* system = AudioSystem::find();
    const AudioSystem::Voice* voice = system ? system->clipVoice(*this) : nullptr;
    // The position moves once a frame, in the system's readInput(), so calls within a frame agree
    // unless the clip is restarted or stopped.
    return voice ? voice->position : 0.0;
}

void AudioSource::OnEnable() {
    // Must come before Play(), which goes through audio() and would be dropped while live_ is
    // false.
    live_ = true;
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    // Uses find() and not audio(), so the stop does not depend on isActiveAndEnabled() while the
    // source is being disabled.
    if (AudioSystem* system = AudioSystem::find()) system->stopAll(*this);
    live_ = false;
}

}  // namespace vk
