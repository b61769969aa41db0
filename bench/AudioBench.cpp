// The master bus's cost on the audio thread: one device buffer (512 frames, about 11 ms) of a
// loud mix through the level and the limiter, with and without the limiter at work.
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/audio/MasterBus.h"

namespace {

void BM_MasterBusBuffer(benchmark::State& state) {
    constexpr std::size_t kFrames = 512;
    const double amplitude = static_cast<double>(state.range(0)) / 100;  // of full scale, in the sum
    std::vector<std::int16_t> source(2 * kFrames);
    for (std::size_t f = 0; f < kFrames; ++f)
        source[2 * f] = source[2 * f + 1] =
            static_cast<std::int16_t>(std::lround(amplitude * 32767 * std::sin(2 * std::numbers::pi * 220 * f / 48000.0)));
    vk::MasterBus bus(48000);
    bus.setGain(5.62f);  // the top volume, +15 dB
    std::vector<std::int16_t> buffer;
    for (auto _ : state) {
        buffer = source;
        bus.process(buffer.data(), kFrames);
        benchmark::DoNotOptimize(buffer.data());
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * kFrames));
}
// 2 %: the limiter idle (a quiet room tone); 60 %: holding down a loud mix all the time.
BENCHMARK(BM_MasterBusBuffer)->Arg(2)->Arg(60);

}  // namespace
