// The draws a seed gives a run, for scripts that take the right stairs on every floor.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Random.h"

namespace vktest {

/// The draws of the seed, in order: one at each right choice from floor 13 down to floor 2.
inline std::vector<int> drawsFor(std::uint64_t seed) {
    vk::Random::seed(seed);
    std::vector<int> ids;
    for (int floor = 12; floor >= 2; --floor) ids.push_back(vk::Random::range(0, 46));
    return ids;
}

}  // namespace vktest
