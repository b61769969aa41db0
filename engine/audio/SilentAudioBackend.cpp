/*
 * Keeps a record per voice and moves it forward only by the seconds given to update, which also
 * reports voices that ran out; stop and stopGroup erase records without reporting them.
 */
#include "engine/audio/SilentAudioBackend.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"

namespace vk {

bool SilentAudioBackend::start(VoiceId id, const AudioClip& clip, bool loop, VoiceMix mix, int group) {
    // An id already present has its record replaced. The end starts at one pass and is ignored
    // while the voice loops.
    voices_[id] = Voice{clip.name(), group, mix, loop, false, clip.length(), 0, clip.length()};
    return true;
}

void SilentAudioBackend::stopGroup(int group) {
    std::erase_if(voices_, [group](const auto& entry) { return entry.second.group == group; });
}

void SilentAudioBackend::setMix(VoiceId id, VoiceMix mix) {
    if (auto it = voices_.find(id); it != voices_.end()) it->second.mix = mix;
}

void SilentAudioBackend::setLoop(VoiceId id, bool loop, double secondsLeft) {
    auto it = voices_.find(id);
    if (it == voices_.end()) return;
    Voice& v = it->second;
    v.loop = loop;
    // Played time spans all passes: a 2 s clip at 5 s with 1 s left ends at 6.
    if (!loop) v.endsAt = v.played + std::max(0.0, secondsLeft);  // it ends with its current pass
}

void SilentAudioBackend::setPaused(VoiceId id, bool paused) {
    if (auto it = voices_.find(id); it != voices_.end()) it->second.paused = paused;
}

void SilentAudioBackend::update(double seconds, std::vector<VoiceId>& ended) {
    for (auto it = voices_.begin(); it != voices_.end();) {
        Voice& v = it->second;
        if (!v.paused) v.played += seconds;
        if (!v.loop && v.played >= v.endsAt) {
            ended.push_back(it->first);
            it = voices_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace vk
