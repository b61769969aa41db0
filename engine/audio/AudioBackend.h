#pragma once
// Where voices sound: a device, or the silent back-end that only keeps count. The rules of what
// plays live in AudioSystem; a back-end only starts, shapes and ends voices when told.
#include <cstdint>
#include <vector>

namespace vk {

class AudioClip;

/// One playing clip; ids are never reused within a run.
using VoiceId = std::uint32_t;

/// What a voice sounds like: volume 0..1 (the source's volume, scale and mute together) and
/// stereo pan -1 (left) .. 1 (right).
struct VoiceMix {
    float volume = 1;
    float pan = 0;
    bool operator==(const VoiceMix&) const = default;
};

class AudioBackend {
public:
    virtual ~AudioBackend() = default;

    /// True for a sound device, false for the silent back-end.
    virtual bool heard() const = 0;
    /// Starts `clip` from its beginning as voice `id` in `group` (one group per source); false if
    /// it cannot play it. `clip` outlives the voice: the caller holds it until the voice ends.
    virtual bool start(VoiceId id, const AudioClip& clip, bool loop, VoiceMix mix, int group) = 0;
    /// Ends a voice now; it is not reported as ended.
    virtual void stop(VoiceId id) = 0;
    /// Ends every voice of `group` now; they are not reported as ended.
    virtual void stopGroup(int group) = 0;
    virtual void setMix(VoiceId id, VoiceMix mix) = 0;
    /// Turns looping on or off for a playing voice; `secondsLeft` is what remains of its pass.
    virtual void setLoop(VoiceId id, bool loop, double secondsLeft) = 0;
    virtual void setPaused(VoiceId id, bool paused) = 0;
    /// The linear gain applied to the whole output (0 is silence).
    virtual void setMasterGain(float gain) = 0;
    /// Lets `seconds` of real time pass and appends the voices that came to their end since.
    virtual void update(double seconds, std::vector<VoiceId>& ended) = 0;
    /// The frame's requests are complete: voices started since the last commit may sound now.
    /// A voice started and ended between two commits is never heard.
    virtual void commit() {}
};

}  // namespace vk
