#pragma once
// A mixer asset: named, exposed gains in decibels, all of them on the master bus.
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"

namespace vk {

/// Gains at or below this many decibels are silence, exactly.
inline constexpr float kSilentDecibels = -80.0f;
/// The loudest gain a parameter may ask for.
inline constexpr float kLoudestDecibels = 20.0f;

/// 10^(dB/20), with kSilentDecibels and below giving 0 and the top clamped to kLoudestDecibels.
float decibelsToGain(float decibels);

/// A mixer file ("mixers/<Name>.mixer.json") holds {"exposed": {"volume": 0}}: each exposed
/// parameter is a gain in decibels applied to everything the game plays.
class AudioMixer {
public:
    explicit AudioMixer(std::map<std::string, float, std::less<>> exposed);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    /// Sets an exposed parameter (decibels); false, changing nothing, if `name` is not exposed.
    bool setFloat(std::string_view name, float decibels);
    /// The parameter's value; false if `name` is not exposed.
    bool getFloat(std::string_view name, float& decibels) const;
    /// The linear gain of all this mixer's parameters together.
    float gain() const;

    /// The gain reaching the output: the product of every mixer alive (1 with none).
    static float outputGain();

private:
    std::map<std::string, float, std::less<>> exposed_;
};

template <>
struct AssetTraits<AudioMixer> {
    static constexpr const char* folder = "mixers";
    static constexpr std::string_view extensions[] = {".mixer.json"};
    static std::shared_ptr<AudioMixer> load(const std::filesystem::path& file, std::string_view name,
                                            std::string& error);
};

}  // namespace vk
