#pragma once
// Texts in the four languages by key, from a content file "texts/NAME.texts.json":
// {"key": ["CNS", "CNT", "ENG", "JPY"], …}. For interface texts that code composes or changes
// (values, messages, statistics), so each needs one object in a scene, not four.
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "game/localisation/Language.h"

class TextTable {
public:
    using Row = std::array<std::string, language::kCount>;

    /// The table of that resource name; nullptr (reported on standard error once) when missing.
    static const TextTable* named(std::string_view name);
    /// The key's text in the current language from the table of that name; the key itself when
    /// the table or the key is missing.
    static std::string textOf(std::string_view name, std::string_view key);
    /// Reads an object of keys to four texts; `error` names `where` and the key on a fault.
    static bool readRows(const nlohmann::json& rows, const std::string& where, std::map<std::string, Row>& out,
                         std::string& error);

    /// The text in the current language; the key itself when the table lacks it.
    std::string text(std::string_view key) const;
    std::string text(std::string_view key, int languageCode) const;
    bool has(std::string_view key) const { return rows_.contains(std::string(key)); }

    std::map<std::string, Row> rows_;
};

namespace vk {
template <>
struct AssetTraits<TextTable> {
    static constexpr const char* folder = "texts";
    static constexpr std::string_view extensions[] = {".texts.json"};
    static std::shared_ptr<TextTable> load(const std::filesystem::path& file, std::string_view, std::string& error);
};
}  // namespace vk
