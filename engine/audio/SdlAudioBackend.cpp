#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace vk {
namespace {

constexpr int kBufferFrames = 512;
constexpr int kFirstChannels = 32;

// SDL_mixer reports a finished channel on the audio thread (or, for a halt, inside the halting
// call), with no user data: the news waits here for the main thread.
std::mutex gNewsLock;
std::vector<int> gNews;

void channelFinished(int channel) {
    std::lock_guard lock(gNewsLock);
    gNews.push_back(channel);
}

std::vector<int> takeNews() {
    std::vector<int> news;
    std::lock_guard lock(gNewsLock);
    news.swap(gNews);
    gNews.reserve(news.capacity());  // the audio thread should not have to allocate
    return news;
}

/// Scales the finished mix by the master gain (an atomic float), saturating; runs on the audio thread.
void applyMasterGain(void* gainOfOutput, Uint8* stream, int bytes) {
    float gain = static_cast<std::atomic<float>*>(gainOfOutput)->load(std::memory_order_relaxed);
    if (gain == 1.0f) return;
    if (gain <= 0.0f) {
        SDL_memset(stream, 0, static_cast<std::size_t>(bytes));
        return;
    }
    auto* samples = reinterpret_cast<Sint16*>(stream);
    for (int i = 0, n = bytes / 2; i < n; ++i) {
        long v = std::lround(static_cast<float>(samples[i]) * gain);
        samples[i] = static_cast<Sint16>(std::clamp(v, -32768L, 32767L));
    }
}

/// One mixer channel and the voice on it. A channel stays busy until its finished news is read,
/// so a channel is never reused while news of its last voice may still be on the way.
struct Channel {
    VoiceId voice = 0;          ///< 0: none (free, or halted and waiting for its news)
    bool busy = false;
    Mix_Chunk chunk{};          ///< points into the voice's clip; SDL reads it while playing
    bool looping = false;       ///< started with endless loops
    bool restartOnEnd = false;  ///< looping was turned on after a single-pass start
    int group = -1;
    VoiceMix mix;
    bool pending = false;       ///< started by the game, not yet handed to the mixer
    bool pausePending = false;  ///< paused before it was handed over
};

class SdlAudioBackend final : public AudioBackend {
public:
    SdlAudioBackend();
    ~SdlAudioBackend() override;

    bool heard() const override { return true; }
    bool start(VoiceId id, const AudioClip& clip, bool loop, VoiceMix mix, int group) override;
    void stop(VoiceId id) override;
    void stopGroup(int group) override;
    void setMix(VoiceId id, VoiceMix mix) override;
    void setLoop(VoiceId id, bool loop, double secondsLeft) override;
    void setPaused(VoiceId id, bool paused) override;
    void setMasterGain(float gain) override { gain_.store(gain, std::memory_order_relaxed); }
    void update(double seconds, std::vector<VoiceId>& ended) override;
    void commit() override;

private:
    int freeChannel();
    bool play(int index, int loops);
    void applyMix(int index);
    /// Frees the channels whose news came; their voices have ended unless they were halted.
    void readNews();
    void forget(VoiceId id);
    /// A voice that never reached the mixer: its channel is free again at once.
    bool dropPending(int index);

    std::vector<std::unique_ptr<Channel>> channels_;  // stable addresses: SDL holds the chunks
    std::unordered_map<VoiceId, int> channelOf_;
    std::vector<VoiceId> ended_;
    std::atomic<float> gain_{1.0f};
};

SdlAudioBackend::SdlAudioBackend() {
    Mix_AllocateChannels(kFirstChannels);
    for (int i = 0; i < kFirstChannels; ++i) channels_.push_back(std::make_unique<Channel>());
    takeNews();
    Mix_ChannelFinished(channelFinished);
    Mix_SetPostMix(applyMasterGain, &gain_);
}

SdlAudioBackend::~SdlAudioBackend() {
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    takeNews();
}

int SdlAudioBackend::freeChannel() {
    readNews();
    for (std::size_t i = 0; i < channels_.size(); ++i)
        if (!channels_[i]->busy) return static_cast<int>(i);
    // Every channel busy: double them; SDL keeps the ones playing as they are.
    int index = static_cast<int>(channels_.size());
    int count = Mix_AllocateChannels(index * 2);
    while (static_cast<int>(channels_.size()) < count) channels_.push_back(std::make_unique<Channel>());
    return index < count ? index : -1;
}

bool SdlAudioBackend::start(VoiceId id, const AudioClip& clip, bool loop, VoiceMix mix, int group) {
    if (!clip.audible()) return false;
    int index = freeChannel();
    if (index < 0) return false;
    Channel& c = *channels_[static_cast<std::size_t>(index)];
    const auto& samples = clip.samples();
    c.chunk = Mix_Chunk{0, reinterpret_cast<Uint8*>(const_cast<std::int16_t*>(samples.data())),
                        static_cast<Uint32>(samples.size() * sizeof(std::int16_t)), MIX_MAX_VOLUME};
    c.voice = id;
    c.looping = loop;
    c.restartOnEnd = false;
    c.group = group;
    c.mix = mix;
    c.pending = true;
    c.pausePending = false;
    c.busy = true;  // reserved until it plays or is dropped
    Mix_GroupChannel(index, group);
    channelOf_[id] = index;
    return true;
}

void SdlAudioBackend::commit() {
    for (std::size_t i = 0; i < channels_.size(); ++i) {
        Channel& c = *channels_[i];
        if (!c.pending) continue;
        c.pending = false;
        c.busy = false;
        const int index = static_cast<int>(i);
        if (!play(index, c.looping ? -1 : 0)) {
            // The mixer refused it: report it ended, as if it had played to its end at once.
            ended_.push_back(c.voice);
            channelOf_.erase(c.voice);
            c.voice = 0;
        } else if (c.pausePending) {
            Mix_Pause(index);
        }
    }
}

bool SdlAudioBackend::dropPending(int index) {
    Channel& c = *channels_[static_cast<std::size_t>(index)];
    if (!c.pending) return false;
    c.pending = false;
    c.busy = false;
    return true;
}

bool SdlAudioBackend::play(int index, int loops) {
    Channel& c = *channels_[static_cast<std::size_t>(index)];
    // The mixer dropped this channel's panning when its last voice ended: set it again.
    applyMix(index);
    if (Mix_PlayChannel(index, &c.chunk, loops) != index) return false;
    c.busy = true;
    return true;
}

void SdlAudioBackend::applyMix(int index) {
    const VoiceMix& mix = channels_[static_cast<std::size_t>(index)]->mix;
    Mix_Volume(index, static_cast<int>(std::lround(std::clamp(mix.volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
    // Balance: the far side fades out as the pan moves, the near side stays whole.
    float pan = std::clamp(mix.pan, -1.0f, 1.0f);
    auto left = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f - pan)));
    auto right = static_cast<Uint8>(std::lround(255 * std::min(1.0f, 1.0f + pan)));
    Mix_SetPanning(index, left, right);
}

void SdlAudioBackend::forget(VoiceId id) {
    auto it = channelOf_.find(id);
    if (it == channelOf_.end()) return;
    channels_[static_cast<std::size_t>(it->second)]->voice = 0;
    channelOf_.erase(it);
}

void SdlAudioBackend::stop(VoiceId id) {
    auto it = channelOf_.find(id);
    if (it == channelOf_.end()) return;
    int index = it->second;
    forget(id);
    if (dropPending(index)) return;
    Mix_HaltChannel(index);
    readNews();
}

void SdlAudioBackend::stopGroup(int group) {
    std::vector<VoiceId> doomed;
    for (const auto& [id, index] : channelOf_)
        if (channels_[static_cast<std::size_t>(index)]->group == group) doomed.push_back(id);
    for (VoiceId id : doomed) {
        int index = channelOf_[id];
        forget(id);
        dropPending(index);
    }
    Mix_HaltGroup(group);
    readNews();
}

void SdlAudioBackend::setMix(VoiceId id, VoiceMix mix) {
    auto it = channelOf_.find(id);
    if (it == channelOf_.end()) return;
    Channel& c = *channels_[static_cast<std::size_t>(it->second)];
    if (c.mix == mix) return;
    c.mix = mix;
    if (!c.pending) applyMix(it->second);  // a pending voice takes its mix when it plays
}

void SdlAudioBackend::setLoop(VoiceId id, bool loop, double secondsLeft) {
    auto it = channelOf_.find(id);
    if (it == channelOf_.end()) return;
    Channel& c = *channels_[static_cast<std::size_t>(it->second)];
    if (c.pending) {
        c.looping = loop;
        return;
    }
    if (c.looping) {
        // A chunk's loop count is fixed once it plays: end an endless one when its pass ends
        // (the pass is known to the frame), or cancel that ending.
        int ms = loop ? -1 : std::max(1, static_cast<int>(std::lround(secondsLeft * 1000)));
        Mix_ExpireChannel(it->second, ms);
    } else {
        c.restartOnEnd = loop;  // restarted when its single pass ends; the gap is under a frame
    }
}

void SdlAudioBackend::setPaused(VoiceId id, bool paused) {
    auto it = channelOf_.find(id);
    if (it == channelOf_.end()) return;
    Channel& c = *channels_[static_cast<std::size_t>(it->second)];
    if (c.pending) {
        c.pausePending = paused;
        return;
    }
    if (paused) Mix_Pause(it->second);
    else Mix_Resume(it->second);
}

void SdlAudioBackend::readNews() {
    for (int index : takeNews()) {
        if (index < 0 || index >= static_cast<int>(channels_.size())) continue;
        Channel& c = *channels_[static_cast<std::size_t>(index)];
        c.busy = false;
        if (!c.voice) continue;  // halted on purpose
        if (c.restartOnEnd) {
            c.restartOnEnd = false;
            c.looping = true;
            if (play(index, -1)) continue;
        }
        ended_.push_back(c.voice);
        channelOf_.erase(c.voice);
        c.voice = 0;
    }
}

void SdlAudioBackend::update(double, std::vector<VoiceId>& ended) {
    readNews();
    ended.insert(ended.end(), ended_.begin(), ended_.end());
    ended_.clear();
}

}  // namespace

std::unique_ptr<AudioBackend> openSdlAudio(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = std::string("cannot start SDL audio: ") + SDL_GetError();
        return nullptr;
    }
    Mix_Init(MIX_INIT_OGG);  // decoders load on demand as well; this only loads Ogg early
    if (Mix_OpenAudioDevice(AudioClip::kRate, AUDIO_S16SYS, AudioClip::kChannels, kBufferFrames, nullptr, 0) != 0) {
        error = std::string("cannot open the sound device: ") + Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    return std::make_unique<SdlAudioBackend>();
}

}  // namespace vk
