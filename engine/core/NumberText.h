#pragma once
// Numbers typed by people (flags, script lines): the whole text must be a plain decimal number,
// finite and within the range its use allows, or it is refused.
#include <optional>
#include <string_view>

namespace vk {

/// The number that the whole of `text` spells in decimal ("12", "-0.5", "2.5e3") if it lies
/// within `min` … `max`. Nothing for "nan", "inf", hexadecimal, surrounding spaces, a value out
/// of the range, or one too small to be told apart from 0 (such as 1e-310).
std::optional<double> parseNumberInRange(std::string_view text, double min, double max);

/// The whole number that the whole of `text` spells in decimal, if it lies within `min` … `max`.
std::optional<long long> parseWholeNumberInRange(std::string_view text, long long min, long long max);

}  // namespace vk
