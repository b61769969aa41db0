/*
 * Turns the commands of a sound script into units that generate or change audio, and holds the
 * table that describes each command. A table entry gives the parameters with their limits and, for
 * sources and processors, a function that builds the unit from a node and its context. Sources add
 * to the buffer they are given, so several can be stacked, while processors rewrite what is
 * already there. Units count time from the first sample of the buffer, so a curve or envelope fits
 * only when one process call covers the whole sound. Random units draw from the context's seed,
 * which makes a sound repeatable.
 */
#include "synth/Commands.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace vornik::synth {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// ---------------------------------------------------------------------------------------------
// Sources

class Osc final : public Unit {
public:
  // Builds the unison copies, each with its own pitch ratio, phase and wobble. The order of the
  // random draws is part of the result: adding, removing or moving one changes how an existing
  // seed sounds.
  Osc(const Node& n, const UnitContext& c)
      : sr_(c.sampleRate), freq_(n.curve("freq"), c.length), gain_(n.curve("gain"), c.length),
        duty_(n.curve("duty"), c.length) {
    const std::string& w = n.word("wave");
    // The table's choices for wave must match these words, because a word not tested here ends up
    // as a triangle.
    wave_ = w == "sine" ? Wave::Sine : w == "square" ? Wave::Square : w == "saw" ? Wave::Saw : Wave::Tri;
    const auto& vib = n.list("vib");
    // Both elements are read without a size check; the table guarantees them by asking for exactly
    // two values.
    vibRate_ = vib[0];
    vibDepth_ = vib[1];
    const auto& jit = n.list("jitter");
    jitterCents_ = jit[0];
    const double jitterRate = jit.size() > 1 ? jit[1] : 6.0;
    const int count = static_cast<int>(n.integer("unison"));
    const double detune = n.number("detune");
    Rng rng(c.seed);
    // Copies are spread evenly over the detune range and then nudged at random so that their
    // beating is less regular. With 3 copies and detune 20 the bases are -10, 0 and +10 cents, and
    // the nudge is a draw scaled by 20 / 6 = 3.3 cents. The first copy keeps the phase asked for;
    // the others start at random phases so that they do not all peak together.
    for (int k = 0; k < count; ++k) {
      Copy copy;
      double cents = 0.0;
      if (count > 1)
        cents = detune * (static_cast<double>(k) / (count - 1) - 0.5) + rng.bipolar() * detune / (2.0 * count);
      copy.ratio = std::exp2(cents / 1200.0);
      copy.phase = k == 0 ? n.number("phase") : rng.uniform();
      copy.vibPhase = k == 0 ? 0.0 : rng.uniform();
      // Every copy gets a seed of its own, since equal seeds would make all copies drift in step
      // and the unison would lose its width.
      copy.jitter = SmoothRandom(jitterRate, mixSeed(c.seed, static_cast<std::uint64_t>(k) + 1), sr_);
      copies_.push_back(copy);
    }
    // Copies with unrelated phases add in power rather than in amplitude, so dividing by the
    // square root keeps the loudness about level: 4 copies are scaled by 0.5.
    norm_ = 1.0 / std::sqrt(static_cast<double>(count));
  }

  void process(std::span<float> buf) override {
    for (std::size_t i = 0; i < buf.size(); ++i) {
      const double t = static_cast<double>(i) / sr_;
      const double f = freq_.at(t);
      const double duty = wave_ == Wave::Square ? duty_.at(t) : 0.5;
      double acc = 0.0;
      for (Copy& c : copies_) {
        // Detune, vibrato and jitter are all pitch ratios and so multiply. Vibrato depth is in
        // semitones, 12 to a doubling, and jitter is in cents, 1200 to a doubling. A depth of zero
        // skips the costly exp2 call.
        double m = c.ratio;
        if (vibDepth_ != 0.0) {
          m *= std::exp2(vibDepth_ * std::sin(kTwoPi * c.vibPhase) / 12.0);
          c.vibPhase += vibRate_ / sr_;
          c.vibPhase -= std::floor(c.vibPhase);
        }
        if (jitterCents_ != 0.0) m *= std::exp2(jitterCents_ * c.jitter.next() / 1200.0);
        // The step is in cycles per sample. Capping it at 0.5, half the sample rate, also keeps
        // the two correction zones in blep from overlapping.
        const double dt = std::min(f * m / sr_, 0.5);
        acc += sample(c.phase, dt, duty);
        c.phase += dt;
        c.phase -= std::floor(c.phase);
      }
      buf[i] += static_cast<float>(gain_.at(t) * acc * norm_);
    }
  }

private:
  enum class Wave { Sine, Square, Saw, Tri };
  // Both phases are in cycles and are wrapped into 0 to 1 after each step. The jitter set here is
  // only a filler until the constructor assigns the real one.
  struct Copy {
    double ratio = 1.0, phase = 0.0, vibPhase = 0.0;
    SmoothRandom jitter{0.0, 0};
  };

  // PolyBLEP: removes most aliasing of the jumps of saw and square.
  static double blep(double t, double dt) {
    // t is the phase and dt its step, so only the samples next to a jump are touched. The
    // correction runs from 0 up to +1 just before the wrap, then from -1 back to 0 after it. With
    // dt 0.01 and t 0.005 it is 0.5 + 0.5 - 0.25 - 1 = -0.25. A dt of zero enters neither branch,
    // so nothing is divided by it.
    if (t < dt) {
      t /= dt;
      return t + t - t * t - 1.0;
    }
    if (t > 1.0 - dt) {
      t = (t - 1.0) / dt;
      return t * t + t + t + 1.0;
    }
    return 0.0;
  }

  double sample(double ph, double dt, double duty) const {
    switch (wave_) {
      case Wave::Sine: return std::sin(kTwoPi * ph);
      // The bare ramp would fall from +1 to -1 at the wrap. Subtracting the correction brings both
      // sides to 0 there, so the drop is spread over two steps.
      case Wave::Saw: return 2.0 * ph - 1.0 - blep(ph, dt);
      case Wave::Square: {
        // The pulse rises at phase 0 and falls at duty, so each edge needs its own correction. p2
        // is the phase shifted to be 0 at the fall: with duty 0.25 and ph 0.25 it is 1.0, wrapped
        // to 0. The last term removes the mean: duty 0.25 gives levels of 1.5 and -0.5, which
        // average to zero over a cycle.
        double v = ph < duty ? 1.0 : -1.0;
        v += blep(ph, dt);
        double p2 = ph + 1.0 - duty;
        p2 -= std::floor(p2);
        return v - blep(p2, dt) - (2.0 * duty - 1.0);  // a narrow pulse has no DC either
      }
      case Wave::Tri: {
        // The quarter-cycle shift makes the triangle start at 0 and rise, like the sine: phase 0
        // gives 0, 0.25 gives 1 and 0.75 gives -1. It has no jumps, so it takes no blep.
        double p = ph + 0.25;
        p -= std::floor(p);
        return 1.0 - 4.0 * std::abs(p - 0.5);
      }
    }
    return 0.0;
  }

  double sr_;
  Wave wave_ = Wave::Sine;
  CurveTrack freq_, gain_, duty_;
  double vibRate_ = 0.0, vibDepth_ = 0.0, jitterCents_ = 0.0, norm_ = 1.0;
  std::vector<Copy> copies_;
};

class Noise final : public Unit {
public:
  Noise(const Node& n, const UnitContext& c) : rng_(c.seed), gain_(n.curve("gain"), c.length), sr_(c.sampleRate) {
    const std::string& color = n.word("color");
    color_ = color == "white" ? 0 : color == "pink" ? 1 : 2;
  }
  void process(std::span<float> buf) override {
    for (std::size_t i = 0; i < buf.size(); ++i) {
      const double w = rng_.bipolar();
      double v = w;
      if (color_ == 1) {  // Paul Kellet's refined pink filter
        // b_[6] is the scaled white value of the previous sample. It must be stored after v is
        // summed, or the filter would use the current one twice.
        b_[0] = 0.99886 * b_[0] + w * 0.0555179;
        b_[1] = 0.99332 * b_[1] + w * 0.0750759;
        b_[2] = 0.96900 * b_[2] + w * 0.1538520;
        b_[3] = 0.86650 * b_[3] + w * 0.3104856;
        b_[4] = 0.55000 * b_[4] + w * 0.5329522;
        b_[5] = -0.7616 * b_[5] - w * 0.0168980;
        v = (b_[0] + b_[1] + b_[2] + b_[3] + b_[4] + b_[5] + b_[6] + w * 0.5362) * 0.2;
        b_[6] = w * 0.115926;
      } else if (color_ == 2) {  // leaky integral of white
        // Reuses b_[0] as the integrator. Dividing by 1.02 makes old input fade, so the sum cannot
        // wander off. The smoothing leaves about a tenth of the white noise's RMS, and the factor
        // 5 brings that back to about half.
        b_[0] = (b_[0] + 0.02 * w) / 1.02;
        v = b_[0] * 5.0;
      }
      buf[i] += static_cast<float>(v * gain_.at(static_cast<double>(i) / sr_));
    }
  }

private:
  Rng rng_;
  CurveTrack gain_;
  double sr_;
  int color_ = 0;
  std::array<double, 7> b_{};
};

class Partials final : public Unit {
public:
  // Works out a pitch ratio, an amplitude and a decay for every partial. Values come from the
  // lists where they reach far enough; a partial beyond the end of a list falls back on the
  // formula, which goes by its place in the row and not by its ratio.
  Partials(const Node& n, const UnitContext& c)
      : sr_(c.sampleRate), freq_(n.curve("freq"), c.length), gain_(n.curve("gain"), c.length) {
    const auto& ratios = n.list("ratios");
    const auto& amps = n.list("amps");
    const auto& decays = n.list("decays");
    const std::size_t count = ratios.empty() ? static_cast<std::size_t>(n.integer("count")) : ratios.size();
    const double tilt = n.number("tilt"), decay = n.number("decay"), damp = n.number("damp");
    const double stretch = n.number("stretch");
    double sum = 0.0;
    for (std::size_t k = 0; k < count; ++k) {
      const double h = static_cast<double>(k + 1);
      Partial p;
      // Stretch pushes the higher partials sharp, as in a stiff string: with stretch 0.001 the
      // tenth lies at 10 * sqrt(1.1) = 10.49 times the pitch.
      p.ratio = ratios.empty() ? h * std::sqrt(1.0 + stretch * h * h) : ratios[k];
      // Tilt is in dB per octave, so -6 gives the second partial about 0.5 and the fourth about
      // 0.25.
      p.amp = k < amps.size() ? amps[k] : std::pow(10.0, tilt * std::log2(h) / 20.0);
      // Higher partials die sooner: with decay 2 s and damp 1 the fourth lasts 0.5 s. The
      // coefficient is the factor per sample that brings a partial down by 60 dB in d seconds.
      const double d = k < decays.size() ? decays[k] : decay / std::pow(h, damp);
      p.coeff = std::pow(10.0, -3.0 / (std::max(d, 1e-3) * sr_));
      sum += p.amp;
      partials_.push_back(p);
    }
    // Dividing by the sum keeps the partials within 1 even when all of them peak together. If
    // every amplitude is zero the norm stays 1, to avoid a division by zero.
    norm_ = sum > 0.0 ? 1.0 / sum : 1.0;
  }
  void process(std::span<float> buf) override {
    if (freq_.constant()) return processSteady(buf);
    for (std::size_t i = 0; i < buf.size(); ++i) {
      const double t = static_cast<double>(i) / sr_;
      const double f = freq_.at(t);
      double acc = 0.0;
      for (Partial& p : partials_) {
        const double dt = f * p.ratio / sr_;
        // A partial too close to half the sample rate is muted but still moves and decays, so it
        // comes back at the right phase and level when the pitch sweeps down again.
        if (dt < 0.49) acc += p.amp * p.level * std::sin(kTwoPi * p.phase);
        p.phase += dt;
        p.phase -= std::floor(p.phase);
        p.level *= p.coeff;
      }
      buf[i] += static_cast<float>(acc * norm_ * gain_.at(t));
    }
  }

private:
  // A steady pitch: each partial is a decaying phasor turned by a fixed step, no sin() per sample;
  // partials that have fallen below -100 dB are dropped.
  void processSteady(std::span<float> buf) {
    // The pair re and im starts at phase zero, as in the swept path, and each step both turns and
    // shrinks it. Nothing is kept between calls: a second call would strike the note anew.
    const double f = freq_.at(0.0);
    for (Partial& p : partials_) {
      const double dt = f * p.ratio / sr_;
      // The pitch is fixed here, so a partial that is too high stays so and can be left out
      // altogether.
      if (dt >= 0.49) continue;
      const double stepRe = std::cos(kTwoPi * dt) * p.coeff, stepIm = std::sin(kTwoPi * dt) * p.coeff;
      double re = p.amp * norm_, im = 0.0;  // im is the sine
      for (std::size_t i = 0; i < buf.size(); ++i) {
        buf[i] += static_cast<float>(im * gain_.at(static_cast<double>(i) / sr_));
        const double nr = re * stepRe - im * stepIm;
        im = re * stepIm + im * stepRe;
        re = nr;
        // The test compares squares, hence 1e-10 for -100 dB, and measures against the partial's
        // own starting level. Running it once in 1024 samples keeps the inner loop cheap.
        if ((i & 1023) == 1023 && re * re + im * im < 1e-10 * p.amp * p.amp * norm_ * norm_) break;
      }
    }
  }

  // level and phase serve only the swept path; processSteady keeps both in its phasor.
  struct Partial {
    double ratio = 1, amp = 1, coeff = 1, level = 1, phase = 0;
  };
  double sr_;
  CurveTrack freq_, gain_;
  std::vector<Partial> partials_;
  double norm_ = 1.0;
};

// Clicks are scaled so that a train of them carries the power of white noise (RMS 0.577):
// through the same filter, "pulse" or "dust" and "noise white" come out about equally loud.
double clickScale(double rate, double sampleRate) {
  // One click per period has to hold the power of all the samples between clicks. At 48000 Hz and
  // 30 clicks a second that is 0.577 * sqrt(1600), about 23, so clicks stand far above 1 until a
  // filter spreads them out.
  return 0.577 * std::sqrt(sampleRate / std::max(rate, 0.01));
}

class Pulse final : public Unit {
public:
  Pulse(const Node& n, const UnitContext& c)
      : sr_(c.sampleRate), rng_(c.seed), rate_(n.curve("rate"), c.length), gain_(n.curve("gain"), c.length),
        jitter_(n.number("jitter")), vary_(n.number("vary")) {}
  void process(std::span<float> buf) override {
    for (std::size_t i = 0; i < buf.size(); ++i) {
      const double t = static_cast<double>(i) / sr_;
      const double rate = rate_.at(t);
      // The phase counts periods and scale_ stretches or shortens the current one. The first click
      // falls after a full period, not at time zero. At most one click is made per sample; the
      // floor drops any further whole periods.
      phase_ += rate * scale_ / sr_;
      if (phase_ >= 1.0) {
        phase_ -= std::floor(phase_);
        buf[i] += static_cast<float>((1.0 - vary_ * rng_.uniform()) * gain_.at(t) * clickScale(rate, sr_));
        // Draws the length of the next interval once per click. With jitter 1 a draw near -1 would
        // make it almost zero; the clamp stops at a fifth of the period, which is a scale of 5.
        scale_ = 1.0 / std::clamp(1.0 + jitter_ * rng_.bipolar(), 0.2, 5.0);
      }
    }
  }

private:
  double sr_;
  Rng rng_;
  CurveTrack rate_, gain_;
  double jitter_, vary_, phase_ = 0.0, scale_ = 1.0;
};

class Dust final : public Unit {
public:
  Dust(const Node& n, const UnitContext& c)
      : sr_(c.sampleRate), rng_(c.seed), density_(n.curve("density"), c.length), gain_(n.curve("gain"), c.length),
        vary_(n.number("vary")) {}
  void process(std::span<float> buf) override {
    for (std::size_t i = 0; i < buf.size(); ++i) {
      const double t = static_cast<double>(i) / sr_;
      const double density = density_.at(t);
      // Every sample has the same small chance of a click, so the gaps are irregular but average
      // out to the density: 100 a second at 48000 Hz is a chance of about 0.002. The random sign
      // keeps dense dust from building up an offset, whereas Pulse gives all its clicks one sign.
      if (rng_.uniform() < density / sr_) {
        const double a = (1.0 - vary_ * rng_.uniform()) * clickScale(density, sr_);
        buf[i] += static_cast<float>((rng_.uniform() < 0.5 ? -a : a) * gain_.at(t));
      }
    }
  }

private:
  double sr_;
  Rng rng_;
  CurveTrack density_, gain_;
  double vary_;
};

// ---------------------------------------------------------------------------------------------
// Envelopes

class Adsr final : public Unit {
public:
  // The level is computed from the time alone and needs the length of the sound as well, unlike
  // ExpEnv, whose shape does not depend on where the sound ends.
  Adsr(const Node& n, const UnitContext& c)
      : sr_(c.sampleRate), len_(c.length), a_(n.number("a")), d_(n.number("d")), s_(n.number("s")),
        r_(n.number("r")) {}
  void process(std::span<float> buf) override {
    for (std::size_t i = 0; i < buf.size(); ++i)
      buf[i] *= static_cast<float>(adsrLevel(static_cast<double>(i) / sr_, len_, a_, d_, s_, r_));
  }

private:
  double sr_, len_, a_, d_, s_, r_;
};

class ExpEnv final : public Unit {
public:
  ExpEnv(const Node& n, const UnitContext& c)
      : sr_(c.sampleRate), a_(n.number("a")), hold_(n.number("hold")), decay_(n.number("decay")) {}
  void process(std::span<float> buf) override {
    for (std::size_t i = 0; i < buf.size(); ++i)
      buf[i] *= static_cast<float>(expLevel(static_cast<double>(i) / sr_, a_, hold_, decay_));
  }

private:
  double sr_, a_, hold_, decay_;
};

class LineEnv final : public Unit {
public:
  LineEnv(const Node& n, const UnitContext& c) : sr_(c.sampleRate) {
    Curve curve;
    // A script point is written time:level, but a curve point holds its value first and its time
    // second, so the order is swapped here. The envelope then reads its level from the same
    // CurveTrack as the swept parameters.
    for (const EnvPoint& p : n.points("points")) curve.points.push_back({p.level, p.time});
    track_ = CurveTrack(curve, c.length);
  }
  void process(std::span<float> buf) override {
    for (std::size_t i = 0; i < buf.size(); ++i) buf[i] *= static_cast<float>(track_.at(static_cast<double>(i) / sr_));
  }

private:
  double sr_;
  CurveTrack track_;
};

// ---------------------------------------------------------------------------------------------
// Filters

template <Biquad::Type T>
class Filter final : public Unit {
public:
  // stages_ indexes bq_, which has room for 4. The table allows no more than that, so the two
  // limits must be changed together.
  Filter(const Node& n, const UnitContext& c)
      : sr_(c.sampleRate), cutoff_(n.curve("cutoff"), c.length), q_(n.curve("q"), c.length),
        stages_(static_cast<int>(n.integer("stages"))) {}
  void process(std::span<float> buf) override {
    const bool swept = !cutoff_.constant() || !q_.constant();
    for (std::size_t i = 0; i < buf.size(); ++i) {
      // Coefficients are costly to work out, so a sweep renews them every 16 samples, a third of a
      // millisecond at 48000 Hz. With both curves constant they are set once, at the first sample.
      if (i == 0 || (swept && i % 16 == 0)) {
        const double t = static_cast<double>(i) / sr_;
        const double f = cutoff_.at(t), q = q_.at(t);
        for (int s = 0; s < stages_; ++s) bq_[s].set(T, f, q, sr_);
      }
      float x = buf[i];
      // The stages run in series with equal settings, so their effects in dB add up: whatever one
      // stage takes off at some frequency, four take off four times.
      for (int s = 0; s < stages_; ++s) x = bq_[s].process(x);
      buf[i] = x;
    }
  }

private:
  double sr_;
  CurveTrack cutoff_, q_;
  int stages_;
  std::array<Biquad, 4> bq_{};
};

// Band-pass banks keep the level of what goes in: white noise in, about the same RMS out.
// `width` is the sum over the bands of gain squared times bandwidth in hertz; a band-pass
// passes about pi * bandwidth / sampleRate of a white noise's power.
double resonatorMakeup(double width, double sampleRate) {
  // A single band of gain 1 that is 480 Hz wide at 48000 Hz gets sqrt(48000 / (pi * 480)), about
  // 5.6. The lower bound on width avoids a division by zero when every gain is 0.
  return std::sqrt(sampleRate / (std::numbers::pi * std::max(width, 1e-3)));
}

// A parallel bank of band-passes: body resonances, glass, pipes.
class Bank final : public Unit {
public:
  Bank(const Node& n, const UnitContext& c) : sr_(c.sampleRate), shift_(n.curve("shift"), c.length) {
    freqs_ = n.list("f");
    const auto& qs = n.list("q");
    const auto& gains = n.list("gains");
    // A list shorter than f repeats its last value: three bands with q=10,20 get 10, 20 and 20.
    // This is also how a single fallback value serves all bands.
    for (std::size_t i = 0; i < freqs_.size(); ++i) {
      qs_.push_back(qs[std::min(i, qs.size() - 1)]);
      gains_.push_back(gains[std::min(i, gains.size() - 1)]);
    }
    // spread= detunes every band at random (seeded per voice and repeat): no two shards alike.
    const double spread = n.number("spread");
    Rng rng(c.seed);
    for (double& f : freqs_) f *= std::exp2(spread * rng.bipolar() / 1200.0);
    bq_.resize(freqs_.size());
  }
  void process(std::span<float> buf) override {
    for (std::size_t i = 0; i < buf.size(); ++i) {
      if (i == 0 || (!shift_.constant() && i % 32 == 0)) {
        const double s = shift_.at(static_cast<double>(i) / sr_);
        double width = 0.0;
        for (std::size_t k = 0; k < bq_.size(); ++k) {
          bq_[k].set(Biquad::Type::Bandpass, freqs_[k] * s, qs_[k], sr_);
          // A band's width in hertz is its frequency over its q: 1000 Hz at q 10 is 100 Hz wide
          // and, with gain 2, adds 400. Summing this at every update keeps the level steady while
          // shift moves the bands.
          width += gains_[k] * gains_[k] * freqs_[k] * s / qs_[k];
        }
        makeup_ = resonatorMakeup(width, sr_);
      }
      double acc = 0.0;
      // All bands must hear the same input sample, so the sum is finished before buf[i] is
      // overwritten.
      for (std::size_t k = 0; k < bq_.size(); ++k) acc += gains_[k] * bq_[k].process(buf[i]);
      buf[i] = static_cast<float>(acc * makeup_);
    }
  }

private:
  double sr_;
  CurveTrack shift_;
  std::vector<double> freqs_, qs_, gains_;
  std::vector<Biquad> bq_;
  double makeup_ = 1.0;
};

// Five formant band-passes of a sung vowel, morphing along a vowel sweep.
class Formant final : public Unit {
public:
  Formant(const Node& n, const UnitContext& c)
      : sr_(c.sampleRate), shift_(n.curve("shift"), c.length), width_(n.number("width")) {
    const auto& vowels = n.vowels("vowel");
    const double sweepEnd = n.has("sweep") ? n.number("sweep") : -1.0;  // sweep= times the vowels too
    // Each formant gets three tracks over the same vowel times, so its frequency, gain and width
    // arrive at the next vowel together. Only the frequency is set to move exponentially, by equal
    // musical steps.
    for (int k = 0; k < 5; ++k) {
      Curve f, g, w;
      f.exponential = true;
      f.sweepEnd = g.sweepEnd = w.sweepEnd = sweepEnd;
      for (const VowelPoint& v : vowels) {
        Formants fm;
        vowelFormants(v.vowel, fm);
        f.points.push_back({fm.freq[k], v.time});
        g.points.push_back({fm.gain[k], v.time});
        w.points.push_back({fm.width[k], v.time});
      }
      freq_[k] = CurveTrack(f, c.length);
      gain_[k] = CurveTrack(g, c.length);
      bw_[k] = CurveTrack(w, c.length);
    }
    // One vowel and a fixed shift never change, so process then sets the filters only at the first
    // sample.
    moving_ = vowels.size() > 1 || !shift_.constant();
  }
  void process(std::span<float> buf) override {
    std::array<double, 5> g{};
    double makeup = 1.0;
    for (std::size_t i = 0; i < buf.size(); ++i) {
      if (i == 0 || (moving_ && i % 32 == 0)) {
        const double t = static_cast<double>(i) / sr_;
        const double s = shift_.at(t);
        double width = 0.0;
        for (int k = 0; k < 5; ++k) {
          const double f = freq_[k].at(t) * s;
          // The shift scales the bandwidth along with the frequency, so sharpness is kept: 500 Hz
          // by 50 Hz has q 10, and doubled it is 1000 by 100, still 10. A larger width= lowers q.
          // The 1 Hz floor keeps q from growing without limit.
          const double bw = std::max(bw_[k].at(t) * s * width_, 1.0);
          bq_[k].set(Biquad::Type::Bandpass, f, f / bw, sr_);
          g[k] = gain_[k].at(t);
          width += g[k] * g[k] * bw;
        }
        makeup = resonatorMakeup(width, sr_);
      }
      double acc = 0.0;
      for (int k = 0; k < 5; ++k) acc += g[k] * bq_[k].process(buf[i]);
      buf[i] = static_cast<float>(acc * makeup);
    }
  }

private:
  double sr_;
  CurveTrack shift_;
  double width_;
  bool moving_ = false;
  std::array<CurveTrack, 5> freq_, gain_, bw_;
  std::array<Biquad, 5> bq_{};
};

// ---------------------------------------------------------------------------------------------
// Modulation, distortion, level

class Am final : public Unit {
public:
  Am(const Node& n, const UnitContext& c)
      : sr_(c.sampleRate), rate_(n.curve("rate"), c.length), depth_(n.curve("depth"), c.length),
        sharp_(n.number("sharp")), phase_(n.number("phase")), random_(n.number("rate"), c.seed, c.sampleRate) {
    const std::string& s = n.word("shape");
    shape_ = s == "sine" ? 0 : s == "tri" ? 1 : s == "square" ? 2 : s == "pulse" ? 3 : 4;
  }
  void process(std::span<float> buf) override {
    // One-pole smoothing with a time constant of 2 ms, used by the square shape so that its edges
    // do not click.
    const double slew = 1.0 - std::exp(-1.0 / (0.002 * sr_));
    for (std::size_t i = 0; i < buf.size(); ++i) {
      const double t = static_cast<double>(i) / sr_;
      double m = 1.0;
      // m runs from 0 to 1, where 1 lets the signal through in full. At phase 0 the sine, triangle
      // and pulse shapes are at their loudest. Raising the cosine to sharp_ narrows the peak: a
      // quarter cycle away it is 0.5, and with sharp 4 only 0.0625. The default case reads its own
      // generator and ignores phase_.
      switch (shape_) {
        case 0: m = 0.5 + 0.5 * std::cos(kTwoPi * phase_); break;
        case 1: m = std::abs(2.0 * phase_ - 1.0); break;
        case 2: square_ += ((phase_ < 0.5 ? 1.0 : 0.0) - square_) * slew; m = square_; break;
        case 3: m = std::pow(0.5 + 0.5 * std::cos(kTwoPi * phase_), sharp_); break;
        default: m = 0.5 + 0.5 * random_.next(); break;
      }
      phase_ += rate_.at(t) / sr_;
      phase_ -= std::floor(phase_);
      // Depth sets how far the level may dip: with depth 0.5 the gain moves between 0.5 and 1, and
      // with depth 0 it stays at 1.
      buf[i] *= static_cast<float>(1.0 - depth_.at(t) * (1.0 - m));
    }
  }

private:
  double sr_;
  CurveTrack rate_, depth_;
  double sharp_, phase_, square_ = 1.0;
  SmoothRandom random_;
  int shape_ = 0;
};

class Drive final : public Unit {
public:
  Drive(const Node& n, const UnitContext&) : amount_(n.number("amount")), mix_(n.number("mix")) {
    const std::string& m = n.word("mode");
    mode_ = m == "soft" ? 0 : m == "hard" ? 1 : 2;
  }
  void process(std::span<float> buf) override {
    for (float& s : buf) {
      const double x = s * amount_;
      // With amount 4, a sample of 0.5 becomes x = 2: soft gives 0.96, hard gives 1 and fold gives
      // 0, because the sine turns back once x passes 1. The mix below blends with the sample as it
      // was before the amount was applied.
      const double y = mode_ == 0 ? std::tanh(x) : mode_ == 1 ? std::clamp(x, -1.0, 1.0) : std::sin(x * std::numbers::pi / 2.0);
      s = static_cast<float>(s * (1.0 - mix_) + y * mix_);
    }
  }

private:
  double amount_, mix_;
  int mode_ = 0;
};

class Clip final : public Unit {
public:
  Clip(const Node& n, const UnitContext&) : level_(static_cast<float>(n.number("level"))) {}
  void process(std::span<float> buf) override {
    // std::clamp needs its lower bound not above the upper one, so the level must not be negative;
    // the table's minimum of 0.001 sees to that.
    for (float& s : buf) s = std::clamp(s, -level_, level_);
  }

private:
  float level_;
};

class Level final : public Unit {
public:
  Level(const Node& n, const UnitContext& c) : sr_(c.sampleRate), gain_(n.curve("amount"), c.length) {}
  void process(std::span<float> buf) override {
    for (std::size_t i = 0; i < buf.size(); ++i) buf[i] *= static_cast<float>(gain_.at(static_cast<double>(i) / sr_));
  }

private:
  double sr_;
  CurveTrack gain_;
};

// Random bursts: the signal passes in short grains at `density` per second (crackle, rustle).
class Gate final : public Unit {
public:
  Gate(const Node& n, const UnitContext& c)
      : sr_(c.sampleRate), rng_(c.seed), density_(n.curve("density"), c.length), vary_(n.number("vary")),
        floor_(n.number("floor")) {
    // held_ falls by 60 dB in len seconds, which is 960 samples for 20 ms at 48000 Hz. attack_ is
    // the share of the remaining distance that level_ covers per sample, so a burst rises smoothly
    // instead of clicking.
    decay_ = std::pow(10.0, -3.0 / (std::max(n.number("len"), 1e-4) * sr_));
    attack_ = 1.0 - std::exp(-1.0 / (std::max(n.number("attack"), 1e-4) * sr_));
  }
  void process(std::span<float> buf) override {
    for (std::size_t i = 0; i < buf.size(); ++i) {
      const double t = static_cast<double>(i) / sr_;
      held_ *= decay_;
      // Taking the larger value keeps a weak burst from cutting short a stronger one that is still
      // ringing. With vary 0.8 a burst starts somewhere between 0.2 and 1.
      if (rng_.uniform() < density_.at(t) / sr_) held_ = std::max(held_, 1.0 - vary_ * rng_.uniform());
      level_ += (held_ - level_) * attack_;
      // The floor is the gain between bursts: with 0.1 the signal moves between a tenth and its
      // full level.
      buf[i] *= static_cast<float>(floor_ + (1.0 - floor_) * level_);
    }
  }

private:
  double sr_;
  Rng rng_;
  CurveTrack density_;
  double vary_, floor_, decay_ = 0, attack_ = 1, held_ = 0, level_ = 0;
};

class ReverbUnit final : public Unit {
public:
  ReverbUnit(const Node& n, const UnitContext& c)
      : reverb_({.size = n.number("size"), .decay = n.number("decay"), .damp = n.number("damp"),
                 .predelay = n.number("predelay")},
                c.channel, c.sampleRate),
        mix_(static_cast<float>(n.number("mix"))) {}
  void process(std::span<float> buf) override {
    // This is a crossfade, so mix 1 leaves only the reverb. Delay differs: it adds its echoes to
    // an untouched signal.
    for (float& s : buf) s = s * (1.0f - mix_) + reverb_.process(s) * mix_;
  }

private:
  Reverb reverb_;
  float mix_;
};

class Delay final : public Unit {
public:
  // The line holds one delay's worth of samples, 12000 for 0.25 s at 48000 Hz. It has at least
  // one, since an empty line would break the indexing and the modulo.
  Delay(const Node& n, const UnitContext& c)
      : line_(std::max<std::size_t>(1, static_cast<std::size_t>(n.number("time") * c.sampleRate)), 0.0f),
        feedback_(static_cast<float>(n.number("feedback"))), mix_(static_cast<float>(n.number("mix"))) {
    tone_.set(Biquad::Type::Lowpass, n.number("tone"), 0.707, c.sampleRate);
  }
  void process(std::span<float> buf) override {
    for (float& s : buf) {
      // The slot must be read before it is written: it holds the sample from one full line ago,
      // which is the echo. Only the fed-back part goes through the tone filter, so the first echo
      // is unfiltered and each later one is duller. Feedback below 1 makes them fade: 0.3 gives 1,
      // 0.3, 0.09.
      const float d = line_[pos_];
      line_[pos_] = s + tone_.process(d) * feedback_;
      pos_ = (pos_ + 1) % line_.size();
      s += d * mix_;
    }
  }

private:
  std::vector<float> line_;
  std::size_t pos_ = 0;
  float feedback_, mix_;
  Biquad tone_;
};

template <class T>
std::unique_ptr<Unit> make(const Node& n, const UnitContext& c) {
  // Gives each unit class a plain function with the same signature, which the table can store
  // beside the command's name.
  return std::make_unique<T>(n, c);
}

// ---------------------------------------------------------------------------------------------
// The table

using P = ParamDef;
using enum ParamType;
using enum UnitKind;

// Shared by the voice block and the sources. Fallbacks are text in script notation, such as "5ms"
// or "8k", not numbers.
const P kGain{.key = "gain", .unit = Gain, .fallback = "1", .sweep = true, .min = 0};

// The keys must match the names the constructors ask for, and the limits stand in for checks that
// the constructors leave out. Every parameter with an exponential sweep has a minimum above zero,
// since such a sweep moves by ratios and cannot start from or reach 0. Clip settings and blocks
// have no make function.
std::vector<CommandDef> buildTable() {
  std::vector<CommandDef> t;
  // Clip settings.
  t.push_back({.name = "length", .kind = Kind::Clip, .positional = {"seconds"},
               .params = {{.key = "seconds", .unit = Time, .required = true, .min = 0.01, .max = 30}},
               .usage = "length <seconds>, e.g. length 1.5s"});
  t.push_back({.name = "mono", .kind = Kind::Clip, .usage = "mono"});
  t.push_back({.name = "stereo", .kind = Kind::Clip, .usage = "stereo"});
  t.push_back({.name = "seed", .kind = Kind::Clip, .positional = {"value"},
               .params = {{.key = "value", .type = Integer, .required = true, .min = 0}},
               .usage = "seed <whole number>"});
  // The level is a number, but the word "off" is accepted in its place.
  t.push_back({.name = "peak", .kind = Kind::Clip, .positional = {"level"},
               .params = {{.key = "level", .unit = Gain, .required = true, .choices = "off", .min = 0.001, .max = 0.99}},
               .usage = "peak <level>|off, e.g. peak -3dB"});
  t.push_back({.name = "fade", .kind = Kind::Clip,
               .params = {{.key = "in", .unit = Time, .fallback = "0", .min = 0},
                          {.key = "out", .unit = Time, .fallback = "0", .min = 0}},
               .usage = "fade in=<time> out=<time>"});
  t.push_back({.name = "loop", .kind = Kind::Clip, .positional = {"crossfade"},
               .params = {{.key = "crossfade", .unit = Time, .required = true, .min = 0.001},
                          {.key = "shape", .type = Word, .fallback = "power", .choices = "power|linear"}},
               .usage = "loop <crossfade time> [shape=power|linear]"});
  // Blocks.
  t.push_back({.name = "voice", .kind = Kind::Voice, .positional = {"name"},
               .params = {{.key = "name", .type = Word, .fallback = "voice"},
                          {.key = "at", .unit = Time, .fallback = "0", .min = 0},
                          {.key = "len", .unit = Time, .min = 0.001},
                          kGain,
                          {.key = "pan", .fallback = "0", .sweep = true, .min = -1, .max = 1},
                          {.key = "repeat", .type = Integer, .fallback = "1", .min = 1, .max = 256},
                          {.key = "every", .unit = Time, .fallback = "0", .min = 0},
                          {.key = "vary", .fallback = "0", .min = 0, .max = 1},
                          {.key = "seed", .type = Integer, .fallback = "0", .min = 0}},
               .usage = "voice [name] [at=] [len=] [gain=] [pan=] [repeat= every= vary=] [seed=]"});
  t.push_back({.name = "master", .kind = Kind::Master, .usage = "master"});
  // Sources.
  t.push_back({.name = "osc", .kind = Kind::Source, .positional = {"wave", "freq"},
               .params = {{.key = "wave", .type = Word, .fallback = "sine", .choices = "sine|square|saw|tri"},
                          {.key = "freq", .unit = Freq, .fallback = "440", .sweep = true, .exponential = true, .min = 0.01, .max = 24000},
                          kGain,
                          {.key = "duty", .fallback = "0.5", .sweep = true, .min = 0.01, .max = 0.99},
                          {.key = "vib", .type = List, .fallback = "0,0", .listMin = 2, .listMax = 2},
                          {.key = "jitter", .type = List, .fallback = "0", .min = 0, .listMin = 1, .listMax = 2},
                          {.key = "unison", .type = Integer, .fallback = "1", .min = 1, .max = 32},
                          {.key = "detune", .fallback = "0", .min = 0, .max = 2400},
                          {.key = "phase", .fallback = "0", .min = 0, .max = 1}},
               .usage = "osc <sine|square|saw|tri> <freq> [gain=] [duty=] [vib=rate,semitones] "
                        "[jitter=cents[,rate]] [unison=N detune=cents] [phase=]",
               .make = make<Osc>});
  t.push_back({.name = "noise", .kind = Kind::Source, .positional = {"color"},
               .params = {{.key = "color", .type = Word, .fallback = "white", .choices = "white|pink|brown"}, kGain},
               .usage = "noise <white|pink|brown> [gain=]", .make = make<Noise>});
  // ratios, amps and decays have no fallback. Partials takes an empty list as the sign to work
  // from count, tilt and decay instead.
  t.push_back({.name = "partials", .kind = Kind::Source, .positional = {"freq"},
               .params = {{.key = "freq", .unit = Freq, .required = true, .sweep = true, .exponential = true, .min = 0.01, .max = 24000},
                          kGain,
                          {.key = "count", .type = Integer, .fallback = "8", .min = 1, .max = 64},
                          {.key = "ratios", .type = List, .min = 0.01, .max = 100},
                          {.key = "amps", .type = List, .unit = Gain, .min = 0},
                          {.key = "decays", .type = List, .unit = Time, .min = 0.001},
                          {.key = "tilt", .fallback = "-6", .min = -60, .max = 12},
                          {.key = "decay", .unit = Time, .fallback = "2", .min = 0.001},
                          {.key = "damp", .fallback = "1", .min = 0, .max = 4},
                          {.key = "stretch", .fallback = "0", .min = 0, .max = 0.1}},
               .usage = "partials <freq> [count=] [ratios=] [amps=] [decays=] [tilt=dB/octave] [decay=] [damp=] [stretch=]",
               .make = make<Partials>});
  t.push_back({.name = "pulse", .kind = Kind::Source, .positional = {"rate"},
               .params = {{.key = "rate", .unit = Freq, .fallback = "30", .sweep = true, .exponential = true, .min = 0.01, .max = 20000},
                          kGain,
                          {.key = "jitter", .fallback = "0", .min = 0, .max = 1},
                          {.key = "vary", .fallback = "0", .min = 0, .max = 1}},
               .usage = "pulse <rate> [jitter=0..1] [vary=0..1] [gain=]", .make = make<Pulse>});
  t.push_back({.name = "dust", .kind = Kind::Source, .positional = {"density"},
               .params = {{.key = "density", .unit = Freq, .fallback = "100", .sweep = true, .exponential = true, .min = 0.01, .max = 48000},
                          kGain,
                          {.key = "vary", .fallback = "1", .min = 0, .max = 1}},
               .usage = "dust <impulses per second> [vary=0..1] [gain=]", .make = make<Dust>});
  // Envelopes.
  t.push_back({.name = "env adsr", .kind = Kind::Processor,
               .params = {{.key = "a", .unit = Time, .fallback = "5ms", .min = 0},
                          {.key = "d", .unit = Time, .fallback = "0.1", .min = 0},
                          {.key = "s", .fallback = "0.7", .min = 0, .max = 1},
                          {.key = "r", .unit = Time, .fallback = "0.1", .min = 0}},
               .usage = "env adsr a=<time> d=<time> s=<level 0..1> r=<time>", .make = make<Adsr>});
  t.push_back({.name = "env exp", .kind = Kind::Processor,
               .params = {{.key = "a", .unit = Time, .fallback = "2ms", .min = 0},
                          {.key = "hold", .unit = Time, .fallback = "0", .min = 0},
                          {.key = "decay", .unit = Time, .fallback = "0.5", .min = 0.001}},
               .usage = "env exp a=<time> [hold=<time>] decay=<time to -60 dB>", .make = make<ExpEnv>});
  t.push_back({.name = "env line", .kind = Kind::Processor, .positional = {"points"},
               .params = {{.key = "points", .type = Points, .required = true, .min = 0, .max = 4}},
               .usage = "env line <time:level> <time:level> ..., e.g. env line 0:0 20ms:1 0.5:0",
               .make = make<LineEnv>});
  // Filters.
  auto filter = [](std::string_view name, std::string_view q, MakeUnit mk) {
    // The three filters differ only in name, default q and unit class, so one entry serves as
    // their pattern, including the usage text.
    return CommandDef{.name = name, .kind = Kind::Processor, .positional = {"cutoff"},
                      .params = {{.key = "cutoff", .unit = Freq, .required = true, .sweep = true, .exponential = true, .min = 5, .max = 23500},
                                 {.key = "q", .fallback = q, .sweep = true, .exponential = true, .min = 0.1, .max = 200},
                                 {.key = "stages", .type = Integer, .fallback = "1", .min = 1, .max = 4}},
                      .usage = "<lowpass|highpass|bandpass> <cutoff> [q=] [stages=1..4]", .make = mk};
  };
  t.push_back(filter("lowpass", "0.707", make<Filter<Biquad::Type::Lowpass>>));
  t.push_back(filter("highpass", "0.707", make<Filter<Biquad::Type::Highpass>>));
  t.push_back(filter("bandpass", "1", make<Filter<Biquad::Type::Bandpass>>));
  t.push_back({.name = "bank", .kind = Kind::Processor, .positional = {"f"},
               .params = {{.key = "f", .type = List, .unit = Freq, .required = true, .min = 5, .max = 23500},
                          {.key = "q", .type = List, .fallback = "10", .min = 0.1, .max = 1000},
                          {.key = "gains", .type = List, .unit = Gain, .fallback = "1", .min = 0},
                          {.key = "shift", .fallback = "1", .sweep = true, .exponential = true, .min = 0.05, .max = 20},
                          {.key = "spread", .fallback = "0", .min = 0, .max = 2400}},
               .usage = "bank <f1,f2,...> [q=q1,q2,...] [gains=g1,g2,...] [shift=] [spread=cents]", .make = make<Bank>});
  t.push_back({.name = "formant", .kind = Kind::Processor, .positional = {"vowel"},
               .params = {{.key = "vowel", .type = Vowels, .required = true},
                          {.key = "shift", .fallback = "1", .sweep = true, .exponential = true, .min = 0.2, .max = 4},
                          {.key = "width", .fallback = "1", .min = 0.1, .max = 10}},
               .usage = "formant <a|e|i|o|u, or a sweep such as o->u> [shift=] [width=]", .make = make<Formant>});
  // Modulation, distortion, level, space.
  t.push_back({.name = "am", .kind = Kind::Processor, .positional = {"rate"},
               .params = {{.key = "rate", .unit = Freq, .fallback = "6", .sweep = true, .exponential = true, .min = 0.01, .max = 5000},
                          {.key = "depth", .fallback = "0.5", .sweep = true, .min = 0, .max = 1},
                          {.key = "shape", .type = Word, .fallback = "sine", .choices = "sine|tri|square|pulse|random"},
                          {.key = "sharp", .fallback = "4", .min = 1, .max = 64},
                          {.key = "phase", .fallback = "0", .min = 0, .max = 1}},
               .usage = "am <rate> [depth=0..1] [shape=sine|tri|square|pulse|random] [sharp=] [phase=]",
               .make = make<Am>});
  t.push_back({.name = "drive", .kind = Kind::Processor, .positional = {"amount"},
               .params = {{.key = "amount", .unit = Gain, .fallback = "4", .min = 0.01, .max = 1000},
                          {.key = "mode", .type = Word, .fallback = "soft", .choices = "soft|hard|fold"},
                          {.key = "mix", .fallback = "1", .min = 0, .max = 1}},
               .usage = "drive <gain> [mode=soft|hard|fold] [mix=0..1]", .make = make<Drive>});
  t.push_back({.name = "clip", .kind = Kind::Processor, .positional = {"level"},
               .params = {{.key = "level", .unit = Gain, .fallback = "0.5", .min = 0.001, .max = 1}},
               .usage = "clip <level>", .make = make<Clip>});
  t.push_back({.name = "gain", .kind = Kind::Processor, .positional = {"amount"},
               .params = {{.key = "amount", .unit = Gain, .required = true, .sweep = true, .min = 0}},
               .usage = "gain <level or sweep>, e.g. gain -6dB or gain 1->0", .make = make<Level>});
  t.push_back({.name = "gate", .kind = Kind::Processor, .positional = {"density"},
               .params = {{.key = "density", .unit = Freq, .fallback = "20", .sweep = true, .exponential = true, .min = 0.01, .max = 5000},
                          {.key = "len", .unit = Time, .fallback = "20ms", .min = 0.0001},
                          {.key = "vary", .fallback = "0.8", .min = 0, .max = 1},
                          {.key = "floor", .fallback = "0", .min = 0, .max = 1},
                          {.key = "attack", .unit = Time, .fallback = "1ms", .min = 0.0001}},
               .usage = "gate <bursts per second> [len=] [vary=] [floor=] [attack=]", .make = make<Gate>});
  t.push_back({.name = "reverb", .kind = Kind::Processor,
               .params = {{.key = "size", .fallback = "1", .min = 0.1, .max = 4},
                          {.key = "decay", .unit = Time, .fallback = "1.5", .min = 0.05, .max = 20},
                          {.key = "damp", .fallback = "0.3", .min = 0, .max = 0.95},
                          {.key = "mix", .fallback = "0.3", .min = 0, .max = 1},
                          {.key = "predelay", .unit = Time, .fallback = "0", .min = 0, .max = 1}},
               .usage = "reverb [size=] [decay=] [damp=] [mix=] [predelay=]", .make = make<ReverbUnit>});
  // The longest time bounds the memory of a delay: 5 s at 48000 Hz is 240000 samples. The feedback
  // limit keeps the echoes from growing.
  t.push_back({.name = "delay", .kind = Kind::Processor, .positional = {"time"},
               .params = {{.key = "time", .unit = Time, .fallback = "0.25", .min = 0.001, .max = 5},
                          {.key = "feedback", .fallback = "0.3", .min = 0, .max = 0.95},
                          {.key = "mix", .fallback = "0.3", .min = 0, .max = 1},
                          {.key = "tone", .unit = Freq, .fallback = "8k", .min = 20, .max = 23500}},
               .usage = "delay <time> [feedback=] [mix=] [tone=]", .make = make<Delay>});
  return t;
}

}  // namespace

bool CommandDef::sweeps() const {
  return std::any_of(params.begin(), params.end(), [](const ParamDef& p) { return p.sweep; });
}

// Returns null for a key the command does not have. The pointer leads into this command's own list
// and is valid as long as that list is unchanged.
const ParamDef* CommandDef::param(std::string_view key) const {
  for (const ParamDef& p : params)
    if (p.key == key) return &p;
  return nullptr;
}

std::span<const CommandDef> commandTable() {
  // Built at the first call and never changed afterwards, so spans and pointers into it stay good
  // until the program ends.
  static const std::vector<CommandDef> table = buildTable();
  return table;
}

// Needs an exact match, including case, and returns null for an unknown name.
const CommandDef* findCommand(std::string_view name) {
  for (const CommandDef& c : commandTable())
    if (c.name == name) return &c;
  return nullptr;
}

}  // namespace vornik::synth
