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
#include "engine/audio/MasterBus.h"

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

/// The post-mix step: the mixer's sum through the master bus; runs on the audio thread.
void runMasterBus(void* bus, Uint8* stream, int bytes) {
    static_cast<MasterBus*>(bus)->process(reinterpret_cast<Sint16*>(stream), static_cast<std::size_t>(bytes) / 4);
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
    /// The voice's gain on each side, headroom included: set by the game, read by the audio thread.
    std::atomic<float> left{0}, right{0};
    float heardLeft = 0, heardRight = 0;  ///< the audio thread's last gains, where a change glides from
    bool pending = false;       ///< started by the game, not yet handed to the mixer
    bool pausePending = false;  ///< paused before it was handed over
};

/// A channel's own effect: scales its voice by the channel's gains before the mixer sums it, in
/// place of the mixer's coarse volume steps. A change glides over one buffer, so a source that
/// follows the player changes level without zipper noise. Runs on the audio thread.
void voiceGain(int, void* stream, int bytes, void* channel) {
    Channel& c = *static_cast<Channel*>(channel);
    const float left = c.left.load(std::memory_order_relaxed), right = c.right.load(std::memory_order_relaxed);
    auto* samples = static_cast<Sint16*>(stream);
    const int frames = bytes / 4;
    for (int f = 0; f < frames; ++f) {
        const float t = static_cast<float>(f + 1) / static_cast<float>(frames);
        const float l = c.heardLeft + (left - c.heardLeft) * t, r = c.heardRight + (right - c.heardRight) * t;
        samples[2 * f] = static_cast<Sint16>(std::lround(static_cast<float>(samples[2 * f]) * l));
        samples[2 * f + 1] = static_cast<Sint16>(std::lround(static_cast<float>(samples[2 * f + 1]) * r));
    }
    c.heardLeft = left;
    c.heardRight = right;
}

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
    void setMasterGain(float gain) override { bus_.setGain(gain); }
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
    MasterBus bus_{AudioClip::kRate};
};

SdlAudioBackend::SdlAudioBackend() {
    Mix_AllocateChannels(kFirstChannels);
    for (int i = 0; i < kFirstChannels; ++i) channels_.push_back(std::make_unique<Channel>());
    takeNews();
    Mix_ChannelFinished(channelFinished);
    Mix_SetPostMix(runMasterBus, &bus_);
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
    // The mixer drops a channel's effects when its voice ends: the gain goes on again for each
    // voice, starting at its own level (the channel is not playing, so the audio thread is not
    // reading it).
    applyMix(index);
    c.heardLeft = c.left.load();
    c.heardRight = c.right.load();
    Mix_Volume(index, MIX_MAX_VOLUME);
    Mix_UnregisterEffect(index, voiceGain);  // left behind by a play the mixer refused
    Mix_RegisterEffect(index, voiceGain, nullptr, &c);
    if (Mix_PlayChannel(index, &c.chunk, loops) != index) return false;
    c.busy = true;
    return true;
}

void SdlAudioBackend::applyMix(int index) {
    Channel& c = *channels_[static_cast<std::size_t>(index)];
    // Balance: the far side fades out as the pan moves, the near side stays whole.
    const float volume = std::clamp(c.mix.volume, 0.0f, 1.0f) * MasterBus::kMixHeadroom;
    const float pan = std::clamp(c.mix.pan, -1.0f, 1.0f);
    c.left.store(volume * std::min(1.0f, 1.0f - pan), std::memory_order_relaxed);
    c.right.store(volume * std::min(1.0f, 1.0f + pan), std::memory_order_relaxed);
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
