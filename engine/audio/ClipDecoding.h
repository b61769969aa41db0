#pragma once
// Turning sound files into AudioClip's sample format (48 kHz, stereo, signed 16-bit).
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vk {

/// Decodes a WAV file (any rate, mono or stereo, 8/16/24/32-bit or float, ADPCM) and converts
/// it; false with `error` set on a fault. Needs no audio device.
bool decodeWav(std::string_view bytes, std::vector<std::int16_t>& samples, std::string& error);

/// The length in frames at AudioClip::kRate of what decodeWav makes of a WAV file, from its
/// layout, without converting it; nullopt with `error` set on a fault.
std::optional<std::size_t> wavFrames(std::string_view bytes, std::string& error);

/// Decodes any file SDL_mixer reads (Ogg Vorbis, Opus, ...) through the open mixer; nullopt when
/// no mixer is open, false with `error` set when the file does not decode.
std::optional<bool> decodeWithMixer(std::string_view bytes, std::vector<std::int16_t>& samples, std::string& error);

/// The length in seconds of an Ogg Vorbis or Opus stream, read from its headers and its last
/// page, without decoding it; nullopt with `error` set if it is not such a stream.
std::optional<double> oggSeconds(std::string_view bytes, std::string& error);

}  // namespace vk
