#include "engine/core/DecimalText.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

// The game never changes the C locale, so printf and strtod use '.' as the decimal point.

namespace vk {
namespace {

constexpr int kMaxFloatDigits = 9;  // enough for any float to read back

std::size_t countDigits(std::string_view text, std::size_t from) {
    std::size_t n = 0;
    while (from + n < text.size() && text[from + n] >= '0' && text[from + n] <= '9') ++n;
    return n;
}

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

std::optional<DecimalPrefix> readDecimalPrefix(std::string_view text) {
    std::size_t i = text.empty() || text[0] != '-' ? 0 : 1;
    const std::size_t whole = countDigits(text, i);
    i += whole;
    std::size_t fraction = 0;
    if (i < text.size() && text[i] == '.') {
        fraction = countDigits(text, i + 1);
        if (whole + fraction > 0) i += 1 + fraction;
    }
    if (whole + fraction == 0) return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
        if (const std::size_t n = countDigits(text, j)) i = j + n;
    }
    const std::string number(text.substr(0, i));
    const double value = std::strtod(number.c_str(), nullptr);
    if (!std::isfinite(value)) return std::nullopt;
    return DecimalPrefix{value, i};
}

std::optional<double> readDecimal(std::string_view text) {
    const auto prefix = readDecimalPrefix(text);
    if (!prefix || prefix->length != text.size()) return std::nullopt;
    return prefix->value;
}

}  // namespace vk
