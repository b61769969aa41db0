// vornik-synth: renders a sound recipe (content/sounds/*.synth) to a 16-bit PCM WAV file.
// Exit codes: 0 rendered, 1 the output could not be written, 2 a bad recipe or bad usage.

#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "synth/Recipe.h"
#include "synth/Render.h"

namespace {

constexpr int kWriteFailed = 1;
// Also returned when a valid recipe renders to silence.
constexpr int kBadRecipe = 2;

// Returns the exit code so that callers can print and leave in one statement; the help options
// discard it and return 0.
int usage() {
  std::fputs(
      "usage: vornik-synth RECIPE.synth [-o OUT.wav] [--check] [--stats]\n"
      "  -o OUT.wav  where to write the clip (default: the recipe's name with .wav, here)\n"
      "  --check     parse only, write nothing\n"
      "  --stats     print length, RMS and peak of the rendered clip\n"
      "The recipe syntax is described in docs/sound-recipes.md.\n",
      stderr);
  return kBadRecipe;
}

}  // namespace

// Each stage returns early on failure, so no output file is touched until the recipe has parsed
// and proved audible.
int main(int argc, char** argv) {
  std::filesystem::path recipePath, outPath;
  bool checkOnly = false, stats = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    // A trailing -o with no path fails this test, matches no other option and ends in usage().
    if (arg == "-o" && i + 1 < argc) outPath = argv[++i];
    else if (arg == "--check") checkOnly = true;
    else if (arg == "--stats") stats = true;
    else if (arg == "-h" || arg == "--help") return usage(), 0;
    else if (!arg.empty() && arg[0] != '-' && recipePath.empty()) recipePath = arg;
    else return usage();
  }
  if (recipePath.empty()) return usage();

  const vornik::synth::ParseResult parsed = vornik::synth::loadRecipe(recipePath);
  // Prints every diagnostic before leaving, so several mistakes can be corrected in one pass.
  for (const auto& e : parsed.errors) std::fprintf(stderr, "%s\n", e.format().c_str());
  if (!parsed.ok()) return kBadRecipe;
  if (checkOnly) return 0;

  const vornik::synth::Audio audio = vornik::synth::render(parsed.recipe);
  const vornik::synth::Stats s = vornik::synth::measure(audio);
  // Measured after normalisation, so a very quiet recipe with a peak target still passes; only a
  // clip whose samples are all zero stops here.
  if (s.peak <= 0.0) {
    std::fprintf(stderr, "%s: error: the recipe renders to silence (check the gains and envelopes)\n",
                 recipePath.string().c_str());
    return kBadRecipe;
  }
  // Keeps only the file name, so sounds/door.synth is written as door.wav in the current
  // directory, not beside the recipe.
  if (outPath.empty()) outPath = recipePath.filename().replace_extension(".wav");
  std::string error;
  if (!vornik::synth::writeWav(audio, outPath, error)) {
    std::fprintf(stderr, "vornik-synth: %s\n", error.c_str());
    return kWriteFailed;
  }
  if (stats)
    std::printf("%s: %.3f s, %d ch, RMS %.4f, peak %.4f\n", outPath.string().c_str(), s.seconds, audio.channels, s.rms,
                s.peak);
  return 0;
}
