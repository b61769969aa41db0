#include "engine/audio/ClipDecoding.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/audio/AudioClip.h"

namespace vk {
namespace {

constexpr SDL_AudioFormat kSampleFormat = AUDIO_S16SYS;

/// Reads `bytes` as an SDL stream; SDL only reads through it.
SDL_RWops* readerOf(std::string_view bytes) {
    return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

/// The frames that `length` bytes of `from` make at the mix rate.
std::size_t outputFrames(const SDL_AudioSpec& from, Uint32 length) {
    const Uint32 frameBytes = SDL_AUDIO_BITSIZE(from.format) / 8 * from.channels;
    if (length < frameBytes || frameBytes == 0 || from.freq <= 0) return 0;
    return static_cast<std::size_t>(std::llround(double(length / frameBytes) * AudioClip::kRate / from.freq));
}

bool convert(const SDL_AudioSpec& from, const Uint8* data, Uint32 length, std::vector<std::int16_t>& samples,
             std::string& error) {
    samples.clear();
    const Uint32 frameBytes = SDL_AUDIO_BITSIZE(from.format) / 8 * from.channels;
    if (length < frameBytes || frameBytes == 0 || from.freq <= 0) return true;
    SDL_AudioStream* stream =
        SDL_NewAudioStream(from.format, from.channels, from.freq, kSampleFormat, AudioClip::kChannels, AudioClip::kRate);
    if (!stream) {
        error = std::string("cannot convert its sample format: ") + SDL_GetError();
        return false;
    }
    // The resampler holds back the last few milliseconds even when flushed: feed it the last
    // frame again for a tenth of a second, then cut the result to the length of the input.
    const Uint32 frames = length / frameBytes;
    std::vector<Uint8> tail(static_cast<std::size_t>(from.freq / 10 + 1) * frameBytes);
    for (std::size_t at = 0; at < tail.size(); at += frameBytes)
        SDL_memcpy(tail.data() + at, data + (frames - 1) * frameBytes, frameBytes);
    bool ok = SDL_AudioStreamPut(stream, data, static_cast<int>(frames * frameBytes)) == 0 &&
              SDL_AudioStreamPut(stream, tail.data(), static_cast<int>(tail.size())) == 0 &&
              SDL_AudioStreamFlush(stream) == 0;
    int available = ok ? SDL_AudioStreamAvailable(stream) : 0;
    samples.assign(static_cast<std::size_t>(available) / sizeof(std::int16_t), 0);
    if (ok && available > 0) ok = SDL_AudioStreamGet(stream, samples.data(), available) == available;
    if (!ok) error = std::string("cannot convert its samples: ") + SDL_GetError();
    SDL_FreeAudioStream(stream);
    std::size_t wanted = outputFrames(from, length);
    samples.resize(std::min(samples.size() / AudioClip::kChannels, wanted) * AudioClip::kChannels);
    return ok;
}

std::uint64_t readLittleEndian(const unsigned char* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

constexpr std::size_t kPageHeader = 27;  ///< "OggS" up to the segment count

/// The first packet's start and length if `at` begins a well-formed page header.
bool pageAt(std::string_view bytes, std::size_t at, std::size_t& body, std::size_t& bodyLength) {
    if (at + kPageHeader > bytes.size() || bytes.compare(at, 4, "OggS") != 0) return false;
    auto* p = reinterpret_cast<const unsigned char*>(bytes.data() + at);
    std::size_t segments = p[26];
    if (at + kPageHeader + segments > bytes.size()) return false;
    bodyLength = 0;
    for (std::size_t i = 0; i < segments; ++i) bodyLength += p[kPageHeader + i];
    body = at + kPageHeader + segments;
    return body + bodyLength <= bytes.size();
}

}  // namespace

bool decodeWav(std::string_view bytes, std::vector<std::int16_t>& samples, std::string& error) {
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(readerOf(bytes), 1, &format, &data, &length)) {
        error = std::string("not a WAV file SDL can read: ") + SDL_GetError();
        return false;
    }
    bool ok = convert(format, data, length, samples, error);
    SDL_FreeWAV(data);
    return ok;
}

std::optional<std::size_t> wavFrames(std::string_view bytes, std::string& error) {
    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 length = 0;
    if (!SDL_LoadWAV_RW(readerOf(bytes), 1, &format, &data, &length)) {
        error = std::string("not a WAV file SDL can read: ") + SDL_GetError();
        return std::nullopt;
    }
    SDL_FreeWAV(data);
    return outputFrames(format, length);
}

std::optional<bool> decodeWithMixer(std::string_view bytes, std::vector<std::int16_t>& samples, std::string& error) {
    int rate = 0, channels = 0;
    Uint16 format = 0;
    if (!Mix_QuerySpec(&rate, &format, &channels)) return std::nullopt;
    // The mixer converts what it loads to the device format, which is ours when it opened as asked.
    if (rate != AudioClip::kRate || format != kSampleFormat || channels != AudioClip::kChannels) return std::nullopt;
    Mix_Chunk* chunk = Mix_LoadWAV_RW(readerOf(bytes), 1);
    if (!chunk) {
        error = std::string("cannot decode it: ") + Mix_GetError();
        return false;
    }
    samples.assign(chunk->alen / sizeof(std::int16_t), 0);
    std::memcpy(samples.data(), chunk->abuf, samples.size() * sizeof(std::int16_t));
    samples.resize(samples.size() - samples.size() % AudioClip::kChannels);
    Mix_FreeChunk(chunk);
    return true;
}

std::optional<double> oggSeconds(std::string_view bytes, std::string& error) {
    std::size_t body = 0, bodyLength = 0;
    if (!pageAt(bytes, 0, body, bodyLength)) {
        error = "not an Ogg stream";
        return std::nullopt;
    }
    auto* packet = reinterpret_cast<const unsigned char*>(bytes.data() + body);
    std::string_view head = bytes.substr(body, bodyLength);
    double rate = 0;
    std::uint64_t skip = 0;
    if (bodyLength >= 16 && head.compare(0, 7, "\x01vorbis") == 0) {
        rate = static_cast<double>(readLittleEndian(packet + 12, 4));
    } else if (bodyLength >= 12 && head.compare(0, 8, "OpusHead") == 0) {
        rate = 48000;  // Opus positions count 48 kHz samples whatever the input rate was
        skip = readLittleEndian(packet + 10, 2);
    }
    if (rate <= 0) {
        error = "an Ogg stream that is neither Vorbis nor Opus";
        return std::nullopt;
    }
    // The last page's granule position is the stream's length in samples.
    for (std::size_t at = bytes.rfind("OggS"); at != std::string_view::npos && at > 0; at = bytes.rfind("OggS", at - 1)) {
        if (!pageAt(bytes, at, body, bodyLength)) continue;
        auto granule = static_cast<std::int64_t>(readLittleEndian(reinterpret_cast<const unsigned char*>(bytes.data() + at + 6), 8));
        if (granule < 0) continue;  // -1: no packet ends on this page
        double samples = static_cast<double>(granule) - static_cast<double>(skip);
        return samples > 0 ? samples / rate : 0.0;
    }
    error = "an Ogg stream with no audio pages";
    return std::nullopt;
}

}  // namespace vk
