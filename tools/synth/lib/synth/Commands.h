#pragma once
// The command table: every statement a recipe may hold, its parameters and, for sources and
// processors, how to make its unit. The parser and the renderer both read it.

#include <limits>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

#include "synth/Dsp.h"
#include "synth/Recipe.h"

namespace vornik::synth {

enum class Kind {
  Clip,       ///< a clip setting (length, seed, peak ...): before the first block
  Voice,      ///< starts a voice block
  Master,     ///< starts the master block
  Source,     ///< adds a signal to a voice
  Processor,  ///< transforms a voice or the master mix
};

enum class ParamType {
  Number,   ///< a number with the param's unit, or a sweep if `sweep` is set
  Integer,  ///< a whole number
  Word,     ///< one of `choices` ("sine|square"), or any word if choices is empty
  List,     ///< comma-separated numbers with the param's unit
  Vowels,   ///< a vowel or vowel sweep: "a", "o->u@1.2"
  Points,   ///< the rest of the positional words as time:level pairs
};

enum class UnitKind {
  None,   ///< a plain number; "30%" is 0.3
  Time,   ///< seconds: "0.2", "0.2s", "200ms"
  Freq,   ///< hertz: "440", "440Hz", "2.5k", "2.5kHz"
  Gain,   ///< linear or decibels: "0.5", "-6dB"
};

struct ParamDef {
  std::string_view key;
  ParamType type = ParamType::Number;
  UnitKind unit = UnitKind::None;
  std::string_view fallback;  ///< the default, in recipe syntax; empty with `required`
  bool required = false;
  bool sweep = false;        ///< may be a sweep "a->b"
  bool exponential = false;  ///< sweeps interpolate in log space by default
  std::string_view choices;  ///< for words: "a|b|c"
  double min = -std::numeric_limits<double>::infinity();
  double max = std::numeric_limits<double>::infinity();
  std::size_t listMin = 1;  ///< for lists: how many numbers at least
  std::size_t listMax = 64;
};

using MakeUnit = std::unique_ptr<Unit> (*)(const Node&, const UnitContext&);

struct CommandDef {
  std::string_view name;  ///< "osc", or two words such as "env adsr"
  Kind kind = Kind::Processor;
  std::vector<std::string_view> positional;  ///< keys that bare words fill, in order
  std::vector<ParamDef> params;
  std::string_view usage;  ///< shown when the line is wrong
  MakeUnit make = nullptr;
  bool sweeps() const;     ///< has a sweepable param, so takes sweep= and curve=
  const ParamDef* param(std::string_view key) const;
};

/// The whole table, in documentation order.
std::span<const CommandDef> commandTable();

/// Looks a command up by its (one- or two-word) name; nullptr if unknown.
const CommandDef* findCommand(std::string_view name);

}  // namespace vornik::synth
