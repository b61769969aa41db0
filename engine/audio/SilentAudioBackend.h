#pragma once
// The back-end of runs without a sound device: nothing is heard, but it keeps what plays, for how
// long and how loud, and ends each voice when its clip would have ended.
#include <map>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace vk {

class SilentAudioBackend final : public AudioBackend {
public:
    /// What the back-end was told about one voice.
    struct Voice {
        std::string clip;   ///< the clip's resource name
        int group = 0;
        VoiceMix mix;
        bool loop = false;
        bool paused = false;
        double length = 0;  ///< seconds of one pass
        double played = 0;  ///< seconds sounded so far, over all passes
        double endsAt = 0;  ///< the `played` at which a voice that does not loop ends
    };

    bool heard() const override { return false; }
    bool start(VoiceId id, const AudioClip& clip, bool loop, VoiceMix mix, int group) override;
    void stop(VoiceId id) override { voices_.erase(id); }
    void stopGroup(int group) override;
    void setMix(VoiceId id, VoiceMix mix) override;
    void setLoop(VoiceId id, bool loop, double secondsLeft) override;
    void setPaused(VoiceId id, bool paused) override;
    void setMasterGain(float gain) override { masterGain_ = gain; }
    void update(double seconds, std::vector<VoiceId>& ended) override;

    const std::map<VoiceId, Voice>& voices() const { return voices_; }
    float masterGain() const { return masterGain_; }

private:
    std::map<VoiceId, Voice> voices_;
    float masterGain_ = 1;
};

}  // namespace vk
