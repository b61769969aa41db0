#include "engine/core/DecimalText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The game never changes the C locale, so printf and strtof use '.' as the decimal point.

namespace vk {
namespace {

constexpr int kMaxFloatDigits = 9;  // enough for any float to read back

/// The fewest significant digits that read back to `value` (finite, non-zero, positive), and
/// the power of ten of the first: value ≈ d.ddd × 10^exponent.
void shortestDigits(float value, std::string& digits, int& exponent) {
    // More digits never stop a text from reading back: search for the fewest.
    char text[32];
    auto write = [&](int precision) {
        std::snprintf(text, sizeof text, "%.*e", precision - 1, static_cast<double>(value));
        return std::strtof(text, nullptr) == value;
    };
    int low = 1, high = kMaxFloatDigits;
    while (low < high) {
        const int middle = (low + high) / 2;
        if (write(middle)) high = middle;
        else low = middle + 1;
    }
    write(low);
    const char* e = std::strchr(text, 'e');
    exponent = std::atoi(e + 1);
    digits.clear();
    for (const char* c = text; c != e; ++c)
        if (*c != '.') digits += *c;
    while (digits.size() > 1 && digits.back() == '0') digits.pop_back();
}

std::string scientific(const std::string& digits, int exponent) {
    std::string out(1, digits[0]);
    if (digits.size() > 1) out += "." + digits.substr(1);
    char tail[16];
    std::snprintf(tail, sizeof tail, "e%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return out + tail;
}

std::string fixed(float value, const std::string& digits, int exponent) {
    const auto count = static_cast<int>(digits.size());
    if (exponent < 0) return "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
    if (count <= exponent + 1) {
        // A whole number costs as many characters exact as rounded, and the exact one is nearer.
        char text[48];
        std::snprintf(text, sizeof text, "%.0f", static_cast<double>(value));
        return text;
    }
    const auto point = static_cast<std::size_t>(exponent + 1);
    return digits.substr(0, point) + "." + digits.substr(point);
}

}  // namespace

std::string shortestText(float value) {
    if (std::isnan(value)) return "nan";
    const std::string sign = std::signbit(value) ? "-" : "";
    if (std::isinf(value)) return sign + "inf";
    if (value == 0) return sign + "0";
    std::string digits;
    int exponent = 0;
    shortestDigits(std::fabs(value), digits, exponent);
    std::string a = fixed(std::fabs(value), digits, exponent);
    std::string b = scientific(digits, exponent);
    return sign + (a.size() <= b.size() ? a : b);
}

}  // namespace vk
