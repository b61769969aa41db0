#pragma once
// Reading component fields from scene files: error context and references resolved later.
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace vk {

class GameObject;

/// Collects the first error of a load with its place (file, object path, field), and the
/// references that can only be resolved once every object of the file exists.
class FieldReader {
public:
    /// Object paths resolve against this root ("" = the scene's roots), set per prefab instance.
    using Resolver = std::function<GameObject*(const std::string& path)>;

    explicit FieldReader(std::string file) : file_(std::move(file)) {}

    void setPlace(std::string objectPath, std::string field) {
        objectPath_ = std::move(objectPath);
        field_ = std::move(field);
    }
    const std::string& objectPath() const { return objectPath_; }

    /// Records "file: object: field: expected …, got …" unless an error was already recorded.
    void fail(const std::string& expected, const nlohmann::json& got);
    void failMessage(const std::string& message);
    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    const std::string& file() const { return file_; }
    /// Errors from here on name `file` (while reading a prefab's own contents).
    void setFile(std::string file) { file_ = std::move(file); }
    const Resolver& resolver() const { return resolver_; }

    void setResolver(Resolver r) { resolver_ = std::move(r); }
    /// Runs `resolve` after every object exists; it receives the lookup for paths.
    void defer(std::function<void(const Resolver&)> resolve);
    void resolveDeferred();

private:
    struct Deferred {
        std::string file, objectPath, field;
        Resolver resolver;
        std::function<void(const Resolver&)> resolve;
    };
    std::string file_, objectPath_, field_, error_;
    Resolver resolver_;
    std::vector<Deferred> deferred_;
};

}  // namespace vk
