#pragma once
// Records as compact JSON objects. A record lists its fields once, in describe(); the same list
// writes the record and reads it back, so the order of the keys is fixed in one place:
//
//     struct Settings {
//         float volume = 0.8f;
//         std::array<bool, 6> secrets{};
//         void describe(vk::FieldVisitor& v) {
//             v.field("volume", volume);
//             v.field("secrets", secrets);
//         }
//     };
//     std::string text = vk::toJson(settings);   // {"volume":0.8,"secrets":[false,…]}
//     vk::JsonReadResult read = vk::fromJson(text, settings);
#include <array>
#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vk {

/// Sees each field of a record once, in declaration order; a record's describe() calls it.
class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;

    /// A flag, written as true or false.
    virtual void field(std::string_view name, bool& value) = 0;
    /// A whole number in the range of int.
    virtual void field(std::string_view name, int& value) = 0;
    /// A number, written in its shortest exact form with a decimal point.
    virtual void field(std::string_view name, float& value) = 0;
    /// A text.
    virtual void field(std::string_view name, std::string& value) = 0;
    /// A fixed number of flags: the span's length is the field's.
    virtual void field(std::string_view name, std::span<bool> values) = 0;
    /// A fixed number of whole numbers: the span's length is the field's.
    virtual void field(std::string_view name, std::span<int> values) = 0;

    /// A std::array field, seen as a span of its entries.
    template <class T, std::size_t N>
    void field(std::string_view name, std::array<T, N>& values) {
        field(name, std::span<T>(values));
    }
    /// A built-in array field (a static `bool rd[35]`), seen as a span of its entries.
    template <class T, std::size_t N>
    void field(std::string_view name, T (&values)[N]) {
        field(name, std::span<T>(values));
    }
};

/// A type that lists its fields to a FieldVisitor.
template <class R>
concept JsonRecord = requires(R& record, FieldVisitor& visitor) { record.describe(visitor); };

/// The outcome of reading a record from text.
struct JsonReadResult {
    /// The text held a JSON object, so its fields were read; false for empty or invalid text.
    bool found = false;
    /// One line for each thing that could not be read, naming the field; empty for empty text.
    std::vector<std::string> errors;
    /// One line for each way the object differs from the record's shape although every value in
    /// it was read: a key missing, a key the record does not have, an array of another length.
    std::vector<std::string> mismatches;

    /// The text held exactly the record: every field, nothing else, each value readable.
    bool whole() const { return found && errors.empty() && mismatches.empty(); }
};

/// Feeds a FieldVisitor the fields of one record.
using DescribeFields = std::function<void(FieldVisitor&)>;

/// The compact JSON object of the fields that `describe` lists, in that order.
std::string writeJson(const DescribeFields& describe);

/// Reads `text` into the fields that `describe` lists. Empty text is no record and no error;
/// invalid text or a JSON value other than an object is no record and one error. In an object,
/// a value of the wrong type is an error and leaves its field as it is; missing keys leave their
/// field as it is, unknown keys are skipped, and an array of another length than its field is
/// read as far as both go: each of these is a mismatch.
JsonReadResult readJson(std::string_view text, const DescribeFields& describe);

/// The record's compact JSON text.
template <JsonRecord R>
std::string toJson(const R& record) {
    // describe() hands out references so that reading can use it too; writing only reads them.
    return writeJson([&record](FieldVisitor& v) { const_cast<R&>(record).describe(v); });
}

/// Reads `text` into `record` by the rules of readJson; fields it does not set keep their values.
template <JsonRecord R>
JsonReadResult fromJson(std::string_view text, R& record) {
    return readJson(text, [&record](FieldVisitor& v) { record.describe(v); });
}

}  // namespace vk
