/*
 * Turns a record into JSON text and back by handing one of two visitors to the same describe
 * callback. writeJson runs a JsonWriter, which appends each field to one growing string; readJson
 * parses the text within the record limits, then runs a JsonReader, which looks each field up by
 * name in the parsed object. Values that cannot be converted go to errors and differences in shape
 * to mismatches, and neither stops the fields after them from being read. Unknown keys are known
 * only once every field was visited, so reportMissingAndUnknownKeys must come after describe.
 */
#include "engine/persist/JsonRecord.h"

#include <algorithm>
#include <cstdint>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/persist/BoundedJson.h"
#include "engine/persist/FloatText.h"

namespace vk {
namespace {

using Json = nlohmann::ordered_json;

/// Compact JSON text of a value; bad UTF-8 in texts becomes U+FFFD instead of failing.
std::string dumpCompact(const Json& value) {
    // An indent of -1 keeps the text on one line. The library's default handler would throw on bad
    // UTF-8.
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// Writes each field as it is seen. Floats are formatted here rather than by the JSON library,
/// whose double formatting does not give the shortest text of a float.
class JsonWriter final : public FieldVisitor {
public:
    using FieldVisitor::field;

    void field(std::string_view name, bool& value) override { put(name, boolText(value)); }
    void field(std::string_view name, int& value) override { put(name, std::to_string(value)); }
    void field(std::string_view name, float& value) override { put(name, formatFloat(value)); }
    void field(std::string_view name, std::string& value) override { put(name, dumpCompact(value)); }
    void field(std::string_view name, std::span<bool> values) override { putArray(name, values, boolText); }
    void field(std::string_view name, std::span<int> values) override {
        putArray(name, values, [](int v) { return std::to_string(v); });
    }

    /// The finished object.
    std::string take() { return std::move(text_) + '}'; }

private:
    static std::string boolText(bool value) { return value ? "true" : "false"; }

    void put(std::string_view name, const std::string& valueText) {
        // text_ begins as "{", so a length of 1 means no field was written yet: the first gives
        // {"a":1 and the second adds ,"b":2.
        text_ += text_.size() > 1 ? "," : "";
        text_ += dumpCompact(std::string(name));
        text_ += ':';
        text_ += valueText;
    }

    // Builds the whole list first and hands it to put as one value: entries 1 and 2 become [1,2],
    // and an empty span becomes [].
    template <class T, class Format>
    void putArray(std::string_view name, std::span<T> values, Format format) {
        std::string list = "[";
        for (std::size_t i = 0; i < values.size(); ++i) list += (i ? "," : "") + format(values[i]);
        put(name, list + ']');
    }

    // Lacks its closing brace until take() adds it. take() also moves the text out, so a writer
    // serves for one record.
    std::string text_ = "{";
};

/// A value shown in an error: its JSON text, cut short when long.
std::string shown(const Json& value) {
    return jsonExcerpt(value, 40);
}

/// Names in quotes, "a", "b", the first few only.
std::string listed(const std::vector<std::string>& names) {
    // Seven names give five quoted ones followed by " and 2 more".
    constexpr std::size_t kShown = 5;
    std::string list;
    for (std::size_t i = 0; i < std::min(names.size(), kShown); ++i)
        list += (i ? ", " : "") + jsonExcerpt(Json(names[i]), 40);
    if (names.size() > kShown) list += " and " + std::to_string(names.size() - kShown) + " more";
    return list;
}

/// Reads each field it is shown from one JSON object, collecting what it cannot read.
class JsonReader final : public FieldVisitor {
public:
    using FieldVisitor::field;

    JsonReader(const Json& object, JsonReadResult& result) : object_(object), result_(result) {}

    /// After every field was seen: one line for the fields the object lacks, one for the keys
    /// of the object that name no field.
    void reportMissingAndUnknownKeys() {
        std::vector<std::string> unknown;
        for (const auto& [key, value] : object_.items())
            if (std::find(seen_.begin(), seen_.end(), key) == seen_.end()) unknown.push_back(key);
        if (!missing_.empty()) result_.mismatches.push_back("missing " + listed(missing_));
        if (!unknown.empty()) result_.mismatches.push_back(std::string(unknown.size() > 1 ? "unknown keys " : "unknown key ") + listed(unknown));
    }

    void field(std::string_view name, bool& value) override { readScalar(name, value); }
    void field(std::string_view name, int& value) override { readScalar(name, value); }
    void field(std::string_view name, float& value) override { readScalar(name, value); }
    void field(std::string_view name, std::string& value) override { readScalar(name, value); }
    void field(std::string_view name, std::span<bool> values) override { readArray(name, values); }
    void field(std::string_view name, std::span<int> values) override { readArray(name, values); }

private:
    // Notes the name as seen whether or not the object has it, which keeps a known field out of
    // the unknown keys. The pointer leads into object_ and is null for a missing key, in which
    // case the field keeps its value.
    const Json* find(std::string_view name) {
        seen_.emplace_back(name);
        const auto it = object_.find(std::string(name));
        if (it != object_.end()) return &*it;
        missing_.emplace_back(name);
        return nullptr;
    }

    template <class T>
    void readScalar(std::string_view name, T& value) {
        if (const Json* json = find(name)) readValue(*json, value, "field \"" + std::string(name) + '"');
    }

    template <class T>
    void readArray(std::string_view name, std::span<T> values) {
        const Json* json = find(name);
        if (!json) return;
        const std::string place = "field \"" + std::string(name) + '"';
        if (!json->is_array()) return fail(place, "an array", *json);
        // Another length is a mismatch, not an error: with 3 stored entries and a field of 5, the
        // first 3 are read and the last 2 keep their values; with 7 stored, the last 2 are
        // ignored.
        if (json->size() != values.size())
            result_.mismatches.push_back(place + ": " + std::to_string(json->size()) + " entries, expected " +
                                         std::to_string(values.size()));
        const std::size_t count = std::min(values.size(), json->size());
        for (std::size_t i = 0; i < count; ++i) {
            readValue((*json)[i], values[i], place + " entry " + std::to_string(i));
        }
    }

    void readValue(const Json& json, bool& value, const std::string& place) {
        if (json.is_boolean()) value = json.get<bool>();
        else fail(place, "true or false", json);
    }

    void readValue(const Json& json, int& value, const std::string& place) {
        // The parser keeps 3.0 as a floating-point number, so it is refused here although its
        // value is whole.
        if (!json.is_number_integer()) return fail(place, "a whole number", json);
        // Parsed integers are held as unsigned when not negative and as signed otherwise, so each
        // is compared in its own type. With a 32-bit int, 3000000000 is refused rather than
        // wrapped to a negative number.
        const bool fits = json.is_number_unsigned() ? std::in_range<int>(json.get<std::uint64_t>())
                                                    : std::in_range<int>(json.get<std::int64_t>());
        if (fits) value = json.get<int>();
        else fail(place, "a whole number in the range of int", json);
    }

    void readValue(const Json& json, float& value, const std::string& place) {
        if (!json.is_number()) return fail(place, "a number", json);
        // Whole numbers are accepted as well: 2 reads as 2.0.
        const double parsed = json.get<double>();
        // The range is checked before narrowing, so 1e39 becomes an error and never an infinite
        // field.
        if (fitsFloat(parsed)) value = floatFromDouble(parsed);
        else fail(place, "a number in the range of float", json);
    }

    void readValue(const Json& json, std::string& value, const std::string& place) {
        if (json.is_string()) value = json.get_ref<const std::string&>();
        else fail(place, "a text", json);
    }

    // Adds one line and leaves the field alone, for example: field "volume": expected a number,
    // found "loud".
    void fail(const std::string& place, const char* expected, const Json& got) {
        result_.errors.push_back(place + ": expected " + expected + ", found " + shown(got));
    }

    // Both references must outlive the reader; in readJson they are locals declared before it.
    const Json& object_;
    JsonReadResult& result_;
    std::vector<std::string> seen_, missing_;
};

// These four characters are the whitespace JSON itself allows; empty text counts as blank too.
bool isBlank(std::string_view text) {
    return text.find_first_not_of(" \t\n\r") == std::string_view::npos;
}

}  // namespace

std::string writeJson(const DescribeFields& describe) {
    JsonWriter writer;
    describe(writer);
    return writer.take();
}

JsonReadResult readJson(std::string_view text, const DescribeFields& describe) {
    JsonReadResult result;
    // Returns before parsing, so blank text leaves found false with no error, where the parser
    // would have reported invalid JSON.
    if (isBlank(text)) return result;
    std::string why;
    const std::optional<Json> parsed = parseBoundedOrderedJson(text, kRecordJsonLimits, why);
    if (!parsed) {
        // Compares against the exact message of parseBoundedOrderedJson, so the two wordings must
        // change together. The depth and size messages pass through as they are.
        result.errors.push_back(why == "not valid JSON" ? why + " (truncated or malformed)" : why);
        return result;
    }
    const Json& json = *parsed;
    if (!json.is_object()) {
        result.errors.push_back(std::string("expected a JSON object, found ") + json.type_name());
    } else {
        // Says only that an object was there: found stays true even if no value in it could be
        // read, and whole() is the stricter test.
        result.found = true;
        JsonReader reader(json, result);
        describe(reader);
        reader.reportMissingAndUnknownKeys();
    }
    return result;
}

}  // namespace vk
