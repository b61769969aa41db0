/*
 * Keeps texts by key in a map; FilePreferences fills it from one JSON file when constructed and
 * writes the whole map back on save(). Setting and deleting touch only the map, so a change
 * without a later save() does not reach the file. When the stored file cannot be used, load()
 * tries to move it aside, leaves the store empty and puts the reason in openProblem_.
 */
#include "engine/persist/Preferences.h"

#include <cstdlib>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/persist/BoundedJson.h"

namespace vk {
namespace fs = std::filesystem;
namespace {

using Json = nlohmann::ordered_json;

/// The entries of a stored file, or nothing if it is not a JSON object of texts.
std::optional<std::map<std::string, std::string, std::less<>>> parseEntries(const std::string& text) {
    std::string why;
    const std::optional<Json> parsed = parseBoundedOrderedJson(text, kRecordJsonLimits, why);
    if (!parsed || !parsed->is_object()) return std::nullopt;
    const Json& json = *parsed;
    std::map<std::string, std::string, std::less<>> entries;
    for (const auto& [key, value] : json.items()) {
        // One value of another type rejects the whole file: keeping just the texts would drop that
        // value at the next save.
        if (!value.is_string()) return std::nullopt;
        entries.emplace(key, value.get<std::string>());
    }
    return entries;
}

}  // namespace

std::string Preferences::getString(std::string_view key) const {
    const auto it = entries_.find(key);
    return it == entries_.end() ? std::string() : it->second;
}

void Preferences::setString(std::string_view key, std::string_view value) {
    const auto it = entries_.find(key);
    if (it != entries_.end()) it->second = value;
    else entries_.emplace(key, value);
}

bool Preferences::hasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

void Preferences::deleteKey(std::string_view key) {
    const auto it = entries_.find(key);
    if (it != entries_.end()) entries_.erase(it);
}

FilePreferences::FilePreferences(fs::path folder, std::string_view fileName)
    : file_(std::move(folder) / fileName) {
    load();
}

void FilePreferences::load() {
    const FileText stored = readWholeFile(file_);
    // No file yet is a normal first start, with an empty store and no problem to report.
    if (stored.state == FileText::State::Missing) return;
    std::string why = stored.problem;
    if (stored.state == FileText::State::Read) {
        if (auto entries = parseEntries(stored.text)) return replaceEntries(std::move(*entries));
        why = "not a JSON object of texts";
    }
    // Once moved, the unreadable content is out of reach of the next save, which writes to file_.
    fs::path aside;
    const FileProblem moved = moveAside(file_, aside);
    openProblem_ = "preferences " + file_.string() + " could not be read (" + why + "); "
        + (moved ? *moved + "; it will be replaced on the next save"
                 : "kept as " + aside.string())
        + "; starting with empty preferences";
}

FileProblem FilePreferences::save() {
    Json json = Json::object();
    // The map runs in key order, so equal entries give equal file text.
    for (const auto& [key, value] : entries()) json[key] = value;
    return writeFileAtomically(file_, json.dump(2, ' ', false, Json::error_handler_t::replace) + '\n');
}

fs::path userDataFolder(std::string_view app) {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    if (dataHome && fs::path(dataHome).is_absolute()) return fs::path(dataHome) / app;
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset; it would otherwise give a path relative to the working
    // folder.
    if (home && *home) return fs::path(home) / ".local" / "share" / app;
    return {};
}

}  // namespace vk
