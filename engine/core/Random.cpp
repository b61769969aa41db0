/*
 * Draws all random numbers from one shared xoshiro256** state, built on first use from the
 * system's random device. Seeding overwrites that state, so the draws that follow depend only on
 * the seed and the order of calls. The integer and float forms both reduce to the same 64-bit
 * step, so each call to one shifts what the other returns next.
 */
#include "engine/core/Random.h"

#include <random>

namespace vk {
namespace {
// xoshiro256** seeded through splitmix64: fast, and the same sequence on every platform.
struct State {
    std::uint64_t s[4];
};
std::uint64_t splitmix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
State& state() {
    static State st = [] {
        State s{};
        std::uint64_t x = std::random_device{}();
        x = (x << 32) ^ std::random_device{}();
        for (auto& v : s.s) v = splitmix(x);
        return s;
    }();
    return st;
}
// `k` must lie in 1 to 63: a shift by 64 is undefined.
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
}  // namespace

void Random::seed(std::uint64_t seed) {
    for (auto& v : state().s) v = splitmix(seed);
}

std::uint64_t Random::next() {
    auto& s = state().s;
    std::uint64_t result = rotl(s[1] * 5, 7) * 9;
    std::uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
}

int Random::range(int min, int maxExclusive) {
    if (maxExclusive <= min) return min;
    // Widened before subtracting, since a span such as INT_MIN to INT_MAX overflows int.
    std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - min);
    // Rejection keeps every value equally likely.
    std::uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    // For a span of 6 the limit is UINT64_MAX - 3, so the top four values are redrawn.
    std::uint64_t v;
    do v = next();
    while (v >= limit);
    return static_cast<int>(min + static_cast<std::int64_t>(v % span));
}

// The top 24 bits fit a float's mantissa exactly.
float Random::value() { return static_cast<float>(next() >> 40) / static_cast<float>(1 << 24); }

float Random::range(float min, float max) { return min + (max - min) * value(); }

}  // namespace vk
