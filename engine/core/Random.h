#pragma once
// Uniform random draws, seedable so that runs can be replayed.
#include <cstdint>

namespace vk {

class Random {
public:
    static void seed(std::uint64_t seed);
    /// A uniform integer in [min, maxExclusive); min when the range is empty.
    static int range(int min, int maxExclusive);
    /// A uniform float in [min, max].
    static float range(float min, float max);
    static float value();  ///< uniform in [0, 1]

private:
    static std::uint64_t next();
};

}  // namespace vk
