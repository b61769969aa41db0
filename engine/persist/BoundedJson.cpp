#include "engine/persist/BoundedJson.h"

namespace vk {
namespace {

/// Walks the text without building anything, stopping at the first fault or when too deep.
template <class Json>
class DepthCheck final : public nlohmann::json_sax<Json> {
public:
    using number_integer_t = typename Json::number_integer_t;
    using number_unsigned_t = typename Json::number_unsigned_t;
    using number_float_t = typename Json::number_float_t;
    using string_t = typename Json::string_t;
    using binary_t = typename Json::binary_t;

    explicit DepthCheck(std::size_t maxDepth) : maxDepth_(maxDepth) {}

    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return open(); }
    bool key(string_t&) override { return true; }
    bool end_object() override { return close(); }
    bool start_array(std::size_t) override { return open(); }
    bool end_array() override { return close(); }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override { return false; }

    /// Why the walk stopped; empty if it went through.
    std::string error() const {
        if (tooDeep_) return "nested deeper than " + std::to_string(maxDepth_) + " levels";
        return "not valid JSON";
    }

private:
    bool open() {
        if (++depth_ <= maxDepth_) return true;
        tooDeep_ = true;
        return false;
    }
    bool close() {
        --depth_;
        return true;
    }

    std::size_t maxDepth_;
    std::size_t depth_ = 0;
    bool tooDeep_ = false;
};

template <class Json>
std::optional<Json> parseBounded(std::string_view text, const JsonLimits& limits, std::string& error) {
    if (text.size() > limits.maxBytes) {
        error = "larger than " + std::to_string(limits.maxBytes) + " bytes";
        return std::nullopt;
    }
    DepthCheck<Json> check(limits.maxDepth);
    if (!Json::sax_parse(text, &check)) {
        error = check.error();
        return std::nullopt;
    }
    // The text is known to be valid and shallow: parsing it again cannot fail.
    return Json::parse(text, nullptr, false);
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

std::string jsonExcerpt(const nlohmann::json& value, std::size_t maxChars) { return excerptOf(value, maxChars); }
std::string jsonExcerpt(const nlohmann::ordered_json& value, std::size_t maxChars) {
    return excerptOf(value, maxChars);
}

}  // namespace vk
