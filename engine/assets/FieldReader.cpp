/*
 * Keeps the first fault of a scene read, with its place, and runs queued reference lookups once
 * resolveDeferred is called.
 */
#include "engine/assets/FieldReader.h"

#include "engine/persist/BoundedJson.h"

namespace vk {
namespace {
std::string describe(const nlohmann::json& j) {
    return std::string(j.type_name()) + " " + jsonExcerpt(j, 60);
}
}  // namespace

void FieldReader::fail(const std::string& expected, const nlohmann::json& got) {
    failMessage("expected " + expected + ", got " + describe(got));
}

void FieldReader::failMessage(const std::string& message) {
    if (!error_.empty()) return;
    error_ = file_ + ": object \"" + objectPath_ + "\"";
    if (!field_.empty()) error_ += ", field \"" + field_ + "\"";
    error_ += ": " + message;
}

void FieldReader::defer(std::function<void(const Resolver&)> resolve) {
    // File, path, field and resolver are stored with the callback, since the reader has moved on
    // by the time it runs.
    deferred_.push_back({file_, objectPath_, field_, resolver_, std::move(resolve)});
}

void FieldReader::resolveDeferred() {
    for (Deferred& d : deferred_) {
        if (!ok()) return;
        // Restores the place, so a failed lookup names the field that asked.
        file_ = d.file;
        setPlace(d.objectPath, d.field);
        d.resolve(d.resolver);
    }
    deferred_.clear();
}

}  // namespace vk
