/*
 * Loads a table through the resource system, checks each row, and answers lookups by key and
 * language code. Failed lookups fall back to the key, so callers always have something to show.
 */
#include "game/localisation/TextTable.h"

#include <cstdio>
#include <set>

#include "engine/persist/BoundedJson.h"
#include "game/run/GlobalVar.h"

const TextTable* TextTable::named(std::string_view name) {
    std::string error;
    vk::AssetRef<TextTable> table = vk::Resources::load<TextTable>(name, &error);
    if (table) return table.get();
    // Names already reported. Lookups may come every frame, so without this set a missing table
    // would flood standard error.
    static std::set<std::string, std::less<>> told;
    if (told.insert(std::string(name)).second) std::fprintf(stderr, "vornik: %s\n", error.c_str());
    return nullptr;
}

// Rows go into `out` as they pass, so after a failure it still holds those read before the faulty
// one; load then drops the whole table.
bool TextTable::readRows(const nlohmann::json& rows, const std::string& where, std::map<std::string, Row>& out,
                         std::string& error) {
    if (!rows.is_object()) {
        error = where + ": expected an object of keys";
        return false;
    }
    for (auto& [key, words] : rows.items()) {
        if (!words.is_array() || words.size() != language::kCount) {
            error = where + " '" + key + "': expected four texts (CNS, CNT, ENG, JPY)";
            return false;
        }
        Row row;
        for (std::size_t i = 0; i < row.size(); ++i) {
            // An empty text is refused like a wrong type, so a forgotten translation fails the
            // load instead of showing a blank label.
            if (!words[i].is_string() || words[i].get<std::string>().empty()) {
                error = where + " '" + key + "'[" + std::to_string(i) + "]: expected a text";
                return false;
            }
            row[i] = words[i].get<std::string>();
        }
        out[key] = std::move(row);
    }
    return true;
}

std::string TextTable::textOf(std::string_view name, std::string_view key) {
    const TextTable* table = named(name);
    return table ? table->text(key) : std::string(key);
}

std::string TextTable::text(std::string_view key) const { return text(key, GlobalVar::languageMode); }

std::string TextTable::text(std::string_view key, int languageCode) const {
    auto it = rows_.find(std::string(key));
    // The code is checked as well as the key: code 4 or -1 gives the key back rather than reading
    // past the row.
    if (it == rows_.end() || languageCode < 0 || languageCode >= language::kCount) return std::string(key);
    return it->second[static_cast<std::size_t>(languageCode)];
}

std::shared_ptr<TextTable> vk::AssetTraits<TextTable>::load(const std::filesystem::path& file, std::string_view,
                                                            std::string& error) {
    bool ok = false;
    std::string text = vk::Resources::readText(file, &ok);
    // Stands as the reason when the file could not be read; otherwise the parser is given `why` to
    // report its own.
    std::string why = "cannot be read";
    std::optional<nlohmann::json> root;
    if (ok) root = vk::parseBoundedJson(text, vk::kContentJsonLimits, why);
    if (!root) {
        error = file.string() + ": " + why;
        return nullptr;
    }
    auto table = std::make_shared<TextTable>();
    if (!TextTable::readRows(*root, file.string(), table->rows_, error)) return nullptr;
    return table;
}
