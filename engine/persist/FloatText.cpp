#include "engine/persist/FloatText.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "engine/core/DecimalText.h"

namespace vk {
namespace {

/// The double that the shortest text of `value` reads as.
double shortestAsDouble(float value) { return std::strtod(shortestText(value).c_str(), nullptr); }

}  // namespace

std::string formatFloat(float value) {
    if (!std::isfinite(value)) return "null";
    std::string out = shortestText(value);
    if (out.find('.') == std::string::npos) {
        const auto exponent = out.find('e');
        out.insert(exponent == std::string::npos ? out.size() : exponent, ".0");
    }
    return out;
}

bool fitsFloat(double parsed) {
    // Halfway between the largest float and 2^128: from there on, rounding gives infinity.
    constexpr double kLimit = 0x1.ffffffp+127;
    return std::isfinite(parsed) && std::fabs(parsed) < kLimit;
}

float floatFromDouble(double parsed) {
    const float rounded = static_cast<float>(parsed);
    if (shortestAsDouble(rounded) == parsed) return rounded;
    constexpr float kInf = std::numeric_limits<float>::infinity();
    for (const float neighbour : {std::nextafter(rounded, -kInf), std::nextafter(rounded, kInf)}) {
        if (std::isfinite(neighbour) && shortestAsDouble(neighbour) == parsed) return neighbour;
    }
    return rounded;
}

}  // namespace vk
