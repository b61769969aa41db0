#pragma once
// Decimal text of floating-point numbers, the same on every standard library: the shortest
// text that reads back to a float, and a strict reader of decimal numbers.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vk {

/// The shortest decimal text that reads back to `value`, fixed or scientific, whichever is
/// shorter ("0.8", "100", "1e+20", "-1.5e-07"), as std::to_chars writes it. Infinity and NaN
/// read "inf", "-inf" and "nan".
std::string shortestText(float value);

/// A decimal number at the start of a text and how many characters it took.
struct DecimalPrefix {
    double value = 0;
    std::size_t length = 0;
};

/// Reads the decimal number that starts `text`: an optional '-', digits with an optional point
/// (".5" and "5." count), an optional exponent. No sign '+', no spaces, no hex, no "inf" or
/// "nan"; a number too large for a double is no number.
std::optional<DecimalPrefix> readDecimalPrefix(std::string_view text);

/// The number `text` holds, only when the whole text is one decimal number.
std::optional<double> readDecimal(std::string_view text);

}  // namespace vk
