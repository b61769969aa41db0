#include "engine/core/NumberText.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string>

namespace vk {
namespace {

/// Only signs, digits, a point and exponents: refuses what strtod would also take ("nan",
/// "inf", "0x1p3", leading spaces).
bool plainDecimal(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (!(c >= '0' && c <= '9') && c != '.' && c != '-' && c != '+' && c != 'e' && c != 'E') return false;
    return true;
}

}  // namespace

std::optional<double> parseNumberInRange(std::string_view text, double min, double max) {
    if (!plainDecimal(text)) return std::nullopt;
    // strtod rather than from_chars: not every standard library has from_chars for double.
    const std::string copy(text);
    char* end = nullptr;
    errno = 0;
    const double value = std::strtod(copy.c_str(), &end);
    if (end != copy.c_str() + copy.size() || errno == ERANGE || !std::isfinite(value)) return std::nullopt;
    if (value < min || value > max) return std::nullopt;
    return value;
}

std::optional<long long> parseWholeNumberInRange(std::string_view text, long long min, long long max) {
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < min || value > max) return std::nullopt;
    return value;
}

}  // namespace vk
