#pragma once
// Breaking text into lines that fit a width, for Latin and CJK scripts alike.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace vk {

/// Turns "\r\n" and a lone "\r" into "\n".
std::string normaliseLineBreaks(std::string_view text);

/// The width of a run of UTF-8 text, in pixels.
using MeasureText = std::function<int(std::string_view)>;

/// Splits `text` at its line breaks, then wraps each paragraph to at most `maxWidth` pixels
/// (no wrapping when maxWidth <= 0). Latin text breaks after spaces, which are dropped at the
/// break; CJK text breaks between any two characters, except that closing punctuation and
/// brackets ("。", "、", "，", "」", …) never start a line and opening brackets never end one.
/// A word wider than the whole width is cut where it must.
std::vector<std::string> breakLines(std::string_view text, int maxWidth, const MeasureText& measure);

}  // namespace vk
