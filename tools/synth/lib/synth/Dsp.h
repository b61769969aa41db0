#pragma once
// The signal-processing building blocks of vornik-synth. Everything is deterministic: the same
// recipe and seed give the same samples on every machine.

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "synth/Recipe.h"

namespace vornik::synth {

/// Mixes two seeds into a well-spread third (splitmix64 finaliser).
std::uint64_t mixSeed(std::uint64_t a, std::uint64_t b);

/// xorshift64*: small and reproducible, unlike the distributions of <random>.
class Rng {
public:
  explicit Rng(std::uint64_t seed);
  std::uint64_t next();
  double uniform();  ///< [0, 1)
  double bipolar();  ///< [-1, 1)

private:
  std::uint64_t state_;
};

/// Value noise: a fresh random value every 1/rate seconds, joined by cosine steps; in [-1, 1].
class SmoothRandom {
public:
  SmoothRandom(double rate, std::uint64_t seed, double sampleRate = kSampleRate);
  double next();

private:
  Rng rng_;
  double step_;
  double phase_ = 0.0;
  double from_;
  double to_;
};

/// A curve placed on a voice of known length, read at increasing times.
class CurveTrack {
public:
  CurveTrack() = default;
  CurveTrack(const Curve& curve, double voiceLength);
  double at(double t);
  bool constant() const { return times_.size() <= 1; }

private:
  std::vector<double> times_;
  std::vector<double> values_;
  bool exponential_ = false;
  std::size_t cursor_ = 0;
};

/// A second-order filter with the coefficients of the RBJ audio-EQ cookbook (transposed form II).
class Biquad {
public:
  enum class Type { Lowpass, Highpass, Bandpass };
  void set(Type type, double cutoff, double q, double sampleRate = kSampleRate);
  float process(float x) {
    const double y = b0_ * x + z1_;
    z1_ = b1_ * x - a1_ * y + z2_;
    z2_ = b2_ * x - a2_ * y;
    return static_cast<float>(y);
  }
  void reset() { z1_ = z2_ = 0.0; }
  /// Gain of the filter at frequency f (for tests and tuning).
  double magnitude(double f, double sampleRate = kSampleRate) const;

private:
  double b0_ = 1.0, b1_ = 0.0, b2_ = 0.0, a1_ = 0.0, a2_ = 0.0;
  double z1_ = 0.0, z2_ = 0.0;
};

/// Schroeder reverb in the Freeverb arrangement: six damped combs in parallel, three allpasses
/// in series. `channel` 1 offsets the delay lines so that a stereo pair decorrelates.
class Reverb {
public:
  struct Settings {
    double size = 1.0;      ///< scales every delay line (0.3 small room .. 2 hall)
    double decay = 1.5;     ///< seconds to fall by 60 dB
    double damp = 0.3;      ///< high-frequency loss in the combs, 0..0.95
    double predelay = 0.0;  ///< seconds before the tail starts
  };
  Reverb(const Settings& settings, int channel, double sampleRate = kSampleRate);
  float process(float x);  ///< the wet signal only

private:
  struct Comb {
    std::vector<float> line;
    std::size_t pos = 0;
    float feedback = 0.0f;
    float store = 0.0f;
  };
  struct Allpass {
    std::vector<float> line;
    std::size_t pos = 0;
  };
  std::vector<Comb> combs_;
  std::vector<Allpass> allpasses_;
  std::vector<float> pre_;
  std::size_t prePos_ = 0;
  float damp_ = 0.0f;
  float wetScale_ = 1.0f;
};

/// Level of an ADSR envelope at time t of a note lasting `length` s; the release ends at `length`.
double adsrLevel(double t, double length, double a, double d, double s, double r);

/// Level of an exponential (percussive) envelope: attack, hold, then -60 dB after `decay` s.
double expLevel(double t, double attack, double hold, double decay);

/// Formants of a sung vowel (soprano table): frequencies, linear gains and bandwidths.
struct Formants {
  std::array<double, 5> freq{};
  std::array<double, 5> gain{};
  std::array<double, 5> width{};
};
bool vowelFormants(char vowel, Formants& out);

/// What a source or processor knows when it is made: one voice (or the master, per channel).
struct UnitContext {
  double sampleRate = kSampleRate;
  double length = 0.0;  ///< seconds of the voice or clip
  std::uint64_t seed = 1;
  int channel = 0;
};

/// A source adds its signal to the buffer; a processor transforms the buffer in place.
/// Sample 0 of the buffer is the start of the voice.
class Unit {
public:
  virtual ~Unit() = default;
  virtual void process(std::span<float> buffer) = 0;
};

}  // namespace vornik::synth
