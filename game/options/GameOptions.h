#pragma once
// The options beyond the settings page: captions, reduced flashing, large text and the run timer.
// Each has the value the player chose (stored in the options file) and, for one run, the value
// the command line forced (`--set NAME=VALUE`), which wins until the player changes it.
#include <array>
#include <optional>
#include <string>
#include <string_view>

class GameOptions {
public:
    enum class Option { Captions, ReduceFlashing, LargeText, RunTimer };
    static constexpr int kCount = 4;

    /// The value in effect.
    static bool on(Option option);
    static bool captions() { return on(Option::Captions); }
    static bool reduceFlashing() { return on(Option::ReduceFlashing); }
    static bool largeText() { return on(Option::LargeText); }
    static bool runTimer() { return on(Option::RunTimer); }

    /// The player's choice: ends what the command line forced for it, and saves.
    static void choose(Option option, bool value);
    static void toggle(Option option) { choose(option, !on(option)); }
    /// The stored choice, as read from and written to the options file.
    static bool stored(Option option);
    static void setStored(Option option, bool value);

    /// `--set NAME=VALUE`: an option ("captions=on") or a control ("interact.key2=<Keyboard>/q",
    /// "pause.pad1=none"). Returns what is wrong with it, or empty text.
    static std::string applyCommandLine(std::string_view assignment);
    /// The same check without applying it, before any content is read (a bad one exits 2).
    static std::string checkCommandLine(std::string_view assignment);
    /// The names --help lists.
    static std::string_view name(Option option);

    static void resetStatics();

private:
    static inline std::array<bool, kCount> stored_{};
    static inline std::array<std::optional<bool>, kCount> forced_{};
};
