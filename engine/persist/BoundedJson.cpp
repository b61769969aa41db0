#include "engine/persist/BoundedJson.h"

#include "engine/assets/Resources.h"

namespace vk {
namespace {

/// True when arrays and objects in `text` never stand more than `maxDepth` open at once. A scan
/// of the bytes that skips strings: it judges nothing else, the parse that follows does, and it
/// costs a small part of what a parse does (a parser's walk cost as much as the parse itself).
bool shallowEnough(std::string_view text, std::size_t maxDepth) {
    std::size_t depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\') ++i;
            else if (c == '"') inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > maxDepth) return false;
        } else if ((c == ']' || c == '}') && depth > 0) {
            --depth;
        }
    }
    return true;
}

template <class Json>
std::optional<Json> parseBounded(std::string_view text, const JsonLimits& limits, std::string& error) {
    if (text.size() > limits.maxBytes) {
        error = "larger than " + std::to_string(limits.maxBytes) + " bytes";
        return std::nullopt;
    }
    if (!shallowEnough(text, limits.maxDepth)) {
        error = "nested deeper than " + std::to_string(limits.maxDepth) + " levels";
        return std::nullopt;
    }
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        error = "not valid JSON";
        return std::nullopt;
    }
    return parsed;
}

/// Appends the compact text of `value` to `out` until `out` holds `limit` characters.
template <class Json>
void excerpt(const Json& value, std::string& out, std::size_t limit) {
    if (out.size() >= limit) return;
    if (!value.is_structured()) {
        out += value.dump(-1, ' ', false, Json::error_handler_t::replace).substr(0, limit - out.size() + 1);
        return;
    }
    const bool object = value.is_object();
    out += object ? '{' : '[';
    bool first = true;
    for (auto it = value.begin(); it != value.end() && out.size() < limit; ++it) {
        if (!first) out += ',';
        first = false;
        if (object) excerpt(Json(it.key()), out, limit), out += ':';
        excerpt(*it, out, limit);
    }
    if (out.size() < limit) out += object ? '}' : ']';
}

template <class Json>
std::string excerptOf(const Json& value, std::size_t maxChars) {
    std::string out;
    // One character more than shown tells whether the text was cut.
    excerpt(value, out, maxChars + 1);
    if (out.size() <= maxChars) return out;
    out.resize(maxChars > 3 ? maxChars - 3 : 0);
    return out + "...";
}

}  // namespace

std::optional<nlohmann::json> parseBoundedJson(std::string_view text, const JsonLimits& limits, std::string& error) {
    return parseBounded<nlohmann::json>(text, limits, error);
}

std::optional<nlohmann::ordered_json> parseBoundedOrderedJson(std::string_view text, const JsonLimits& limits,
                                                              std::string& error) {
    return parseBounded<nlohmann::ordered_json>(text, limits, error);
}

std::optional<nlohmann::json> readContentJson(const std::filesystem::path& file, std::string& error) {
    bool read = false;
    const std::string text = Resources::readText(file, &read);
    std::string why = "cannot be read";
    std::optional<nlohmann::json> parsed = read ? parseBoundedJson(text, kContentJsonLimits, why) : std::nullopt;
    if (!parsed) error = file.filename().string() + ": " + why;
    return parsed;
}

std::string jsonExcerpt(const nlohmann::json& value, std::size_t maxChars) { return excerptOf(value, maxChars); }
std::string jsonExcerpt(const nlohmann::ordered_json& value, std::size_t maxChars) {
    return excerptOf(value, maxChars);
}

}  // namespace vk
