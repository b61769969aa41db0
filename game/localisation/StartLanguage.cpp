/*
 * Keeps the player's own language apart from a one-run request, while GlobalVar::languageMode
 * holds the one being played. The calls go in order: start, then recordRead once the record has
 * been looked for; chosen drops the request.
 */
#include "game/localisation/StartLanguage.h"

#include <cctype>
#include <string>

#include "game/localisation/Language.h"
#include "game/run/GlobalVar.h"

namespace {

/// The subtags of "zh_TW.UTF-8@x" or "zh-Hant-TW": the codeset and modifier dropped.
std::string lettersAndSeparators(std::string_view locale) {
    locale = locale.substr(0, locale.find_first_of(".@"));
    std::string out;
    for (char c : locale) out += c == '-' ? '_' : static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The closing separator lets whole subtags be matched, the last one too: "zh-Hant-TW" becomes
    // "zh_hant_tw_", which contains "_tw_".
    return out + "_";
}

}  // namespace

int StartLanguage::forLocale(std::string_view locale) {
    const std::string tags = lettersAndSeparators(locale);
    auto has = [&tags](const char* subtag) { return tags.find(std::string("_") + subtag + "_") != std::string::npos; };
    if (tags.starts_with("ja_")) return language::kJPY;
    if (!tags.starts_with("zh_")) return language::kENG;
    if (has("tw") || has("hk") || has("mo") || has("hant")) return language::kCNT;
    return language::kCNS;
}

void StartLanguage::start(std::string_view systemLocale, std::optional<int> requested) {
    system_ = stored_ = forLocale(systemLocale);
    requested_ = requested;
    GlobalVar::languageMode = requested.value_or(system_);
}

void StartLanguage::recordRead(bool found) {
    // With a record found, languageMode must already hold its language; it is kept here before the
    // next line may overwrite it with the request.
    stored_ = found ? GlobalVar::languageMode : system_;
    GlobalVar::languageMode = requested_.value_or(stored_);
}

int StartLanguage::toSave() { return requested_ ? stored_ : GlobalVar::languageMode; }

void StartLanguage::chosen() { requested_.reset(); }
