/*
 * Turns a parsed recipe into interleaved samples, measures them and packs them as a WAV file.
 * Rendering adds every repeat of every voice to one shared bus, runs the master chain over that
 * bus one channel at a time, then folds a loop tail or applies fades. Peak scaling comes after
 * those steps, so it sees their effect on the level. Random seeds derive from the recipe seed, the
 * voice's index, the repeat and the node's place in its chain, so reordering voices or nodes can
 * change the sound.
 */
#include "synth/Render.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <numbers>

#include "synth/Commands.h"
#include "synth/Dsp.h"

namespace vornik::synth {

namespace {

// Rounds to the nearest frame. Negative times become 0, because a negative value cast to an
// unsigned type would turn into a huge count.
std::size_t toFrames(double seconds, double sampleRate) {
  return static_cast<std::size_t>(std::llround(std::max(seconds, 0.0) * sampleRate));
}

// A hard cut at a voice's end always clicks; a 2 ms taper never changes what a voice means.
void taperEnd(std::vector<float>& buf, double sampleRate) {
  const std::size_t n = std::min(buf.size(), toFrames(0.002, sampleRate));
  for (std::size_t i = 0; i < n; ++i) {
    // Index i counts back from the last sample and x stays strictly between 0 and 1. At 48 kHz n
    // is 96, so the last sample is scaled by about 0.0003.
    const double x = static_cast<double>(i + 1) / static_cast<double>(n + 1);
    buf[buf.size() - 1 - i] *= static_cast<float>(0.5 - 0.5 * std::cos(std::numbers::pi * x));
  }
}

// Each node gets a seed from its position plus the caller's salt, so two identical nodes in a
// chain draw different noise. The salts 100, 200 and 300 keep chains apart while each has at most
// 100 nodes. Units are built anew on every call, so no filter state passes between repeats or
// channels.
void runChain(const std::vector<Node>& nodes, std::vector<float>& buf, const UnitContext& base, std::uint64_t salt) {
  std::uint64_t index = 0;
  for (const Node& node : nodes) {
    UnitContext ctx = base;
    ctx.seed = mixSeed(base.seed, salt + index++);
    node.def->make(node, ctx)->process(buf);
  }
}

void mixVoice(const Recipe& recipe, const VoiceSpec& voice, std::size_t voiceIndex, std::vector<float>& bus,
              std::size_t totalFrames) {
  const double sr = kSampleRate;
  const int channels = recipe.channels;
  for (int r = 0; r < voice.repeat; ++r) {
    const std::uint64_t seed =
        mixSeed(mixSeed(recipe.seed, voice.seed), voiceIndex * 1000003ULL + static_cast<std::uint64_t>(r));
    Rng rng(seed);
    double start = voice.at + r * voice.every;
    double gainScale = 1.0;
    // With vary 0.2 and every 1 s, a repeat moves by up to 0.1 s either way and its gain falls to
    // no less than 0.8. Swapping the two draws would change existing renders.
    if (voice.vary > 0.0 && r > 0) {  // the first hit stays where it was written
      start += rng.bipolar() * voice.vary * voice.every * 0.5;
      gainScale = 1.0 - voice.vary * rng.uniform();
    }
    start = std::max(start, 0.0);
    const double clipEnd = static_cast<double>(totalFrames) / sr;
    // The default length depends on the jittered, clamped start, and clipEnd includes the loop
    // tail, so open-ended voices fill the crossfade too.
    const double length = voice.length ? *voice.length : clipEnd - start;
    if (length <= 0.0 || start >= clipEnd) continue;

    std::vector<float> buf(std::max<std::size_t>(1, toFrames(length, sr)), 0.0f);
    const UnitContext ctx{.sampleRate = sr, .length = length, .seed = seed, .channel = 0};
    // Sources add to the zeroed buffer, so they must all run before the processors; the taper
    // comes last to catch whatever the processors leave at the end.
    runChain(voice.sources, buf, ctx, 100);
    runChain(voice.processors, buf, ctx, 200);
    taperEnd(buf, sr);

    // Built per repeat because the tracks are read at increasing times, and each repeat starts
    // again at 0.
    CurveTrack gain(voice.gain, length), pan(voice.pan, length);
    const std::size_t first = toFrames(start, sr);
    for (std::size_t i = 0; i < buf.size() && first + i < totalFrames; ++i) {
      const double t = static_cast<double>(i) / sr;
      const double g = gain.at(t) * gainScale;
      const std::size_t frame = first + i;
      if (channels == 1) {
        bus[frame] += static_cast<float>(buf[i] * g);
      } else {  // constant-power pan
        // Maps pan -1..1 to 0..pi/2. Centre gives pi/4, so both sides get about 0.707 and the
        // squared gains always sum to 1.
        const double angle = (std::clamp(pan.at(t), -1.0, 1.0) + 1.0) * std::numbers::pi / 4.0;
        bus[frame * 2] += static_cast<float>(buf[i] * g * std::cos(angle));
        bus[frame * 2 + 1] += static_cast<float>(buf[i] * g * std::sin(angle));
      }
    }
  }
}

}  // namespace

Audio render(const Recipe& recipe) {
  const double sr = kSampleRate;
  const int channels = recipe.channels;
  const std::size_t frames = std::max<std::size_t>(1, toFrames(recipe.length, sr));
  // Capped at half the clip: a 1 s clip with a loop of 0.8 s crossfades over 24000 frames.
  const std::size_t crossfade = recipe.loop > 0.0 ? std::min(toFrames(recipe.loop, sr), frames / 2) : 0;
  // A loop renders one crossfade further and folds that tail back over the start.
  const std::size_t total = frames + crossfade;

  std::vector<float> bus(total * channels, 0.0f);
  for (std::size_t v = 0; v < recipe.voices.size(); ++v) mixVoice(recipe, recipe.voices[v], v, bus, total);

  if (!recipe.master.empty()) {
    std::vector<float> ch(total);
    for (int c = 0; c < channels; ++c) {
      for (std::size_t i = 0; i < total; ++i) ch[i] = bus[i * channels + c];
      // Both channels share one seed; only the channel number lets a unit treat them differently.
      const UnitContext ctx{.sampleRate = sr, .length = static_cast<double>(total) / sr,
                            .seed = mixSeed(recipe.seed, 77), .channel = c};
      runChain(recipe.master, ch, ctx, 300);
      for (std::size_t i = 0; i < total; ++i) bus[i * channels + c] = ch[i];
    }
  }

  if (crossfade > 0) {
    // Frame 0 is taken almost wholly from the tail's first frame, which directly follows the last
    // frame kept, so the wrap runs on smoothly. The tail can be dropped only after this.
    for (std::size_t i = 0; i < crossfade; ++i) {
      const double x = (static_cast<double>(i) + 0.5) / static_cast<double>(crossfade);
      const double in = recipe.loopLinear ? x : std::sin(x * std::numbers::pi / 2.0);
      const double out = recipe.loopLinear ? 1.0 - x : std::cos(x * std::numbers::pi / 2.0);
      for (int c = 0; c < channels; ++c) {
        float& head = bus[i * channels + c];
        head = static_cast<float>(head * in + bus[(frames + i) * channels + c] * out);
      }
    }
    bus.resize(frames * channels);
  } else {
    const std::size_t fin = std::min(frames, toFrames(recipe.fadeIn, sr));
    const std::size_t fout = std::min(frames, toFrames(recipe.fadeOut, sr));
    for (std::size_t i = 0; i < frames; ++i) {
      double g = 1.0;
      if (i < fin) g *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(i) / fin);
      // The distance to the last frame sets the gain: with fout at 4, the last gains are about
      // 0.85, 0.5, 0.15 and 0.
      if (i + fout >= frames && fout > 0)
        g *= 0.5 - 0.5 * std::cos(std::numbers::pi * static_cast<double>(frames - 1 - i) / fout);
      if (g != 1.0)
        for (int c = 0; c < channels; ++c) bus[i * channels + c] *= static_cast<float>(g);
    }
  }

  if (recipe.peak) {
    float peak = 0.0f;
    // One peak across all channels keeps the stereo balance; a silent bus is left alone to avoid
    // dividing by zero.
    for (float s : bus) peak = std::max(peak, std::abs(s));
    if (peak > 0.0f) {
      const float scale = static_cast<float>(*recipe.peak) / peak;
      for (float& s : bus) s *= scale;
    }
  }
  for (float& s : bus) s = std::clamp(s, -1.0f, 1.0f);
  return Audio{.sampleRate = kSampleRate, .channels = channels, .samples = std::move(bus)};
}

Stats measure(const Audio& audio) {
  Stats s;
  s.seconds = audio.seconds();
  double sum = 0.0;
  for (float x : audio.samples) {
    sum += static_cast<double>(x) * x;
    s.peak = std::max(s.peak, static_cast<double>(std::abs(x)));
  }
  if (!audio.samples.empty()) s.rms = std::sqrt(sum / static_cast<double>(audio.samples.size()));
  return s;
}

std::vector<std::uint8_t> encodeWav(const Audio& audio) {
  const std::size_t dataBytes = audio.samples.size() * 2;
  std::vector<std::uint8_t> out(44 + dataBytes);
  std::size_t pos = 0;
  // Writes the lowest byte first whatever the host's byte order, as WAV requires: put(16, 4) gives
  // 16, 0, 0, 0.
  auto put = [&](std::uint32_t v, int bytes) {
    for (int i = 0; i < bytes; ++i) out[pos++] = static_cast<std::uint8_t>(v >> (8 * i));
  };
  auto tag = [&](const char (&t)[5]) {
    for (int i = 0; i < 4; ++i) out[pos++] = static_cast<std::uint8_t>(t[i]);
  };
  const auto channels = static_cast<std::uint32_t>(audio.channels);
  const auto rate = static_cast<std::uint32_t>(audio.sampleRate);
  tag("RIFF");
  // The RIFF size leaves out the first 8 bytes, hence 36 rather than 44.
  put(static_cast<std::uint32_t>(36 + dataBytes), 4);
  tag("WAVE");
  tag("fmt ");
  put(16, 4);
  put(1, 2);  // PCM
  put(channels, 2);
  put(rate, 4);
  put(rate * channels * 2, 4);
  put(channels * 2, 2);
  put(16, 2);
  tag("data");
  put(static_cast<std::uint32_t>(dataBytes), 4);
  for (float s : audio.samples) {
    // Scaling by 32767 maps -1 to -32767, so both extremes fit in 16 bits.
    const long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    put(static_cast<std::uint16_t>(static_cast<std::int16_t>(v)), 2);
  }
  return out;
}

bool writeWav(const Audio& audio, const std::filesystem::path& path, std::string& error) {
  std::error_code ec;
  if (path.has_parent_path()) std::filesystem::create_directories(path.parent_path(), ec);
  const std::filesystem::path temp = path.string() + ".tmp";
  const std::vector<std::uint8_t> bytes = encodeWav(audio);
  {
    // The inner block closes the stream before the file is renamed.
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out || !out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()))) {
      error = "cannot write " + temp.string();
      return false;
    }
  }
  std::filesystem::rename(temp, path, ec);
  if (ec) {
    // The message is built first because remove overwrites ec.
    error = "cannot move " + temp.string() + " to " + path.string() + ": " + ec.message();
    std::filesystem::remove(temp, ec);
    return false;
  }
  return true;
}

}  // namespace vornik::synth
