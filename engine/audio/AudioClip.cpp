/*
 * Builds clips in one of three states: samples in hand, a frame count with a decoder to run later,
 * or a bare length. The asset loader picks the state: a .wav file gets its layout read and its
 * decoding put off, other files are decoded at once, and where that gives no answer only their
 * length is kept. The frame count is fixed at construction, so length and timing never wait for
 * decoding; samples() settles the rest on its first call.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

#include "engine/audio/ClipDecoding.h"

namespace vk {

// frames_ is declared after samples_, so it is computed from the vector already moved in. The
// division drops an odd last sample: 9 samples make 4 frames.
AudioClip::AudioClip(std::string name, std::vector<std::int16_t> samples)
    : name_(std::move(name)), samples_(std::move(samples)), frames_(samples_.size() / kChannels) {}

AudioClip::AudioClip(std::string name, std::size_t frames, Decoder decode)
    : name_(std::move(name)), decode_(std::move(decode)), frames_(frames) {}

const std::vector<std::int16_t>& AudioClip::samples() const {
    if (decode_) {
        samples_ = decode_();
        // Dropped even when decoding gave nothing, so a failed file is tried and reported once and
        // the clip stays inaudible.
        decode_ = nullptr;
        // The file may have changed since its layout was read; resizing keeps the samples in step
        // with frames_. An empty result stays empty, since padding it would make audible() true.
        if (!samples_.empty()) samples_.resize(frames_ * kChannels, 0);
    }
    return samples_;
}

// A negative length counts as 0; 1.5 seconds give 72000 frames.
AudioClip::AudioClip(std::string name, double seconds)
    : name_(std::move(name)), frames_(static_cast<std::size_t>(std::llround(std::max(0.0, seconds) * kRate))) {}

std::shared_ptr<AudioClip> AudioClip::tone(std::string name, double seconds, double hertz, double amplitude) {
    auto frames = static_cast<std::size_t>(std::llround(seconds * kRate));
    std::vector<std::int16_t> samples(frames * kChannels);
    for (std::size_t i = 0; i < frames; ++i) {
        double v = amplitude * std::sin(2 * std::numbers::pi * hertz * static_cast<double>(i) / kRate);
        // Full amplitude 1 maps to 32767, the top of the 16-bit range, so amplitude must not
        // exceed 1.
        samples[2 * i] = samples[2 * i + 1] = static_cast<std::int16_t>(std::lround(v * 32767));
    }
    return std::make_shared<AudioClip>(std::move(name), std::move(samples));
}

std::shared_ptr<AudioClip> AssetTraits<AudioClip>::load(const std::filesystem::path& file, std::string_view name,
                                                        std::string& error) {
    bool read = false;
    std::string bytes = Resources::readText(file, &read);
    std::string where = file.filename().string() + ": ";
    if (!read) {
        error = where + "cannot be read";
        return nullptr;
    }
    std::vector<std::int16_t> samples;
    std::string why;
    if (file.extension() == ".wav") {
        // Only the layout now; the file is read again and decoded when the clip is first heard.
        if (std::optional<std::size_t> frames = wavFrames(bytes, why))
            return std::make_shared<AudioClip>(std::string(name), *frames, [file] {
                bool again = false;
                std::string text = Resources::readText(file, &again), failed;
                std::vector<std::int16_t> decoded;
                if (!again || !decodeWav(text, decoded, failed))
                    std::fprintf(stderr, "vornik: %s: %s\n", file.filename().c_str(), again ? failed.c_str() : "cannot be read");
                return decoded;
            });
    } else if (std::optional<bool> decoded = decodeWithMixer(bytes, samples, why)) {
        // A result of false falls through to the error below with its reason in why; only an empty
        // result goes on to the length-only branch.
        if (*decoded) return std::make_shared<AudioClip>(std::string(name), std::move(samples));
    } else if (std::optional<double> seconds = oggSeconds(bytes, why)) {
        // No device to decode with: the silent back-end needs only the length.
        return std::make_shared<AudioClip>(std::string(name), *seconds);
    }
    error = where + why;
    return nullptr;
}

}  // namespace vk
