#pragma once
// Floats as JSON numbers: the shortest text that reads back to the same float.
#include <string>

namespace vk {

/// The shortest decimal text that reads back to `value` ("0.8", "1.0", "1.0e+20"); a whole
/// value keeps a decimal point. JSON has no infinity or NaN: those are written as "null".
std::string formatFloat(float value);

/// True when a parsed JSON number lies within the range of float (it rounds to a finite float).
bool fitsFloat(double parsed);

/// The float that the JSON number `parsed` (as the JSON reader rounded it to double) names.
/// Rounding decimal text to double and then to float can land one float off when the double
/// falls exactly between two floats; the float whose shortest text gives that double wins.
float floatFromDouble(double parsed);

}  // namespace vk
