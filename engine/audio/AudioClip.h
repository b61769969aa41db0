#pragma once
// A sound in the format the mixer plays: 48 kHz, stereo, signed 16-bit. Files are decoded when
// first heard, so a run without an audio device (and a floor's unused sounds) never pays for it.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Resources.h"

namespace vk {

class AudioClip {
public:
    static constexpr int kRate = 48000;     ///< frames a second of every decoded clip
    static constexpr int kChannels = 2;     ///< interleaved left, right

    /// A clip of interleaved stereo samples at kRate.
    AudioClip(std::string name, std::vector<std::int16_t> samples);
    /// A clip of `frames` whose samples `decode` makes when they are first asked for; what it
    /// makes is cut or padded with silence to that length (empty: the clip cannot be heard).
    using Decoder = std::function<std::vector<std::int16_t>()>;
    AudioClip(std::string name, std::size_t frames, Decoder decode);
    /// A clip whose length is known but whose samples are not (an Ogg file read without a
    /// device): it plays for its length on the silent back-end and is not heard on a device.
    AudioClip(std::string name, double seconds);

    /// A sine tone of `seconds` at `hertz` with peak `amplitude` (0..1) on both channels.
    static std::shared_ptr<AudioClip> tone(std::string name, double seconds, double hertz = 440,
                                           double amplitude = 0.5);

    const std::string& name() const { return name_; }
    /// Seconds of one pass through the clip.
    double length() const { return static_cast<double>(frames_) / kRate; }
    std::size_t frames() const { return frames_; }
    /// Interleaved stereo samples, decoded on the first call; empty for a clip that cannot be heard.
    const std::vector<std::int16_t>& samples() const;
    bool audible() const { return !samples().empty(); }
    /// True once the samples are in memory.
    bool decoded() const { return !decode_; }

private:
    std::string name_;
    mutable std::vector<std::int16_t> samples_;
    mutable Decoder decode_;
    std::size_t frames_ = 0;
};

template <>
struct AssetTraits<AudioClip> {
    static constexpr const char* folder = "sounds";
    static constexpr std::string_view extensions[] = {".wav", ".ogg"};
    static std::shared_ptr<AudioClip> load(const std::filesystem::path& file, std::string_view name,
                                           std::string& error);
};

}  // namespace vk
