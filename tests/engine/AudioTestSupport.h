#pragma once
// Helpers for the audio tests: WAV files written on the fly, a throwaway content folder, and a
// fixture with a silent audio system whose back-end the tests can read.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/core/GameObject.h"
#include "support/EngineFixture.h"

namespace vktest {

/// The layout of a WAV file's samples.
struct WavFormat {
    int rate = 48000;
    int channels = 2;
    int bits = 16;       ///< 8 (unsigned), 16 or 32 (float)
};

/// Writes a WAV file of `frames` frames; `sample(frame, channel)` gives values in -1..1.
inline void writeWav(const std::filesystem::path& file, WavFormat f, std::size_t frames,
                     const std::function<double(std::size_t, int)>& sample) {
    std::vector<unsigned char> data;
    auto put = [&data](std::uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) data.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    for (std::size_t i = 0; i < frames; ++i)
        for (int c = 0; c < f.channels; ++c) {
            double v = std::clamp(sample(i, c), -1.0, 1.0);
            if (f.bits == 8) put(static_cast<std::uint64_t>(std::lround(128 + v * 127)), 1);
            else if (f.bits == 16) put(static_cast<std::uint16_t>(static_cast<std::int16_t>(std::lround(v * 32767))), 2);
            else {
                float x = static_cast<float>(v);
                std::uint32_t bitsOf;
                std::memcpy(&bitsOf, &x, 4);
                put(bitsOf, 4);
            }
        }
    const int blockAlign = f.channels * f.bits / 8;
    std::vector<unsigned char> head;
    auto text = [&head](const char* s) { head.insert(head.end(), s, s + 4); };
    auto num = [&head](std::uint64_t v, int bytes) {
        for (int i = 0; i < bytes; ++i) head.push_back(static_cast<unsigned char>(v >> (8 * i)));
    };
    text("RIFF");
    num(36 + data.size(), 4);
    text("WAVE");
    text("fmt ");
    num(16, 4);
    num(f.bits == 32 ? 3 : 1, 2);  // 3: IEEE float
    num(static_cast<std::uint64_t>(f.channels), 2);
    num(static_cast<std::uint64_t>(f.rate), 4);
    num(static_cast<std::uint64_t>(f.rate * blockAlign), 4);
    num(static_cast<std::uint64_t>(blockAlign), 2);
    num(static_cast<std::uint64_t>(f.bits), 2);
    text("data");
    num(data.size(), 4);
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(head.data()), static_cast<std::streamsize>(head.size()));
    out.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
}

/// A content folder of its own for one test, searched before the others; removed afterwards.
class TempContent {
public:
    TempContent() {
        static int count = 0;
        root_ = std::filesystem::temp_directory_path() /
                ("vornik-audio-" + std::to_string(::getpid()) + "-" + std::to_string(++count));
        for (const char* folder : {"sounds", "mixers", "scenes"}) std::filesystem::create_directories(root_ / folder);
        auto roots = vk::Resources::roots();
        roots.insert(roots.begin(), root_);
        vk::Resources::setRoots(roots);
    }
    ~TempContent() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    const std::filesystem::path& root() const { return root_; }
    /// Writes `text` to `relative` under the folder (and forgets cached lookups).
    void writeText(const std::string& relative, const std::string& text) const {
        std::ofstream(root_ / relative, std::ios::binary) << text;
        vk::Resources::setRoots(vk::Resources::roots());
    }
    /// A 440 Hz tone "sounds/<name>.wav" of `seconds`, 48 kHz stereo.
    void writeTone(const std::string& name, double seconds) const {
        writeWav(root_ / "sounds" / (name + ".wav"), {}, static_cast<std::size_t>(std::lround(seconds * 48000)),
                 [](std::size_t i, int) { return 0.5 * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(i) / 48000); });
        vk::Resources::setRoots(vk::Resources::roots());
    }

private:
    std::filesystem::path root_;
};

/// A clip made in memory, as if loaded under `name`.
inline vk::AssetRef<vk::AudioClip> toneClip(const std::string& name, double seconds) {
    return {vk::AudioClip::tone(name, seconds), name};
}

/// An engine with a silent audio system.
class AudioFixture : public EngineFixture {
protected:
    AudioFixture() : audio(engine.add<vk::AudioSystem>()) {}

    vk::SilentAudioBackend& silent() { return dynamic_cast<vk::SilentAudioBackend&>(audio.backend()); }

    /// A new object holding a source that does not play on awake.
    vk::AudioSource* source(const std::string& name, vk::GameObject* parent = nullptr) {
        vk::GameObject* go = vk::GameObject::create(name);
        if (parent) go->transform().setParent(&parent->transform(), false);
        auto* s = go->addComponent<vk::AudioSource>();
        s->playOnAwake = false;
        return s;
    }

    /// The clips that the back-end plays for `s`, in the order they started.
    std::vector<std::string> heardFrom(const vk::AudioSource& s) {
        std::vector<std::string> names;
        for (const auto& [id, v] : silent().voices())
            if (v.group == s.group()) names.push_back(v.clip);
        return names;
    }
    /// The back-end's voice of `s` playing `clip`; fails the test when there is none.
    const vk::SilentAudioBackend::Voice& voiceOf(const vk::AudioSource& s, const std::string& clip) {
        for (const auto& [id, v] : silent().voices())
            if (v.group == s.group() && v.clip == clip) return v;
        ADD_FAILURE() << "no voice of " << clip;
        static vk::SilentAudioBackend::Voice none;
        return none;
    }

    vk::AudioSystem& audio;
};

using Names = std::vector<std::string>;

}  // namespace vktest
