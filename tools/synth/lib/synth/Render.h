#pragma once
// Rendering a parsed recipe to samples, measuring them and writing them as a WAV file.

#include <cstdint>
#include <filesystem>
#include <vector>

#include "synth/Recipe.h"

namespace vornik::synth {

/// Interleaved float samples in -1..1.
struct Audio {
  int sampleRate = kSampleRate;
  int channels = 1;
  std::vector<float> samples;
  std::size_t frames() const { return channels > 0 ? samples.size() / channels : 0; }
  double seconds() const { return static_cast<double>(frames()) / sampleRate; }
};

/// Mixes every voice, runs the master chain, loops or fades, normalises. Deterministic.
Audio render(const Recipe& recipe);

/// The figures `sox FILE -n stat` reports as "Length", "RMS amplitude" and "Maximum amplitude".
struct Stats {
  double seconds = 0.0;
  double rms = 0.0;
  double peak = 0.0;
};
Stats measure(const Audio& audio);

/// The clip as a 16-bit PCM RIFF/WAVE file in memory.
std::vector<std::uint8_t> encodeWav(const Audio& audio);

/// Writes the clip through a temporary file, so a failed write never leaves a torn WAV.
/// Returns false and fills `error` on failure.
bool writeWav(const Audio& audio, const std::filesystem::path& path, std::string& error);

}  // namespace vornik::synth
