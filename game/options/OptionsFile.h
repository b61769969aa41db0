#pragma once
// The options and statistics file, "options.txt" beside the save record: the same folder, the
// same safe write, and a file that cannot be read whole kept aside, as the save record is.
// The save record's own keys are not touched.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

class OptionsFile {
public:
    static inline const std::string FileName = "options.txt";

    /// Where it lives: beside the save record; none in memory-only mode.
    static std::optional<std::filesystem::path> file();
    /// Reads the file into the options, the controls and the statistics. A file that is not
    /// whole is kept aside and reported, what could be read is taken, and it is saved again.
    static void load();
    /// Writes the options, the player's controls and the statistics.
    static void save();

    /// The record's JSON form.
    static nlohmann::ordered_json toJson();
    /// Takes a record's text; returns each problem (empty: the record was whole).
    static std::vector<std::string> fromText(const std::string& text);
};
