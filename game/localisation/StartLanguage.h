#pragma once
// Which language a run plays in: the one the save record holds; on a first launch, with no
// record, the system's; for one run, the one --language asks for, which is not saved unless the
// player changes the language in the settings.
#include <optional>
#include <string_view>

class StartLanguage {
public:
    /// The language code for a system locale: Chinese of China and Singapore (or without a
    /// territory) simplified, of Taiwan, Hong Kong and Macao traditional, Japanese, else English.
    static int forLocale(std::string_view locale);

    /// At start-up: the system's language stands until a record is read; `requested` (from
    /// --language) is played in this run.
    static void start(std::string_view systemLocale, std::optional<int> requested);
    /// After the main menu looked for the save record: with none, the system's language is
    /// the player's; either way a requested one is played.
    static void recordRead(bool found);
    /// The language a save writes: the player's, not a one-run request.
    static int toSave();
    /// The player picked the language in the settings: it is theirs, and saved.
    static void chosen();

private:
    static inline int system_ = 2;
    static inline int stored_ = 2;
    static inline std::optional<int> requested_;
};
