/*
 * Generates and shapes the synthesizer's signals: seeded random streams, breakpoint curves, a
 * two-pole filter, a reverb, envelope levels and vowel data. Rng feeds SmoothRandom, which glides
 * between random targets. The generators and Reverb::process move their state on by one step a
 * call, so the same seed and the same sequence of calls repeat the same output. CurveTrack settles
 * its point times once at construction and is then read by time. The envelope functions depend on
 * their arguments alone.
 */
#include "synth/Dsp.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace vornik::synth {

namespace {
constexpr double kPi = std::numbers::pi;
}

// SplitMix64's mixing steps, with arithmetic wrapping at 64 bits. The b + 1 lets b = 0 still move
// a, and for a fixed b different values of a give different results.
std::uint64_t mixSeed(std::uint64_t a, std::uint64_t b) {
  std::uint64_t z = a + 0x9e3779b97f4a7c15ULL * (b + 1);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// Xorshift would stay at zero forever, so the low bit is forced on.
Rng::Rng(std::uint64_t seed) : state_(mixSeed(seed, 0x5eed) | 1ULL) {}

// Xorshift64*: the multiplication scrambles only the returned value and is not fed back into
// state_.
std::uint64_t Rng::next() {
  state_ ^= state_ >> 12;
  state_ ^= state_ << 25;
  state_ ^= state_ >> 27;
  return state_ * 0x2545f4914f6cdd1dULL;
}

// Keeps the top 53 bits and divides by 2^53, so the result is exact and lies in [0, 1), never 1.
double Rng::uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

double Rng::bipolar() { return uniform() * 2.0 - 1.0; }

// rate is in new targets per second: 4 at 48000 Hz gives one every 12000 samples. A negative rate
// counts as 0 and stops the motion.
SmoothRandom::SmoothRandom(double rate, std::uint64_t seed, double sampleRate)
    : rng_(seed), step_(std::max(rate, 0.0) / sampleRate) {
  from_ = rng_.bipolar();
  to_ = rng_.bipolar();
}

double SmoothRandom::next() {
  phase_ += step_;
  // A loop, because step_ exceeds 1 when rate is above the sample rate. Keeping the remainder
  // holds the average rate.
  while (phase_ >= 1.0) {
    phase_ -= 1.0;
    from_ = to_;
    to_ = rng_.bipolar();
  }
  // The raised cosine has zero slope at both targets, so the segments join without a corner.
  return from_ + (to_ - from_) * (0.5 - 0.5 * std::cos(kPi * phase_));
}

// A negative time marks an untimed point. Three untimed points with no sweepEnd and a voiceLength
// of 2 land at 0, 1 and 2 s. An empty curve becomes a constant 0, so at() has a value to read.
CurveTrack::CurveTrack(const Curve& curve, double voiceLength) : exponential_(curve.exponential) {
  const std::size_t n = curve.points.size();
  if (n == 0) {
    times_ = {0.0};
    values_ = {0.0};
    return;
  }
  times_.resize(n);
  values_.resize(n);
  for (std::size_t i = 0; i < n; ++i) {
    values_[i] = curve.points[i].value;
    times_[i] = curve.points[i].time;
  }
  if (n == 1) {
    times_[0] = 0.0;
    return;
  }
  if (times_[0] < 0.0) times_[0] = 0.0;
  if (times_[n - 1] < 0.0) times_[n - 1] = curve.sweepEnd >= 0.0 ? curve.sweepEnd : voiceLength;
  // Untimed points in between share the span between their timed neighbours evenly.
  std::size_t last = 0;
  // Both ends are timed by now, so each gap has two neighbours: 0, untimed, untimed, 0.9 becomes
  // 0, 0.3, 0.6, 0.9.
  for (std::size_t i = 1; i < n; ++i) {
    if (times_[i] < 0.0) continue;
    for (std::size_t k = last + 1; k < i; ++k)
      times_[k] = times_[last] + (times_[i] - times_[last]) * static_cast<double>(k - last) /
                                     static_cast<double>(i - last);
    last = i;
  }
  // A sweepEnd earlier than an explicit time would run backwards; raising it turns that stretch
  // into a jump.
  for (std::size_t i = 1; i < n; ++i) times_[i] = std::max(times_[i], times_[i - 1]);
}

double CurveTrack::at(double t) {
  const std::size_t n = times_.size();
  if (n == 1 || t <= times_[0]) return values_[0];
  if (t >= times_[n - 1]) return values_[n - 1];
  // cursor_ remembers the last segment, which makes rising t cheap; an earlier t searches again
  // from the start.
  if (t < times_[cursor_]) cursor_ = 0;
  while (cursor_ + 1 < n - 1 && t >= times_[cursor_ + 1]) ++cursor_;
  const double t0 = times_[cursor_], t1 = times_[cursor_ + 1];
  const double v0 = values_[cursor_], v1 = values_[cursor_ + 1];
  // A segment of zero length takes its later value instead of dividing by zero.
  const double x = t1 > t0 ? (t - t0) / (t1 - t0) : 1.0;
  // Equal ratios in equal times: halfway from 100 to 400 is 200. An end at or below zero has no
  // usable ratio and falls back to linear.
  if (exponential_ && v0 > 0.0 && v1 > 0.0) return v0 * std::pow(v1 / v0, x);
  return v0 + (v1 - v0) * x;
}

// Clamping keeps w0 strictly between 0 and pi, so alpha is positive and a0 stays above 1. Only
// coefficients are written here.
void Biquad::set(Type type, double cutoff, double q, double sampleRate) {
  const double f = std::clamp(cutoff, 5.0, 0.49 * sampleRate);
  const double w0 = 2.0 * kPi * f / sampleRate;
  const double cw = std::cos(w0);
  const double alpha = std::sin(w0) / (2.0 * std::max(q, 0.05));
  double b0 = 0, b1 = 0, b2 = 0;
  switch (type) {
    case Type::Lowpass: b0 = (1.0 - cw) / 2.0; b1 = 1.0 - cw; b2 = b0; break;
    case Type::Highpass: b0 = (1.0 + cw) / 2.0; b1 = -(1.0 + cw); b2 = b0; break;
    case Type::Bandpass: b0 = alpha; b1 = 0.0; b2 = -alpha; break;
  }
  const double a0 = 1.0 + alpha;
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = -2.0 * cw / a0;
  a2_ = (1.0 - alpha) / a0;
}

// Evaluates the transfer function on the unit circle from the coefficients last set.
double Biquad::magnitude(double f, double sampleRate) const {
  const std::complex<double> z = std::polar(1.0, -2.0 * kPi * f / sampleRate);  // z^-1
  const std::complex<double> num = b0_ + b1_ * z + b2_ * z * z;
  const std::complex<double> den = 1.0 + a1_ * z + a2_ * z * z;
  return std::abs(num / den);
}

Reverb::Reverb(const Settings& s, int channel, double sampleRate) {
  // Freeverb's tunings at 44.1 kHz, as seconds; the right channel's lines are 23 samples longer.
  static constexpr double kCombs[] = {1116, 1188, 1277, 1356, 1422, 1491};
  static constexpr double kAllpasses[] = {556, 441, 341};
  const double spread = channel == 1 ? 23.0 : 0.0;
  const double size = std::clamp(s.size, 0.1, 4.0);
  const double decay = std::max(s.decay, 0.05);
  double energy = 0.0;
  for (double c : kCombs) {
    Comb comb;
    const double seconds = (c + spread) / 44100.0 * size;
    comb.line.assign(std::max<std::size_t>(1, static_cast<std::size_t>(seconds * sampleRate)), 0.0f);
    // Gain per pass for a 60 dB fall over decay seconds: a 0.03 s line with a 1.5 s decay gets
    // 10^-0.06, about 0.87.
    const double g = std::pow(10.0, -3.0 * seconds / decay);
    comb.feedback = static_cast<float>(g);
    // Sum of the squared echo gains 1, g, g^2 and so on, leaving damping out.
    energy += 1.0 / (1.0 - g * g);
    combs_.push_back(std::move(comb));
  }
  for (double a : kAllpasses) {
    Allpass ap;
    const double seconds = (a + spread) / 44100.0;
    ap.line.assign(std::max<std::size_t>(1, static_cast<std::size_t>(seconds * sampleRate)), 0.0f);
    allpasses_.push_back(std::move(ap));
  }
  // The extra slot makes a zero predelay return the current sample.
  pre_.assign(std::max<std::size_t>(1, static_cast<std::size_t>(s.predelay * sampleRate) + 1), 0.0f);
  damp_ = static_cast<float>(std::clamp(s.damp, 0.0, 0.95));
  // Scaled so that a steady noise comes out about as loud wet as dry.
  wetScale_ = static_cast<float>(1.0 / std::sqrt(energy));
}

// Parallel combs build the echoes, then the allpasses in series thicken them. In pre_ the slot
// after the newest sample is the oldest.
float Reverb::process(float x) {
  pre_[prePos_] = x;
  prePos_ = (prePos_ + 1) % pre_.size();
  const float in = pre_[prePos_];
  float sum = 0.0f;
  for (Comb& c : combs_) {
    const float out = c.line[c.pos];
    // A one-pole lowpass inside the loop makes high frequencies die sooner.
    c.store = out * (1.0f - damp_) + c.store * damp_;
    c.line[c.pos] = in + c.store * c.feedback;
    c.pos = (c.pos + 1) % c.line.size();
    sum += out;
  }
  float y = sum * wetScale_;
  for (Allpass& a : allpasses_) {
    const float buf = a.line[a.pos];
    a.line[a.pos] = y + buf * 0.5f;
    a.pos = (a.pos + 1) % a.line.size();
    y = buf - y;
  }
  return y;
}

// The release fades from whatever level held() had reached: with length 1, s 0.5 and r 0.4, t =
// 0.8 is halfway through it and gives 0.5 * 0.25 = 0.125. Zero a or d skips its stage without a
// division.
double adsrLevel(double t, double length, double a, double d, double s, double r) {
  if (t < 0.0 || t >= length) return 0.0;
  auto held = [&](double u) {
    if (u < a) return u / a;
    if (u < a + d) {
      const double x = (u - a) / d;
      return s + (1.0 - s) * (1.0 - x) * (1.0 - x);
    }
    return s;
  };
  const double releaseStart = std::max(0.0, length - r);
  if (t < releaseStart || r <= 0.0) return held(t);
  const double x = (t - releaseStart) / (length - releaseStart);
  return held(releaseStart) * (1.0 - x) * (1.0 - x);
}

// The decay drops 60 dB in decay seconds, reaching 0.001 at that point.
double expLevel(double t, double attack, double hold, double decay) {
  if (t < 0.0) return 0.0;
  if (t < attack) return t / attack;
  t -= attack + hold;
  if (t < 0.0) return 1.0;
  return std::pow(10.0, -3.0 * t / std::max(decay, 1e-4));
}

// Lower-case letters only. An unknown vowel returns false and leaves out untouched; decibels
// become linear gains, -6 giving about 0.5.
bool vowelFormants(char vowel, Formants& out) {
  struct Row {
    char v;
    double f[5], db[5], bw[5];
  };
  // Soprano formants (Csound manual, appendix "Formant values").
  static constexpr Row kRows[] = {
      {'a', {800, 1150, 2900, 3900, 4950}, {0, -6, -32, -20, -50}, {80, 90, 120, 130, 140}},
      {'e', {350, 2000, 2800, 3600, 4950}, {0, -20, -15, -40, -56}, {60, 100, 120, 150, 200}},
      {'i', {270, 2140, 2950, 3900, 4950}, {0, -12, -26, -26, -44}, {60, 90, 100, 120, 120}},
      {'o', {450, 800, 2830, 3800, 4950}, {0, -11, -22, -22, -50}, {70, 80, 100, 130, 135}},
      {'u', {325, 700, 2700, 3800, 4950}, {0, -16, -35, -40, -60}, {50, 60, 170, 180, 200}},
  };
  for (const Row& r : kRows) {
    if (r.v != vowel) continue;
    for (int i = 0; i < 5; ++i) {
      out.freq[i] = r.f[i];
      out.gain[i] = std::pow(10.0, r.db[i] / 20.0);
      out.width[i] = r.bw[i];
    }
    return true;
  }
  return false;
}

}  // namespace vornik::synth
