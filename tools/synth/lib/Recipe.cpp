/*
 * Turns recipe text into a Recipe plus a list of diagnostics. parseRecipe feeds numbered lines to
 * Parser, which splits each into words, finds its command and has parseStatement build a Node of
 * typed values checked against the command's definition. The node then becomes a clip setting,
 * opens a voice or the master block, or joins the block that is open, so line order matters. A bad
 * line throws LineError and is recorded, and parsing goes on with the next; finish() then makes
 * the checks that need the whole recipe. The Node getters read the stored values back by key and
 * kind.
 */
#include "synth/Recipe.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "synth/Commands.h"

namespace vornik::synth {

namespace {

// The keys every command with a sweepable parameter also takes.
const ParamDef kSweepKey{.key = "sweep", .unit = UnitKind::Time, .min = 0};
// Its word ends up as the exponential flag of each curve on the line; see the end of
// parseStatement.
const ParamDef kCurveKey{.key = "curve", .type = ParamType::Word, .choices = "lin|exp"};

/// A recipe line that cannot be read; caught per line, so every bad line is reported.
struct LineError {
  std::string message;
};

// Being noreturn, it can end a function that must return a value, as in parseNumber. Parser::line
// catches what it throws.
[[noreturn]] void fail(std::string message) { throw LineError{std::move(message)}; }

std::string lower(std::string_view s) {
  std::string out(s);
  // The cast matters: tolower is undefined for negative char values.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Keeps empty pieces, so "a,,b" gives three and "" gives one; callers use that to report empty
// entries. The pieces are views into s and must not outlive it. sep must not be empty, or the loop
// would never advance.
std::vector<std::string_view> splitOn(std::string_view s, std::string_view sep) {
  std::vector<std::string_view> out;
  std::size_t start = 0;
  while (true) {
    const std::size_t p = s.find(sep, start);
    if (p == std::string_view::npos) {
      out.push_back(s.substr(start));
      return out;
    }
    out.push_back(s.substr(start, p - start));
    start = p + sep.size();
  }
}

std::string_view unitExample(UnitKind unit) {
  switch (unit) {
    case UnitKind::Time: return "a time such as 0.2, 0.2s or 200ms";
    case UnitKind::Freq: return "a frequency such as 440, 440Hz or 2.5k";
    case UnitKind::Gain: return "a gain such as 0.5 or -6dB";
    case UnitKind::None: break;
  }
  return "a number such as 0.5 or 50%";
}

/// One number with an optional unit suffix, converted to seconds, hertz or a linear gain.
double parseNumber(std::string_view text, UnitKind unit, std::string_view what) {
  double v = 0.0;
  const char* begin = text.data();
  const char* end = text.data() + text.size();
  // from_chars does not accept a leading plus sign, so it is skipped here.
  if (begin != end && *begin == '+') ++begin;
  const auto [ptr, ec] = std::from_chars(begin, end, v);
  // from_chars also reads "inf" and "nan"; the finite test turns them away, so later range checks
  // compare real numbers.
  if (ec != std::errc() || !std::isfinite(v))
    fail("'" + std::string(what) + "' expected " + std::string(unitExample(unit)) + ", got '" + std::string(text) + "'");
  // Whatever follows the number is the suffix, in either case: "2.5K" as a frequency gives 2500.
  const std::string suffix = lower(std::string_view(ptr, static_cast<std::size_t>(end - ptr)));
  if (suffix.empty()) {
    // A bare -6 was most likely meant as decibels, so the message suggests that instead of
    // accepting a negative linear gain.
    if (unit == UnitKind::Gain && v < 0.0)
      fail("'" + std::string(what) + "' is a gain: a negative number needs 'dB' (" + std::string(text) + "dB?)");
    return v;
  }
  switch (unit) {
    case UnitKind::Time:
      if (suffix == "s") return v;
      if (suffix == "ms") return v / 1000.0;
      break;
    case UnitKind::Freq:
      if (suffix == "hz") return v;
      if (suffix == "k" || suffix == "khz") return v * 1000.0;
      break;
    case UnitKind::Gain:
      // Negative decibels are fine because the result is still positive: -6dB gives about 0.501.
      if (suffix == "db") return std::pow(10.0, v / 20.0);
      break;
    case UnitKind::None:
      if (suffix == "%") return v / 100.0;
      break;
  }
  // Reached when the suffix does not belong to the unit, such as "200hz" for a time.
  fail("'" + std::string(what) + "' expected " + std::string(unitExample(unit)) + ", got '" + std::string(text) + "'");
}

// Limits are inclusive and apply to the converted value: "50%" is compared as 0.5 and "200ms" as
// 0.2. The message quotes the text as written.
void checkRange(double v, const ParamDef& def, std::string_view text) {
  if (v < def.min || v > def.max) {
    std::ostringstream os;
    os << "'" << def.key << "=" << text << "' is out of range";
    if (std::isfinite(def.min) && std::isfinite(def.max)) os << " (expected " << def.min << " to " << def.max << ")";
    else if (std::isfinite(def.min)) os << " (expected at least " << def.min << ")";
    else os << " (expected at most " << def.max << ")";
    fail(os.str());
  }
}

/// "a->b@t->c": at least one point; each point a number, optionally "@time".
Curve parseCurve(std::string_view text, const ParamDef& def) {
  Curve curve;
  // The definition's default; a curve= on the same line replaces it later in parseStatement.
  curve.exponential = def.exponential;
  const auto parts = splitOn(text, "->");
  if (parts.size() > 1 && !def.sweep) fail("'" + std::string(def.key) + "' cannot sweep: give one value, not '" + std::string(text) + "'");
  // Starting below zero lets the first timed point sit at 0.
  double lastTime = -1.0;
  for (std::string_view part : parts) {
    CurvePoint p;
    const std::size_t at = part.find('@');
    // Without an '@', at is npos and substr takes the whole part.
    const std::string_view num = part.substr(0, at);
    if (num.empty()) fail("'" + std::string(def.key) + "=" + std::string(text) + "' has an empty point (expected a->b or a->b@time)");
    p.value = parseNumber(num, def.unit, def.key);
    checkRange(p.value, def, num);
    if (at != std::string_view::npos) {
      p.time = parseNumber(part.substr(at + 1), UnitKind::Time, std::string(def.key) + " @time");
      if (p.time < 0.0 || p.time <= lastTime)
        fail("'" + std::string(def.key) + "=" + std::string(text) + "': sweep times must increase");
      lastTime = p.time;
    }
    curve.points.push_back(p);
  }
  return curve;
}

std::vector<double> parseList(std::string_view text, const ParamDef& def) {
  std::vector<double> out;
  // Returns before the count check. parseStatement relies on this to give an absent optional list
  // an empty value, while an empty value typed by the user is refused there first.
  if (text.empty()) return out;
  for (std::string_view part : splitOn(text, ",")) {
    if (part.empty()) fail("'" + std::string(def.key) + "=" + std::string(text) + "' has an empty entry (expected numbers joined by commas, no spaces)");
    const double v = parseNumber(part, def.unit, def.key);
    checkRange(v, def, part);
    out.push_back(v);
  }
  // Checked after the entries, so a malformed number is reported ahead of a wrong count.
  if (out.size() < def.listMin || out.size() > def.listMax) {
    std::ostringstream os;
    os << "'" << def.key << "' expected ";
    if (def.listMin == def.listMax) os << def.listMin;
    else os << def.listMin << " to " << def.listMax;
    os << " numbers joined by commas, got " << out.size();
    fail(os.str());
  }
  return out;
}

std::vector<VowelPoint> parseVowels(std::string_view text, const ParamDef& def) {
  std::vector<VowelPoint> out;
  double lastTime = -1.0;
  for (std::string_view part : splitOn(text, "->")) {
    VowelPoint v;
    const std::size_t at = part.find('@');
    const std::string_view name = part.substr(0, at);
    // vowelFormants serves only as the test for a known vowel here; the formants it fills in are
    // dropped.
    Formants f;
    if (name.size() != 1 || !vowelFormants(name[0], f))
      fail("'" + std::string(def.key) + "' expected a vowel a, e, i, o or u (or a sweep such as o->u), got '" + std::string(name) + "'");
    v.vowel = name[0];
    if (at != std::string_view::npos) {
      v.time = parseNumber(part.substr(at + 1), UnitKind::Time, "vowel @time");
      if (v.time <= lastTime) fail("'" + std::string(text) + "': sweep times must increase");
      lastTime = v.time;
    }
    out.push_back(v);
  }
  return out;
}

// lastTime is the time of the point before, or -1 for the first. The text splits at its first
// colon: "20ms:0.5" is level 0.5 at 0.02 s. The level is held to the definition's range, and times
// must strictly increase.
EnvPoint parseEnvPoint(std::string_view text, const ParamDef& def, double lastTime) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos)
    fail("'" + std::string(text) + "': expected a point time:level such as 0.1:1 or 20ms:0.5");
  EnvPoint p;
  p.time = parseNumber(text.substr(0, colon), UnitKind::Time, "point time");
  p.level = parseNumber(text.substr(colon + 1), UnitKind::None, "point level");
  checkRange(p.level, def, text.substr(colon + 1));
  if (p.time < 0.0 || p.time <= lastTime) fail("'" + std::string(text) + "': point times must increase");
  return p;
}

// Sets kind to match what it fills in, which the Node getters check later. Words are compared
// exactly, including case.
Value parseValue(std::string_view text, const ParamDef& def) {
  Value v;
  switch (def.type) {
    case ParamType::Number: {
      // A number may also accept fixed words, so one parameter can be stored as Word or as Curve.
      // Readers must look at the kind first, as applyClip does for the peak level.
      if (!def.choices.empty()) {
        for (std::string_view c : splitOn(def.choices, "|"))
          if (c == text) {
            v.kind = Value::Kind::Word;
            v.word = std::string(text);
            return v;
          }
      }
      v.kind = Value::Kind::Curve;
      v.curve = parseCurve(text, def);
      return v;
    }
    case ParamType::Integer: {
      v.kind = Value::Kind::Integer;
      const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), v.integer);
      // Parsing must use up the whole text: "3.5" stops at the dot and is refused. A value too
      // large for the integer sets ec.
      if (ec != std::errc() || ptr != text.data() + text.size())
        fail("'" + std::string(def.key) + "' expected a whole number, got '" + std::string(text) + "'");
      checkRange(static_cast<double>(v.integer), def, text);
      return v;
    }
    case ParamType::Word: {
      v.kind = Value::Kind::Word;
      v.word = std::string(text);
      // With no choices listed, any word is accepted.
      if (def.choices.empty()) return v;
      for (std::string_view c : splitOn(def.choices, "|"))
        if (c == text) return v;
      std::string options(def.choices);
      std::replace(options.begin(), options.end(), '|', ',');
      fail("'" + std::string(def.key) + "' expected one of " + options + ", got '" + std::string(text) + "'");
    }
    case ParamType::List:
      v.kind = Value::Kind::List;
      v.list = parseList(text, def);
      return v;
    case ParamType::Vowels:
      v.kind = Value::Kind::Vowels;
      v.vowels = parseVowels(text, def);
      return v;
    case ParamType::Points:
      v.kind = Value::Kind::Points;  // filled word by word by the caller
      return v;
  }
  return v;
}

// Adds sweep and curve by hand because they are not in def.params, though parseStatement accepts
// them.
std::string keyList(const CommandDef& def) {
  std::string out;
  auto add = [&](std::string_view k) {
    if (!out.empty()) out += ", ";
    out += k;
  };
  for (const ParamDef& p : def.params) add(p.key);
  if (def.sweeps()) {
    add("sweep");
    add("curve");
  }
  return out.empty() ? "none" : out;
}

// Names the commands of either kind in table order; passing the same kind twice lists just that
// kind.
std::string commandList(Kind a, Kind b) {
  std::string out;
  for (const CommandDef& c : commandTable()) {
    if (c.kind != a && c.kind != b) continue;
    if (!out.empty()) out += ", ";
    out += c.name;
  }
  return out;
}

/// Splits a line into words; '#' starts a comment.
std::vector<std::string_view> tokenize(std::string_view line) {
  // There is no quoting, so a '#' inside a word cuts it off there too.
  const std::size_t hash = line.find('#');
  if (hash != std::string_view::npos) line = line.substr(0, hash);
  std::vector<std::string_view> out;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    const std::size_t start = i;
    while (i < line.size() && !std::isspace(static_cast<unsigned char>(line[i]))) ++i;
    // Trailing blanks leave an empty range, which is not a word. The words are views into the
    // caller's line.
    if (i > start) out.push_back(line.substr(start, i - start));
  }
  return out;
}

/// Builds a node from the words after the command name: positional words first, then key=value.
Node parseStatement(const CommandDef& def, std::span<const std::string_view> words, int line) {
  Node node;
  // Only a pointer is kept, so the definition must outlive the node.
  node.def = &def;
  node.line = line;
  auto lookup = [&](std::string_view key) -> const ParamDef* {
    if (const ParamDef* p = def.param(key)) return p;
    if (def.sweeps() && key == "sweep") return &kSweepKey;
    if (def.sweeps() && key == "curve") return &kCurveKey;
    return nullptr;
  };
  // Rejecting repeats through given also catches a setting written once as a bare word and again
  // as key=value. The given list holds only what the line wrote; defaults go into params alone,
  // which is how has() tells them apart.
  auto store = [&](const ParamDef& p, std::string_view text) {
    if (std::find(node.given.begin(), node.given.end(), p.key) != node.given.end())
      fail("'" + std::string(p.key) + "' is given twice");
    node.params[std::string(p.key)] = parseValue(text, p);
    node.given.emplace_back(p.key);
  };
  std::size_t nextPositional = 0;
  bool seenKey = false;
  for (std::string_view w : words) {
    const std::size_t eq = w.find('=');
    if (eq == std::string_view::npos) {
      if (seenKey) fail("'" + std::string(w) + "' after key=value settings: bare values come first (" + std::string(def.usage) + ")");
      if (nextPositional >= def.positional.size())
        fail("unexpected '" + std::string(w) + "' (expected: " + std::string(def.usage) + ")");
      const ParamDef& p = *def.param(def.positional[nextPositional]);
      // nextPositional does not advance here, so a Points parameter has to be the last positional
      // one. It is marked as given once, on its first point.
      if (p.type == ParamType::Points) {
        Value& v = node.params[std::string(p.key)];
        v.kind = Value::Kind::Points;
        if (v.points.empty()) node.given.emplace_back(p.key);
        v.points.push_back(parseEnvPoint(w, p, v.points.empty() ? -1.0 : v.points.back().time));
        continue;  // points take every remaining bare word
      }
      store(p, w);
      ++nextPositional;
      continue;
    }
    seenKey = true;
    const std::string_view key = w.substr(0, eq), text = w.substr(eq + 1);
    const ParamDef* p = lookup(key);
    if (!p) fail("'" + std::string(def.name) + "' has no setting '" + std::string(key) + "' (expected one of: " + keyList(def) + ")");
    if (text.empty()) fail("'" + std::string(key) + "=' has no value");
    store(*p, text);
  }
  // Runs after the words so that written values win. Defaults pass through the same parser and
  // checks as user text, so each must be valid for its own definition.
  for (const ParamDef& p : def.params) {
    if (node.params.contains(p.key)) continue;
    if (p.required) fail("'" + std::string(def.name) + "' needs '" + std::string(p.key) + "' (" + std::string(def.usage) + ")");
    // Lists are the exception: an empty default still stores an empty list, so list() can be
    // called without asking has() first.
    if (p.fallback.empty() && p.type != ParamType::List) continue;  // optional, absent
    node.params[std::string(p.key)] = parseValue(p.fallback, p);
  }
  // sweep= and curve= apply to every sweep on the line.
  if (def.sweeps()) {
    const auto sweep = node.params.find("sweep");
    const auto curve = node.params.find("curve");
    for (auto& [key, value] : node.params) {
      if (value.kind != Value::Kind::Curve) continue;
      // "440->220 sweep=0.2" ends at 0.2 s, because CurveTrack uses sweepEnd when the last point
      // has no time; an explicit @time there wins. The sweep value is itself stored as a curve and
      // is passed over.
      if (sweep != node.params.end() && key != "sweep") value.curve.sweepEnd = sweep->second.curve.first();
      if (curve != node.params.end()) value.curve.exponential = curve->second.word == "exp";
    }
  }
  return node;
}

// Holds the open block and the result built so far. Call line() for each line in order, then
// finish() once, since that moves the result out.
class Parser {
public:
  explicit Parser(std::string_view file) { result_.recipe.file = std::string(file); }

  void line(std::string_view text, int number) {
    const auto words = tokenize(text);
    if (words.empty()) return;
    try {
      statement(words, number);
    } catch (const LineError& e) {
      error(number, e.message);
      // block_ becomes Voice only after a voice has been added, so size() - 1 is a valid index.
      // Repeated entries do no harm, as the list is only searched.
      if (block_ == Block::Voice) brokenVoices_.push_back(result_.recipe.voices.size() - 1);
    }
  }

  // These checks wait until the end because the clip length, the fades and a voice's sources are
  // complete only then. They record errors without throwing, so several can be reported together.
  ParseResult finish(int lastLine) {
    Recipe& r = result_.recipe;
    if (r.voices.empty()) error(lastLine, "the recipe has no voice (expected a 'voice' line followed by a source such as 'osc sine 440')");
    for (std::size_t i = 0; i < r.voices.size(); ++i) {
      const VoiceSpec& v = r.voices[i];
      const bool broken = std::find(brokenVoices_.begin(), brokenVoices_.end(), i) != brokenVoices_.end();
      if (v.sources.empty() && !broken)
        error(v.line, "voice '" + v.name + "' has no source (expected one of: " + commandList(Kind::Source, Kind::Source) + ")");
      // The start must lie strictly before the end: at=2 in a clip of 2 s is an error.
      if (v.at >= r.length) error(v.line, "voice '" + v.name + "' starts after the clip ends (length " + std::to_string(r.length) + " s)");
      if (v.repeat > 1 && v.every <= 0.0) error(v.line, "voice '" + v.name + "' repeats: it needs 'every=<time>'");
    }
    if (r.loop > 0.0 && (r.fadeIn > 0.0 || r.fadeOut > 0.0))
      error(loopLine_, "a looping clip cannot fade (a fade would click at the loop point): drop 'fade' or 'loop'");
    // With a length of 2 s the crossfade may be up to 1 s; 1.5 is refused.
    if (r.loop > 0.0 && r.loop > r.length / 2.0) error(loopLine_, "the loop crossfade must be at most half the clip length");
    // A plain return of a member would copy it.
    return std::move(result_);
  }

private:
  void error(int line, std::string message) {
    result_.errors.push_back({result_.recipe.file, line, std::move(message)});
  }

  void statement(const std::vector<std::string_view>& words, int number) {
    const CommandDef* def = nullptr;
    std::size_t used = 1;
    // Two-word names are tried first, so "env adsr" is looked up whole before "env" alone. A
    // second word with '=' is a setting and cannot be part of the name.
    if (words.size() > 1 && words[1].find('=') == std::string_view::npos)
      if ((def = findCommand(std::string(words[0]) + " " + std::string(words[1])))) used = 2;
    if (!def) def = findCommand(words[0]);
    if (!def) {
      if (words[0] == "env")
        fail("'env' expected a shape: env adsr, env exp or env line");
      fail("unknown command '" + std::string(words[0]) + "' (expected one of: " + commandList(Kind::Clip, Kind::Voice) +
           ", master, " + commandList(Kind::Source, Kind::Processor) + ")");
    }
    // Settings are parsed before the block is checked, so a line with both faults reports the
    // setting.
    Node node = parseStatement(*def, std::span(words).subspan(used), number);
    Recipe& r = result_.recipe;
    switch (def->kind) {
      case Kind::Clip:
        if (block_ != Block::None)
          fail("'" + std::string(def->name) + "' is a clip setting: put it before the first 'voice' or 'master'");
        applyClip(node);
        return;
      case Kind::Voice: {
        VoiceSpec v;
        v.line = number;
        v.name = node.word("name");
        v.at = node.number("at");
        // len is read only when the line gave it; otherwise the voice keeps its initial length.
        if (node.has("len")) v.length = node.number("len");
        v.gain = node.curve("gain");
        v.pan = node.curve("pan");
        v.repeat = static_cast<int>(node.integer("repeat"));
        v.every = node.number("every");
        v.vary = node.number("vary");
        v.seed = static_cast<std::uint64_t>(node.integer("seed"));
        r.voices.push_back(std::move(v));
        // Set after the push, so an open voice block means voices is not empty. The source and
        // processor cases depend on that when they call back().
        block_ = Block::Voice;
        return;
      }
      case Kind::Master:
        // Line numbers start at 1, so 0 means no master yet. A later 'voice' line can still open
        // another voice.
        if (masterLine_ > 0) fail("a second 'master' block (the first is on line " + std::to_string(masterLine_) + ")");
        masterLine_ = number;
        block_ = Block::Master;
        return;
      case Kind::Source:
        if (block_ == Block::None) fail("'" + std::string(def->name) + "' is a source: start a voice first ('voice name')");
        if (block_ == Block::Master) fail("'" + std::string(def->name) + "' is a source: sources belong in a voice, not in master");
        // Once a voice has a processor, its list of sources is closed.
        if (!r.voices.back().processors.empty())
          fail("'" + std::string(def->name) + "' after a processor: a voice lists its sources first, then its processors");
        r.voices.back().sources.push_back(std::move(node));
        return;
      case Kind::Processor:
        if (block_ == Block::None) fail("'" + std::string(def->name) + "' must be inside a voice or the master block");
        (block_ == Block::Master ? r.master : r.voices.back().processors).push_back(std::move(node));
        return;
    }
  }

  // Repeating a clip command overwrites the earlier setting. Fade and loop values are only stored
  // here; whether they fit together is judged in finish().
  void applyClip(const Node& node) {
    Recipe& r = result_.recipe;
    const std::string_view name = node.def->name;
    if (name == "length") r.length = node.number("seconds");
    else if (name == "mono") r.channels = 1;
    else if (name == "stereo") r.channels = 2;
    else if (name == "seed") r.seed = static_cast<std::uint64_t>(node.integer("value"));
    else if (name == "peak") {
      // A word in place of a number leaves the optional peak empty.
      if (node.params.at("level").kind == Value::Kind::Word) r.peak.reset();
      else r.peak = node.number("level");
    } else if (name == "fade") {
      r.fadeIn = node.number("in");
      r.fadeOut = node.number("out");
    } else if (name == "loop") {
      r.loop = node.number("crossfade");
      r.loopLinear = node.word("shape") == "linear";
      // Kept so that finish() can point at the loop line when it conflicts with a fade or the
      // length.
      loopLine_ = node.line;
    }
  }

  enum class Block { None, Voice, Master };
  ParseResult result_;
  Block block_ = Block::None;
  int masterLine_ = 0;
  int loopLine_ = 0;
  std::vector<std::size_t> brokenVoices_;  ///< voices with a bad line: "no source" would only repeat it
};

// A mismatch here is a mistake in the command table or the calling code, not in the recipe. It
// therefore throws logic_error, which Parser::line does not catch, instead of becoming a
// diagnostic.
const Value& find(const Node& n, std::string_view key, Value::Kind kind) {
  const auto it = n.params.find(key);
  if (it == n.params.end() || it->second.kind != kind)
    throw std::logic_error("synth: command '" + std::string(n.def ? n.def->name : "?") + "' has no parameter '" +
                           std::string(key) + "' of that kind; fix the command table");
  return it->second;
}

}  // namespace

// The getters that return references point into the node, so they hold only while it lives and the
// value is not replaced.
const Curve& Node::curve(std::string_view key) const { return find(*this, key, Value::Kind::Curve).curve; }
// For a sweep this is the starting value: 440->220 gives 440.
double Node::number(std::string_view key) const { return curve(key).first(); }
const std::string& Node::word(std::string_view key) const { return find(*this, key, Value::Kind::Word).word; }
const std::vector<double>& Node::list(std::string_view key) const { return find(*this, key, Value::Kind::List).list; }
const std::vector<VowelPoint>& Node::vowels(std::string_view key) const {
  return find(*this, key, Value::Kind::Vowels).vowels;
}
const std::vector<EnvPoint>& Node::points(std::string_view key) const {
  return find(*this, key, Value::Kind::Points).points;
}
std::int64_t Node::integer(std::string_view key) const { return find(*this, key, Value::Kind::Integer).integer; }
// False for a value that came from a default, even though the other getters can read it.
bool Node::has(std::string_view key) const { return std::find(given.begin(), given.end(), key) != given.end(); }

std::string Diagnostic::format() const {
  std::string out = file;
  if (line > 0) out += ":" + std::to_string(line);
  return out + ": error: " + message;
}

// Blank lines are counted too, so numbers match an editor's. A final newline does not add a line.
ParseResult parseRecipe(std::string_view text, std::string_view fileName) {
  Parser parser(fileName);
  int number = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    ++number;
    parser.line(line, number);
    start = end + 1;
  }
  return parser.finish(std::max(number, 1));
}

// An unreadable file comes back as a diagnostic in the result, not as an exception, so callers
// handle it like a parse error. The text can be a temporary because the parser copies the words it
// keeps into strings.
ParseResult loadRecipe(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    ParseResult r;
    r.recipe.file = path.string();
    r.errors.push_back({path.string(), 0, "cannot read the recipe file"});
    return r;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return parseRecipe(text.str(), path.string());
}

}  // namespace vornik::synth
