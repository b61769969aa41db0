#pragma once
// The shortest decimal text of a float, the same on every standard library (not all of them
// have std::to_chars for floating point).
#include <string>

namespace vk {

/// The shortest decimal text that reads back to `value`, fixed or scientific, whichever is
/// shorter ("0.8", "100", "1e+20", "-1.5e-07"), as std::to_chars writes it. Infinity and NaN
/// read "inf", "-inf" and "nan".
std::string shortestText(float value);

}  // namespace vk
