#include "engine/ui/TextLayout.h"

#include <cstdint>

namespace vk {
namespace {

/// One decoded character and where its bytes begin.
struct Glyph {
    char32_t code;
    std::size_t offset;
};

std::vector<Glyph> decodeUtf8(std::string_view s) {
    std::vector<Glyph> out;
    for (std::size_t i = 0; i < s.size();) {
        auto byte = static_cast<unsigned char>(s[i]);
        int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 1;
        if (i + length > s.size()) length = 1;  // a cut sequence: take its bytes one by one
        char32_t code = length == 1 ? byte : byte & (0x7F >> length);
        for (int k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        out.push_back({code, i});
        i += length;
    }
    return out;
}

bool isSpace(char32_t c) { return c == U' ' || c == U'\t' || c == 0x3000; }

/// Scripts written without spaces, where a line may break between any two characters.
bool isCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

bool isIn(char32_t c, std::u32string_view set) { return set.find(c) != std::u32string_view::npos; }

/// Closing punctuation, small kana and the like: a line never starts with one.
bool mayNotStartLine(char32_t c) {
    return isIn(c, U"。、，．,.!?！？：；:;)]}）】」』〉》〕｝〗〙〛”’・ーぁぃぅぇぉっゃゅょゎゕゖァィゥェォッャュョヮヵヶ々〜…‥");
}

/// Opening brackets: a line never ends with one.
bool mayNotEndLine(char32_t c) { return isIn(c, U"([{（【「『〈《〔｛〖〘〚“‘"); }

/// Whether a line may start at glyph i (between glyphs i-1 and i).
bool canBreakBefore(const std::vector<Glyph>& g, std::size_t i) {
    char32_t before = g[i - 1].code, here = g[i].code;
    if (isSpace(here) || mayNotStartLine(here) || mayNotEndLine(before)) return false;
    return isSpace(before) || isCjk(before) || isCjk(here);
}

/// Whether the glyphs from `from` to the end are one CJK character and closing marks only: the
/// last line a break before a paragraph's final kana or character would leave ("た。").
bool isLoneLastCharacter(const std::vector<Glyph>& g, std::size_t from) {
    if (from >= g.size() || !isCjk(g[from].code) || mayNotStartLine(g[from].code)) return false;
    for (std::size_t i = from + 1; i < g.size(); ++i)
        if (!mayNotStartLine(g[i].code)) return false;
    return true;
}

/// Moves a line's end back to the previous break when the paragraph's last line would otherwise
/// hold a lone character, so that two or more go down together; the line keeps two glyphs at
/// least and the rest must still fit on one line.
template <class FitsToEnd>
std::size_t avoidLoneLastCharacter(const std::vector<Glyph>& g, std::size_t start, std::size_t end, FitsToEnd fitsToEnd) {
    if (!isLoneLastCharacter(g, end)) return end;
    for (std::size_t p = end - 1; p > start + 1; --p)
        if (canBreakBefore(g, p)) return fitsToEnd(p) ? p : end;
    return end;
}

std::string_view trimTrailingSpaces(std::string_view s) {
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    if (s.size() >= 3 && s.substr(s.size() - 3) == "\u3000") return trimTrailingSpaces(s.substr(0, s.size() - 3));
    return s;
}

void wrapParagraph(std::string_view text, int maxWidth, const MeasureText& measure, std::vector<std::string>& out) {
    std::vector<Glyph> glyphs = decodeUtf8(text);
    const std::size_t n = glyphs.size();
    auto offsetOf = [&](std::size_t i) { return i < n ? glyphs[i].offset : text.size(); };
    auto widthOf = [&](std::size_t from, std::size_t to) {
        return measure(trimTrailingSpaces(text.substr(offsetOf(from), offsetOf(to) - offsetOf(from))));
    };
    std::size_t start = 0;
    do {
        // The furthest break that still fits; the paragraph's end is always a break.
        std::size_t end = 0;
        for (std::size_t i = start + 1; i <= n; ++i) {
            if (i < n && !canBreakBefore(glyphs, i)) continue;
            if (widthOf(start, i) > maxWidth) break;
            end = i;
        }
        if (end == 0) {  // not even one word fits: cut it as late as possible, one glyph at least
            end = start + 1;
            while (end < n && widthOf(start, end + 1) <= maxWidth) ++end;
        }
        end = avoidLoneLastCharacter(glyphs, start, end, [&](std::size_t from) { return widthOf(from, n) <= maxWidth; });
        out.emplace_back(trimTrailingSpaces(text.substr(offsetOf(start), offsetOf(end) - offsetOf(start))));
        start = end;
        while (start < n && isSpace(glyphs[start].code)) ++start;
    } while (start < n);
}

}  // namespace

std::string normaliseLineBreaks(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\r') {
            out += text[i];
            continue;
        }
        out += '\n';
        if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
    }
    return out;
}

std::vector<std::string> breakLines(std::string_view text, int maxWidth, const MeasureText& measure) {
    std::string normalised = normaliseLineBreaks(text);
    std::string_view rest = normalised;
    std::vector<std::string> lines;
    while (true) {
        std::size_t newline = rest.find('\n');
        std::string_view paragraph = rest.substr(0, newline);
        if (maxWidth <= 0 || paragraph.empty()) lines.emplace_back(paragraph);
        else wrapParagraph(paragraph, maxWidth, measure, lines);
        if (newline == std::string_view::npos) break;
        rest.remove_prefix(newline + 1);
    }
    return lines;
}

}  // namespace vk
