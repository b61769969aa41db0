#pragma once
// JSON from outside the program read within limits: a file nested thousands deep or hundreds of
// megabytes long is refused with a message instead of exhausting the stack or the memory, and
// values quoted in messages are cut short without walking the whole value.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace vk {

/// How much JSON text a reader accepts.
struct JsonLimits {
    std::size_t maxBytes;  ///< longest text, in bytes
    std::size_t maxDepth;  ///< most arrays and objects open at once
};

/// Content files (scenes, prefabs, animators, input maps): the largest scene is well under 1 MB
/// and about 20 deep.
inline constexpr JsonLimits kContentJsonLimits{16u << 20, 64};
/// Records the game writes (the save record, options): a few hundred bytes, two deep.
inline constexpr JsonLimits kRecordJsonLimits{1u << 20, 16};

/// Parses `text` as one JSON value within `limits`. On failure gives nothing and sets `error` to
/// one line: "not valid JSON", "nested deeper than N levels" or "larger than N bytes".
std::optional<nlohmann::json> parseBoundedJson(std::string_view text, const JsonLimits& limits, std::string& error);
/// The same, keeping the order of object keys.
std::optional<nlohmann::ordered_json> parseBoundedOrderedJson(std::string_view text, const JsonLimits& limits,
                                                              std::string& error);

/// The content file `file` read and parsed within kContentJsonLimits. On failure gives nothing
/// and sets `error` to "NAME: cannot be read" or "NAME: " and the parse's message, NAME being
/// the file's name.
std::optional<nlohmann::json> readContentJson(const std::filesystem::path& file, std::string& error);

/// The compact JSON text of `value` cut to at most `maxChars` characters (with "..." when cut).
/// Only as much of the value is visited as the excerpt shows, however deep or long it is.
std::string jsonExcerpt(const nlohmann::json& value, std::size_t maxChars = 60);
std::string jsonExcerpt(const nlohmann::ordered_json& value, std::size_t maxChars = 60);

}  // namespace vk
