/*
 * Keeps the gains of mixer assets and folds them into one output gain. Each mixer enters a shared
 * list when built and leaves it when destroyed, and each of these events, like a changed
 * parameter, makes the audio system read the product of all listed mixers again. Loading checks
 * the whole JSON document before a mixer is built, so a faulty file never touches the output.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/persist/BoundedJson.h"

namespace vk {
namespace {

/// Mixers alive, so the output gain needs no owner to ask; main thread only. Never freed:
/// cached mixers die with the resource store at exit, possibly after this list would have.
std::vector<const AudioMixer*>& liveMixers() {
    static auto* mixers = new std::vector<const AudioMixer*>;
    return *mixers;
}

// Without an audio system the change needs no delivery: a system built later reads outputGain() in
// its constructor.
void outputGainChanged() {
    if (AudioSystem* audio = AudioSystem::find()) audio->outputGainChanged();
}

}  // namespace

float decibelsToGain(float decibels) {
    if (!(decibels > kSilentDecibels)) return 0.0f;  // NaN too: never louder than asked
    // 20 decibels are a factor of ten: -20 gives 0.1, 0 gives 1, and 35 is clamped to 20 and gives
    // 10.
    return std::pow(10.0f, std::min(decibels, kLoudestDecibels) / 20.0f);
}

AudioMixer::AudioMixer(std::map<std::string, float, std::less<>> exposed) : exposed_(std::move(exposed)) {
    // Listed before the notice goes out, so the product read in response already includes this
    // mixer; the destructor likewise leaves the list first.
    liveMixers().push_back(this);
    outputGainChanged();
}

AudioMixer::~AudioMixer() {
    std::erase(liveMixers(), this);
    outputGainChanged();
}

bool AudioMixer::setFloat(std::string_view name, float decibels) {
    auto it = exposed_.find(name);
    if (it == exposed_.end()) return false;
    // An unchanged value causes no notice. The value is stored as given, so getFloat returns 35
    // even though the gain is clamped at 20.
    if (it->second != decibels) {
        it->second = decibels;
        outputGainChanged();
    }
    return true;
}

bool AudioMixer::getFloat(std::string_view name, float& decibels) const {
    auto it = exposed_.find(name);
    // An unknown name leaves the caller's variable as it was.
    if (it == exposed_.end()) return false;
    decibels = it->second;
    return true;
}

float AudioMixer::gain() const {
    float g = 1.0f;
    // Multiplying gains adds decibels: -5 and -15 together give 0.1. One silent parameter silences
    // the mixer, and through outputGain() everything else.
    for (const auto& [name, decibels] : exposed_) g *= decibelsToGain(decibels);
    return g;
}

float AudioMixer::outputGain() {
    float g = 1.0f;
    for (const AudioMixer* m : liveMixers()) g *= m->gain();
    return g;
}

std::shared_ptr<AudioMixer> AssetTraits<AudioMixer>::load(const std::filesystem::path& file, std::string_view,
                                                          std::string& error) {
    using json = nlohmann::json;
    const std::optional<json> parsed = readContentJson(file, error);
    if (!parsed) return nullptr;
    std::string where = file.filename().string() + ": ";
    if (!parsed->is_object()) {
        error = where + "not a JSON object";
        return nullptr;
    }
    const json& doc = *parsed;
    for (auto& [key, value] : doc.items())
        if (key != "exposed") {
            error = where + "field \"" + key + "\": unknown (expected exposed)";
            return nullptr;
        }
    // A missing field becomes a null value, which fails the object test below, so absent and
    // mistyped share one error. An empty object passes and gives a mixer of gain 1.
    const json& exposed = doc.contains("exposed") ? doc["exposed"] : json();
    if (!exposed.is_object()) {
        error = where + "field \"exposed\": expected an object of parameter names and decibels";
        return nullptr;
    }
    std::map<std::string, float, std::less<>> parameters;
    for (auto& [name, value] : exposed.items()) {
        if (!value.is_number()) {
            error = where + "field \"exposed." + name + "\": expected a number of decibels, got " + jsonExcerpt(value);
            return nullptr;
        }
        parameters.emplace(name, value.get<float>());
    }
    return std::make_shared<AudioMixer>(std::move(parameters));
}

}  // namespace vk
