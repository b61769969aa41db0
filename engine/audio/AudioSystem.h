#pragma once
// The audio layer's rules: which voices each source has, what they sound like, when they end.
// One set of rules over either back-end, so a silent run keeps the same books as a heard one.
#include <memory>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Subsystem.h"

namespace vk {

class AudioClip;
class AudioSource;

/// Where the sound goes: nowhere (headless runs, tests), or the SDL sound device.
enum class AudioOutput { Silent, Device };

class AudioSystem final : public Subsystem {
public:
    /// One voice: a source's clip (started by Play) or one of its one-shots.
    struct Voice {
        VoiceId id = 0;
        const AudioSource* source = nullptr;
        AssetRef<AudioClip> clip;  ///< held until the voice ends, so the back-end may read it
        bool oneShot = false;
        float volumeScale = 1;     ///< a one-shot's share of its source's volume
        double position = 0;       ///< seconds into the current pass
        bool paused = false;

        /// Playing (not paused) from an unmuted source at `threshold` of full volume or louder.
        bool heardAt(float threshold) const;
    };

    /// With AudioOutput::Device, a device that cannot open leaves the run silent, with one
    /// warning on standard error.
    explicit AudioSystem(AudioOutput output = AudioOutput::Silent);
    /// Closes the back-end (and the device) before the voices let go of their clips.
    ~AudioSystem() override;

    /// The current engine's audio system, or nullptr when it runs without one.
    static AudioSystem* find();

    /// Takes the back-end's news with the frame's input: time has passed, voices have ended.
    void readInput() override;
    /// Near the frame's end the voices asked for during it start together, so a sound started and
    /// stopped within one frame (a creature's, hidden as its scene starts) never reaches the ears.
    void render() override { backend_->commit(); }

    // What sources ask for; AudioSource checks that it may play before asking.
    void playClip(const AudioSource& source);
    void playOneShot(const AudioSource& source, const AssetRef<AudioClip>& clip, float volumeScale);
    void stopClip(const AudioSource& source);
    void stopAll(const AudioSource& source);
    void setPaused(const AudioSource& source, bool paused);
    /// The source's volume, pan or mute changed: its voices follow at once.
    void mixChanged(const AudioSource& source);
    void loopChanged(const AudioSource& source);
    /// A mixer changed: the output gain follows at once.
    void outputGainChanged();

    const std::vector<Voice>& voices() const { return voices_; }
    /// The voice of the source's clip, or nullptr when Play's clip is not playing.
    const Voice* clipVoice(const AudioSource& source) const;
    /// How many voices of the source are playing, paused ones left out.
    int playingCount(const AudioSource& source) const;
    /// True when the sound reaches a device.
    bool heard() const { return backend_->heard(); }
    AudioBackend& backend() { return *backend_; }

private:
    void start(const AudioSource& source, const AssetRef<AudioClip>& clip, bool oneShot, float volumeScale);
    void stopWhere(const AudioSource& source, bool clipOnly);
    VoiceMix mixOf(const AudioSource& source, float volumeScale) const;
    bool loops(const Voice& voice) const;

    std::unique_ptr<AudioBackend> backend_;
    std::vector<Voice> voices_;
    std::vector<VoiceId> ended_;  ///< reused by readInput
    VoiceId nextId_ = 1;
};

}  // namespace vk
