#pragma once
// The recipe model of vornik-synth and its parser. The syntax is documented in
// docs/sound-recipes.md; this header is what the tool and the tests share.

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vornik::synth {

/// Every clip is rendered at this rate (the game's mixer runs at 48 kHz).
inline constexpr int kSampleRate = 48000;

/// One breakpoint of a sweep. `time` < 0 means "not given": placed evenly between its neighbours.
struct CurvePoint {
  double value = 0.0;
  double time = -1.0;
};

/// A parameter that may change over a voice: "440", "880->220", "20->60@0.8s->35".
struct Curve {
  std::vector<CurvePoint> points;
  bool exponential = false;  ///< interpolate in log space (frequencies, rates)
  double sweepEnd = -1.0;    ///< time of an untimed last point; < 0: the end of the voice
  bool constant() const { return points.size() <= 1; }
  double first() const { return points.empty() ? 0.0 : points.front().value; }
};

/// A vowel of the formant filter, with its time in a vowel sweep ("o->u@1.2").
struct VowelPoint {
  char vowel = 'a';
  double time = -1.0;
};

/// A breakpoint of a line envelope ("0:0 20ms:1 0.5:0.3").
struct EnvPoint {
  double time = 0.0;
  double level = 0.0;
};

/// A parameter after parsing and unit conversion (seconds, hertz, linear gain).
struct Value {
  enum class Kind { Curve, Word, List, Vowels, Points, Integer };
  Kind kind = Kind::Curve;
  Curve curve;
  std::string word;
  std::vector<double> list;
  std::vector<VowelPoint> vowels;
  std::vector<EnvPoint> points;
  std::int64_t integer = 0;
};

struct CommandDef;  // the command table lives in Commands.h

/// One statement of a voice or of the master chain, every parameter filled (given or default).
struct Node {
  const CommandDef* def = nullptr;
  int line = 0;
  std::map<std::string, Value, std::less<>> params;
  std::vector<std::string> given;  ///< the keys written in the recipe

  const Curve& curve(std::string_view key) const;
  double number(std::string_view key) const;  ///< a curve's first value
  const std::string& word(std::string_view key) const;
  const std::vector<double>& list(std::string_view key) const;
  const std::vector<VowelPoint>& vowels(std::string_view key) const;
  const std::vector<EnvPoint>& points(std::string_view key) const;
  std::int64_t integer(std::string_view key) const;
  bool has(std::string_view key) const;  ///< written in the recipe, not defaulted
};

/// A layer of the clip: sources summed, then processed in order, then mixed in at `at`.
struct VoiceSpec {
  std::string name;
  int line = 0;
  double at = 0.0;
  std::optional<double> length;  ///< default: to the end of the clip
  Curve gain;
  Curve pan;
  int repeat = 1;
  double every = 0.0;
  double vary = 0.0;
  std::uint64_t seed = 0;
  std::vector<Node> sources;
  std::vector<Node> processors;
};

/// A whole clip: global settings, the voices and the master chain.
struct Recipe {
  std::string file;
  double length = 1.0;
  int channels = 1;
  std::uint64_t seed = 1;
  std::optional<double> peak = 0.891;  ///< linear target of normalisation; nullopt: off
  double fadeIn = 0.0;
  double fadeOut = 0.0;
  double loop = 0.0;  ///< > 0: loop-clean, with a crossfade this long
  bool loopLinear = false;
  std::vector<VoiceSpec> voices;
  std::vector<Node> master;
};

/// A recipe error: the file, the line (0 when the file as a whole is meant) and what was expected.
struct Diagnostic {
  std::string file;
  int line = 0;
  std::string message;
  std::string format() const;  ///< "file:line: error: message"
};

struct ParseResult {
  Recipe recipe;
  std::vector<Diagnostic> errors;
  bool ok() const { return errors.empty(); }
};

/// Parses recipe text; `fileName` only names the source in diagnostics.
ParseResult parseRecipe(std::string_view text, std::string_view fileName);

/// Reads and parses a recipe file; an unreadable file is a diagnostic at line 0.
ParseResult loadRecipe(const std::filesystem::path& path);

}  // namespace vornik::synth
