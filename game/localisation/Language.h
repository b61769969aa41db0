#pragma once
// The language codes held in GlobalVar::languageMode, and what each one names: the suffix of
// language-specific objects, the tag LanguageController switches by, and the font resource.
#include <array>
#include <optional>
#include <string_view>

namespace language {

inline constexpr int kCNS = 0;  ///< simplified Chinese
inline constexpr int kCNT = 1;  ///< traditional Chinese
inline constexpr int kENG = 2;  ///< English
inline constexpr int kJPY = 3;  ///< Japanese
inline constexpr int kCount = 4;

struct Entry {
    std::string_view suffix;  ///< "CNS": objects are named "Text1(CNS)"
    std::string_view tag;     ///< "Language(CNS)"
    std::string_view font;    ///< the font resource of texts in this language
};

inline constexpr std::array<Entry, kCount> kEntries{{
    {"CNS", "Language(CNS)", "WENQUANYI BITMAP SONG 16PX SDF 2"},
    {"CNT", "Language(CNT)", "WENQUANYI BITMAP SONG 16PX SDF 3"},
    {"ENG", "Language(ENG)", "WENQUANYI BITMAP SONG 16PX SDF 4"},
    {"JPY", "Language(JPY)", "WENQUANYI BITMAP SONG 16PX SDF 5"},
}};

/// The entry of `code`, or nothing for a value outside 0 to 3 (which changes no object).
constexpr std::optional<Entry> entry(int code) {
    if (code < 0 || code >= kCount) return std::nullopt;
    return kEntries[static_cast<std::size_t>(code)];
}

/// The entry of the current GlobalVar::languageMode, or nothing.
std::optional<Entry> current();

}  // namespace language
