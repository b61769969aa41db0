// Tests of vornik-synth's recipe parser and DSP (tools/synth/lib, library vornik_synth_lib),
// and a measured check of every recipe in content/sounds.

#include <gtest/gtest.h>

#include "support/Content.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "synth/Dsp.h"
#include "synth/Recipe.h"
#include "synth/Render.h"

namespace vs = vornik::synth;

namespace {

// Parses and renders in one step. A parse error is reported but does not stop the test, so
// rendering goes on with whatever recipe came back. The inner condition keeps front() from being
// called on an empty error list.
vs::Audio renderText(const std::string& text) {
  const vs::ParseResult parsed = vs::parseRecipe(text, "test.synth");
  EXPECT_TRUE(parsed.ok()) << (parsed.errors.empty() ? "" : parsed.errors.front().format());
  return vs::render(parsed.recipe);
}

/// Sign changes of one channel between two times, counted from negative to non-negative.
int risingCrossings(const vs::Audio& a, double from, double to, int channel = 0) {
  const auto first = static_cast<std::size_t>(from * a.sampleRate);
  const auto last = std::min(a.frames(), static_cast<std::size_t>(to * a.sampleRate));
  int n = 0;
  // Starts one frame after the window's first, since each step compares a frame with the one
  // before it. A crossing right at the window's edge can therefore be missed, which is one reason
  // the callers allow a tolerance.
  for (std::size_t i = first + 1; i < last; ++i)
    if (a.samples[(i - 1) * a.channels + channel] < 0.0f && a.samples[i * a.channels + channel] >= 0.0f) ++n;
  return n;
}

// Looks at all channels together. The time is turned into a whole frame before multiplying by the
// channel count, so the window begins on a frame boundary: 0.1 s of mono at 48000 Hz starts at
// sample 4800. The end is clamped to the clip, and an empty window gives 0, so a check for silence
// needs a window that lies inside the clip.
float maxAbs(const vs::Audio& a, double from, double to) {
  float m = 0.0f;
  const auto first = static_cast<std::size_t>(from * a.sampleRate) * a.channels;
  const auto last = std::min(a.samples.size(), static_cast<std::size_t>(to * a.sampleRate) * a.channels);
  for (std::size_t i = first; i < last; ++i) m = std::max(m, std::abs(a.samples[i]));
  return m;
}

// Prefers the content folder reported by the test support. If that is empty, it strips the file
// name and two folders from this source file's path and goes down into content/sounds.
std::filesystem::path soundsDir() {
  if (auto content = vktest::sourceContentFolder(); !content.empty()) return content / "sounds";
  return std::filesystem::path(__FILE__).parent_path().parent_path().parent_path() / "content" / "sounds";
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// DSP

TEST(SynthDsp, SineAt440HzCrosses440TimesASecond) {
  // "peak off" keeps the level as synthesised. With normalisation on, the RMS check would measure
  // the peak setting instead of the oscillator, whose full-scale sine has an RMS of 1/sqrt(2),
  // about 0.707.
  const vs::Audio a = renderText("length 1\npeak off\nvoice tone\n  osc sine 440\n");
  ASSERT_EQ(a.frames(), 48000u);
  EXPECT_NEAR(risingCrossings(a, 0.0, 1.0), 440, 1);
  EXPECT_NEAR(vs::measure(a).rms, 1.0 / std::sqrt(2.0), 0.01);
}

TEST(SynthDsp, EveryWaveformKeepsItsPitch) {
  for (const char* wave : {"sine", "square", "saw", "tri"}) {
    const vs::Audio a = renderText(std::string("length 0.5\nvoice v\n  osc ") + wave + " 250\n");
    // 250 Hz for 0.5 s is 125 cycles, with one rising crossing in each, whatever the shape of the
    // wave.
    EXPECT_NEAR(risingCrossings(a, 0.0, 0.5), 125, 2) << wave;
  }
}

TEST(SynthDsp, PitchSweepRisesFrom200To800Hz) {
  const vs::Audio a = renderText("length 1\nvoice v\n  osc sine 200->800\n");
  // Frequency sweeps are exponential, so the pitch is 200 * 4^t: about 214 Hz at 0.05 s and 746 Hz
  // at 0.95 s. A tenth of a second then holds about 21 and 75 cycles.
  EXPECT_NEAR(risingCrossings(a, 0.0, 0.1), 21, 2);   // about 210 Hz near the start
  EXPECT_NEAR(risingCrossings(a, 0.9, 1.0), 75, 2);   // about 750 Hz near the end
}

TEST(SynthDsp, AdsrReleaseEndsInSilence) {
  // The voice lasts 0.5 s of a 1 s clip: the release must bring it to zero at 0.5 s.
  const vs::Audio a = renderText("length 1\npeak off\nvoice v len=0.5\n  osc sine 300\n  env adsr a=10ms d=50ms s=0.6 r=0.2\n");
  // The window avoids the moving parts of the envelope: attack and decay are over after 60 ms, and
  // the 0.2 s release of a 0.5 s voice begins at 0.3 s.
  EXPECT_GT(maxAbs(a, 0.1, 0.3), 0.55f);   // sustain at 0.6
  EXPECT_LT(maxAbs(a, 0.495, 0.5), 0.01f);  // the last 5 ms of the release
  // Compared exactly, because no voice adds anything to the clip after 0.5 s.
  EXPECT_EQ(maxAbs(a, 0.5, 1.0), 0.0f);
  // The arguments repeat the recipe above: the time asked for, the voice's length, then attack,
  // decay, sustain and release. At the voice's very end the level is exactly 0, and 5 ms into a 10
  // ms attack it is half way up.
  EXPECT_DOUBLE_EQ(vs::adsrLevel(0.5, 0.5, 0.01, 0.05, 0.6, 0.2), 0.0);
  EXPECT_NEAR(vs::adsrLevel(0.005, 0.5, 0.01, 0.05, 0.6, 0.2), 0.5, 1e-9);
}

TEST(SynthDsp, ExponentialEnvelopeFalls60DbInItsDecayTime) {
  // 60 dB down is a factor of 10^(-60/20) = 0.001, reached 0.4 s after the 2 ms attack has ended.
  // The second check lies half way through that attack, where the level is 0.5.
  EXPECT_NEAR(vs::expLevel(0.002 + 0.4, 0.002, 0.0, 0.4), 0.001, 1e-6);
  EXPECT_DOUBLE_EQ(vs::expLevel(0.001, 0.002, 0.0, 0.4), 0.5);
}

TEST(SynthDsp, BiquadsPassAndStopWhereTheyShould) {
  vs::Biquad lp, hp, bp;
  // For a second-order lowpass the gain at the cutoff equals Q, hence 0.707 at 1000 Hz. Ten times
  // above the cutoff it has fallen by about 40 dB, to roughly 0.01, which the limit of 0.02 allows
  // for. The highpass mirrors this below its cutoff.
  lp.set(vs::Biquad::Type::Lowpass, 1000, 0.707);
  hp.set(vs::Biquad::Type::Highpass, 1000, 0.707);
  bp.set(vs::Biquad::Type::Bandpass, 1000, 4);
  EXPECT_NEAR(lp.magnitude(50), 1.0, 0.01);
  EXPECT_NEAR(lp.magnitude(1000), 0.707, 0.01);
  EXPECT_LT(lp.magnitude(10000), 0.02);
  EXPECT_LT(hp.magnitude(100), 0.02);
  EXPECT_NEAR(hp.magnitude(15000), 1.0, 0.02);
  EXPECT_NEAR(bp.magnitude(1000), 1.0, 1e-6);
  // Two octaves below the centre with a Q of 4 the gain is about 1 / sqrt(1 + 16 * 3.75^2) =
  // 0.067.
  EXPECT_LT(bp.magnitude(250), 0.1);
}

TEST(SynthDsp, LowpassSweepDarkensNoiseOverTime) {
  const vs::Audio a = renderText("length 1\npeak off\nvoice v\n  noise white\n  lowpass 8k->200 stages=2\n");
  // Copies the first 4800 samples, 0.1 s of mono, into a clip of their own to be measured, and the
  // next line does the same with the last 4800. The recipe must stay mono and longer than that for
  // the iterators to be valid.
  const vs::Stats start = vs::measure({.channels = 1, .samples = {a.samples.begin(), a.samples.begin() + 4800}});
  const vs::Stats end = vs::measure({.channels = 1, .samples = {a.samples.end() - 4800, a.samples.end()}});
  EXPECT_GT(start.rms, 4.0 * end.rms);
}

TEST(SynthDsp, NoiseIsDeterministicAndFollowsTheSeed) {
  const std::string recipe = "length 0.2\nvoice v\n  noise pink\n";
  // Rendered twice from the same text and compared sample by sample, so any state carried over
  // from one render to the next would show. The third clip differs in its seed alone.
  const vs::Audio a = renderText("seed 5\n" + recipe), b = renderText("seed 5\n" + recipe);
  const vs::Audio c = renderText("seed 6\n" + recipe);
  EXPECT_EQ(a.samples, b.samples);
  EXPECT_NE(a.samples, c.samples);
}

TEST(SynthDsp, NormalisesToThePeakLevel) {
  // The voice is at a tenth of full level, so normalising has to raise it, not just limit it. -6
  // dB is 10^(-6/20), about 0.501.
  const vs::Audio a = renderText("length 0.5\npeak -6dB\nvoice v\n  osc saw 110 gain=0.1\n");
  EXPECT_NEAR(vs::measure(a).peak, 0.501, 0.002);
}

TEST(SynthDsp, TremoloModulatesAtItsRate) {
  const vs::Audio a = renderText("length 1\npeak off\nvoice v\n  osc sine 1000\n  am 4 depth=1\n");
  // Full-depth AM at 4 Hz: the level dips to silence every 0.25 s (cosine starts at its top).
  EXPECT_LT(maxAbs(a, 0.120, 0.130), 0.05f);
  // One period at 4 Hz is 0.25 s, so the trough lies at 0.125 s and the next top at 0.25 s. Each
  // window reaches 5 ms to either side, which holds ten cycles of the 1000 Hz tone, enough to
  // catch its peaks.
  EXPECT_GT(maxAbs(a, 0.245, 0.255), 0.95f);
}

TEST(SynthDsp, DriveAndClipBoundTheSignal) {
  // The sine reaches 4 before the clip, so its tops are cut flat at exactly 0.5. In the second
  // recipe, drive 2 takes a peak of 1 to tanh(2), about 0.964.
  const vs::Audio a = renderText("length 0.2\npeak off\nvoice v\n  osc sine 200 gain=4\n  clip 0.5\n");
  EXPECT_NEAR(vs::measure(a).peak, 0.5, 1e-6);
  const vs::Audio b = renderText("length 0.2\npeak off\nvoice v\n  osc sine 200\n  drive 2\n");
  EXPECT_NEAR(vs::measure(b).peak, std::tanh(2.0), 1e-3);
}

TEST(SynthDsp, LayersStartAtTheirOffsets) {
  const vs::Audio a = renderText("length 1\npeak off\nvoice a len=0.2\n  osc sine 300\nvoice b at=0.6 len=0.2 gain=0.5\n  osc sine 300\n");
  EXPECT_GT(maxAbs(a, 0.0, 0.2), 0.9f);
  // The first voice ends at 0.2 s and the second begins at 0.6 s. The window starts 10 ms after
  // the first has ended, and nothing at all may sound in it.
  EXPECT_EQ(maxAbs(a, 0.21, 0.6), 0.0f);
  EXPECT_NEAR(maxAbs(a, 0.6, 0.79), 0.5f, 0.01f);
}

TEST(SynthDsp, RepeatsLayTheVoiceDownAgain) {
  // Three copies of 50 ms start at 0, 0.3 and 0.6 s. The last check looks at the gap between the
  // second and the third, which must be exactly silent.
  const vs::Audio a = renderText("length 1\npeak off\nvoice hit len=50ms repeat=3 every=0.3\n  osc sine 500\n");
  EXPECT_GT(maxAbs(a, 0.3, 0.35), 0.9f);
  EXPECT_GT(maxAbs(a, 0.6, 0.65), 0.9f);
  EXPECT_EQ(maxAbs(a, 0.36, 0.59), 0.0f);
}

TEST(SynthDsp, ReverbLeavesATailThatDecays) {
  const vs::Audio a = renderText("length 2\npeak off\nvoice click len=5ms\n  noise white\nmaster\n  reverb decay=1 mix=0.5\n");
  // The click lasts 5 ms, so whatever is heard from 0.05 s on comes from the reverb. The first
  // check makes sure there is a tail, as silence throughout would pass the second limit only if
  // the early level were above zero.
  const float early = maxAbs(a, 0.05, 0.15), late = maxAbs(a, 1.4, 1.5);
  EXPECT_GT(early, 0.001f);
  EXPECT_LT(late, early * 0.05f);
}

TEST(SynthDsp, PanSendsAVoiceToOneSide) {
  const vs::Audio a = renderText("length 0.2\nstereo\npeak off\nvoice v pan=-1\n  osc sine 300\n");
  ASSERT_EQ(a.channels, 2);
  float left = 0.0f, right = 0.0f;
  // Stereo samples are interleaved: even indices are left, odd ones right. The assertion on the
  // channel count comes first because this indexing depends on it.
  for (std::size_t i = 0; i < a.frames(); ++i) {
    left = std::max(left, std::abs(a.samples[2 * i]));
    right = std::max(right, std::abs(a.samples[2 * i + 1]));
  }
  EXPECT_GT(left, 0.99f);
  EXPECT_LT(right, 1e-6f);
}

TEST(SynthDsp, FadesStartAndEndAtZero) {
  // A sine could begin at zero by itself. A square wave stays near full level between its edges,
  // so small values at both ends have to come from the fades.
  const vs::Audio a = renderText("length 0.5\npeak off\nfade in=0.1 out=0.1\nvoice v\n  osc square 200\n");
  EXPECT_LT(std::abs(a.samples.front()), 1e-6f);
  EXPECT_LT(std::abs(a.samples.back()), 1e-3f);
  EXPECT_LT(maxAbs(a, 0.0, 0.01), 0.05f);
}

TEST(SynthDsp, LoopingClipJoinsWithoutAJump) {
  // 123 Hz does not fit 0.5 s in whole cycles: without the crossfade the seam would jump.
  const vs::Audio a = renderText("length 0.5\npeak off\nloop 0.1\nvoice v\n  osc sine 123\n  noise brown gain=0.2\n");
  // The crossfade must not change the clip's length: 0.5 s is still 24000 frames. This also
  // ensures that front() and back() below have samples to read.
  ASSERT_EQ(a.frames(), 24000u);
  float biggestStep = 0.0f;
  for (std::size_t i = 1; i < a.frames(); ++i) biggestStep = std::max(biggestStep, std::abs(a.samples[i] - a.samples[i - 1]));
  // When the clip repeats, the last sample is followed by the first. That step is allowed to be at
  // most half as large again as the largest step found inside the clip.
  EXPECT_LE(std::abs(a.samples.front() - a.samples.back()), biggestStep * 1.5f);
}

TEST(SynthDsp, WavHeaderDescribes16BitPcmAt48kHz) {
  const vs::Audio a = renderText("length 0.01\nstereo\nvoice v\n  osc sine 1000\n");
  const std::vector<std::uint8_t> wav = vs::encodeWav(a);
  // WAV stores numbers with the lowest byte first. The bytes are promoted to int before shifting,
  // so the top one is cast to unsigned first to keep its high bit out of the sign.
  auto u32 = [&](std::size_t at) { return wav[at] | wav[at + 1] << 8 | wav[at + 2] << 16 | static_cast<std::uint32_t>(wav[at + 3]) << 24; };
  auto u16 = [&](std::size_t at) { return wav[at] | wav[at + 1] << 8; };
  // 0.01 s is 480 frames of two channels at two bytes each, 1920 bytes, after a 44-byte header. As
  // an ASSERT it also keeps the fixed offsets read below within the buffer.
  ASSERT_EQ(wav.size(), 44u + 480u * 2u * 2u);
  EXPECT_EQ(std::string(wav.begin(), wav.begin() + 4), "RIFF");
  EXPECT_EQ(std::string(wav.begin() + 8, wav.begin() + 12), "WAVE");
  EXPECT_EQ(u16(20), 1);       // PCM
  EXPECT_EQ(u16(22), 2);       // channels
  EXPECT_EQ(u32(24), 48000u);  // rate
  EXPECT_EQ(u16(34), 16);      // bits
  // The size of the sample data alone, 1920 bytes, without the header.
  EXPECT_EQ(u32(40), 480u * 4u);
}

// ---------------------------------------------------------------------------------------------
// Parser

TEST(SynthParser, ReadsUnitsAndSweeps) {
  const vs::ParseResult r = vs::parseRecipe(
      "length 1500ms\nstereo\nvoice v at=200ms gain=-6dB pan=-1->1\n  osc saw 2.5k->440@0.3s\n  reverb mix=30%\n", "u.synth");
  // The text after << is evaluated only when the assertion fails, so front() is not called on the
  // empty list of a good parse.
  ASSERT_TRUE(r.ok()) << r.errors.front().format();
  EXPECT_DOUBLE_EQ(r.recipe.length, 1.5);
  EXPECT_EQ(r.recipe.channels, 2);
  const vs::VoiceSpec& v = r.recipe.voices.at(0);
  EXPECT_DOUBLE_EQ(v.at, 0.2);
  // A gain in dB is stored as a linear factor: -6 dB becomes 10^(-6/20), about 0.5012. Likewise
  // 200ms is kept as 0.2 s, 2.5k as 2500 and 30% as 0.3.
  EXPECT_NEAR(v.gain.first(), 0.5012, 1e-4);
  EXPECT_EQ(v.pan.points.size(), 2u);
  const vs::Curve& freq = v.sources.at(0).curve("freq");
  ASSERT_EQ(freq.points.size(), 2u);
  EXPECT_DOUBLE_EQ(freq.points[0].value, 2500.0);
  EXPECT_DOUBLE_EQ(freq.points[1].time, 0.3);
  EXPECT_TRUE(freq.exponential);
  EXPECT_DOUBLE_EQ(v.processors.at(0).number("mix"), 0.3);
}

TEST(SynthParser, CommentsAndBlankLinesAreIgnored) {
  // Covers a comment on its own line, an empty line, comments after a command and a Windows line
  // ending.
  const vs::ParseResult r = vs::parseRecipe("# a clip\n\nlength 1  # one second\r\nvoice v # layer\n  osc sine 440\n", "c.synth");
  EXPECT_TRUE(r.ok());
  EXPECT_EQ(r.recipe.voices.size(), 1u);
}

TEST(SynthParser, UnknownCommandIsRefusedWithItsLine) {
  const vs::ParseResult r = vs::parseRecipe("length 1\nvoice v\n  osc sine 440\n  wobble 3\n", "content/sounds/X.synth");
  // Exactly one error: the unknown command must not set off further complaints about the voice
  // around it.
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_EQ(r.errors[0].line, 4);
  EXPECT_NE(r.errors[0].message.find("unknown command 'wobble'"), std::string::npos);
  EXPECT_NE(r.errors[0].message.find("expected one of"), std::string::npos);
  // rfind() with position 0 can match only at the start, so this checks that the message begins
  // with path, line and "error".
  EXPECT_EQ(r.errors[0].format().rfind("content/sounds/X.synth:4: error: ", 0), 0u);
}

// One broken recipe with the number, counted from 1, of the line to be blamed and a fragment of
// the message. The name becomes part of the test's name, so it must be unique and made of letters
// and digits.
struct BadRecipe {
  const char* name;
  const char* text;
  int line;
  const char* says;
};

// GoogleTest finds this overload by the argument's type and uses it to print the parameter.
// Without it the struct would be shown as raw bytes.
void PrintTo(const BadRecipe& r, std::ostream* os) { *os << r.name; }

class SynthParserErrors : public ::testing::TestWithParam<BadRecipe> {};

TEST_P(SynthParserErrors, NameTheLineAndWhatWasExpected) {
  const vs::ParseResult r = vs::parseRecipe(GetParam().text, "bad.synth");
  ASSERT_FALSE(r.ok()) << GetParam().text;
  // Checks the first error, so a recipe may cause later ones without failing its case.
  EXPECT_EQ(r.errors[0].line, GetParam().line) << r.errors[0].format();
  EXPECT_NE(r.errors[0].message.find(GetParam().says), std::string::npos) << r.errors[0].format();
}

INSTANTIATE_TEST_SUITE_P(Cases, SynthParserErrors, ::testing::Values(
    BadRecipe{"BadFrequency", "voice v\n  osc sine fast\n", 2, "expected a frequency"},
    BadRecipe{"UnknownWave", "voice v\n  osc wobbly 440\n", 2, "expected one of sine,square,saw,tri"},
    BadRecipe{"NegativeGainWithoutDb", "voice v\n  osc sine 440 gain=-6\n", 2, "needs 'dB'"},
    BadRecipe{"UnknownSetting", "voice v\n  osc sine 440\n  lowpass 500 slope=2\n", 3, "has no setting 'slope'"},
    BadRecipe{"MissingCutoff", "voice v\n  osc sine 440\n  lowpass\n", 3, "needs 'cutoff'"},
    BadRecipe{"OutOfRange", "voice v\n  osc sine 440\n  env adsr s=2\n", 3, "out of range"},
    BadRecipe{"EnvWithoutShape", "voice v\n  osc sine 440\n  env\n", 3, "env adsr, env exp or env line"},
    BadRecipe{"BareValueAfterKey", "voice v\n  osc sine 440\n  drive 2 mode=soft 3\n", 3, "bare values come first"},
    BadRecipe{"KeyTwice", "voice v\n  osc sine 440\n  reverb mix=0.2 mix=0.3\n", 3, "given twice"},
    BadRecipe{"ClipSettingInsideVoice", "voice v\n  osc sine 440\nlength 2\n", 3, "clip setting"},
    BadRecipe{"SourceOutsideVoice", "osc sine 440\n", 1, "start a voice first"},
    BadRecipe{"SourceAfterProcessor", "voice v\n  noise white\n  lowpass 400\n  osc sine 40\n", 4, "sources first"},
    BadRecipe{"SourceInMaster", "master\n  noise white\nvoice v\n  osc sine 1\n", 2, "not in master"},
    BadRecipe{"VoiceWithoutSource", "length 1\nvoice empty\n", 2, "has no source"},
    BadRecipe{"RepeatWithoutEvery", "length 1\nvoice v repeat=3\n  osc sine 440\n", 2, "needs 'every=<time>'"},
    BadRecipe{"VoiceAfterEnd", "length 1\nvoice v at=2\n  osc sine 440\n", 2, "starts after the clip ends"},
    BadRecipe{"NoVoice", "length 1\n", 1, "no voice"},
    BadRecipe{"EnvPointsBackwards", "voice v\n  osc sine 440\n  env line 0:0 0.5:1 0.2:0\n", 3, "point times must increase"},
    BadRecipe{"UnknownVowel", "voice v\n  osc sine 440\n  formant x\n", 3, "expected a vowel"},
    BadRecipe{"EmptyListEntry", "voice v\n  osc sine 440\n  bank 200,,300\n", 3, "empty entry"},
    BadRecipe{"ShortList", "voice v\n  osc sine 440 vib=5\n", 2, "expected 2 numbers"},
    BadRecipe{"UnknownCommand", "voice v\n  osc sine 440\n  stages 2\n", 3, "unknown command 'stages'"},
    BadRecipe{"SweepTimesBackwards", "voice v\n  osc sine 440\n  bandpass 500 q=1@0.5->2@0.2\n", 3, "sweep times must increase"},
    BadRecipe{"SweepOfFixedValue", "voice v\n  osc sine 440\n  reverb size=1->2\n", 3, "cannot sweep"},
    BadRecipe{"LoopWithFade", "loop 0.2\nfade out=0.1\nvoice v\n  osc sine 440\n", 1, "cannot fade"}),
    [](const ::testing::TestParamInfo<BadRecipe>& param) { return std::string(param.param.name); });

TEST(SynthParser, ReportsEveryBadLine) {
  const vs::ParseResult r = vs::parseRecipe("voice v\n  osc sine x\n  lowpass y\n  gain z\n", "many.synth");
  // Parsing goes on after a bad line. Exactly three errors also means that the voice is not
  // reported as having no source, although its one source line was refused.
  ASSERT_EQ(r.errors.size(), 3u);
  EXPECT_EQ(r.errors[0].line, 2);
  EXPECT_EQ(r.errors[1].line, 3);
  EXPECT_EQ(r.errors[2].line, 4);
}

TEST(SynthParser, MissingFileIsADiagnostic) {
  const vs::ParseResult r = vs::loadRecipe("/nonexistent/Nothing.synth");
  ASSERT_EQ(r.errors.size(), 1u);
  EXPECT_EQ(r.errors[0].line, 0);
  EXPECT_NE(r.errors[0].format().find("cannot read"), std::string::npos);
}

// ---------------------------------------------------------------------------------------------
// The game's recipes, measured the way `sox FILE -n stat` would.

TEST(SynthContent, EveryRecipeRendersAudibleUnclippedAndOfSensibleLength) {
  const std::filesystem::path dir = soundsDir();
  // Skips instead of failing where the sounds are not present. GTEST_SKIP returns from the test,
  // so the iterator below is not created on a missing folder.
  if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no " << dir;
  int count = 0;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.path().extension() != ".synth") continue;
    ++count;
    const vs::ParseResult parsed = vs::loadRecipe(entry.path());
    // Stops at the first recipe that does not parse, because rendering it would say nothing
    // useful. The measurements below use EXPECT, so one bad clip does not hide the others.
    ASSERT_TRUE(parsed.ok()) << parsed.errors.front().format();
    const vs::Stats s = vs::measure(vs::render(parsed.recipe));
    const std::string name = entry.path().stem().string();
    EXPECT_GT(s.rms, 0.005) << name << " is nearly silent";
    EXPECT_LT(s.peak, 1.0) << name << " clips";
    EXPECT_GT(s.peak, 0.1) << name;
    EXPECT_GE(s.seconds, 0.05) << name;
    EXPECT_LE(s.seconds, 10.0) << name;
  }
  // Without this, a folder holding no recipes would pass, as the loop would check nothing.
  EXPECT_GE(count, 16);
}

TEST(SynthContent, TheSoundControllersSixteenClipsExist) {
  const std::filesystem::path dir = soundsDir();
  if (!std::filesystem::is_directory(dir)) GTEST_SKIP() << "no " << dir;
  // The names are given without the extension, which is added below. Their spelling and case must
  // match the files exactly on a case-sensitive file system.
  for (const char* name : {"Door_Open", "Door_Lock", "DoorClose", "ExitDoorOpen", "piano1", "Kitty_Comfort",
                           "BoneCrash1", "horror_piano1", "horror_piano2", "horror_piano3", "GuiRoomEnter",
                           "LightTurn", "elevator", "horrific_blow1", "grudge_of_dead", "mist_spray1",
                           "cryGirlScream", "Shade"})
    EXPECT_TRUE(std::filesystem::exists(dir / (std::string(name) + ".synth"))) << name;
}
