/*
 * Parses the caption file into two maps and answers lookups from them: clip name to key, then key
 * and language to words. Texts are read before clips, so that each non-null key can be checked
 * against them. A fault in either part rejects the whole table, so callers never see a half-filled
 * one.
 */
#include "game/captions/CaptionTable.h"

#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/persist/BoundedJson.h"
#include "game/localisation/TextTable.h"

const CaptionTable* CaptionTable::shipped() {
    std::string error;
    vk::AssetRef<CaptionTable> table = vk::Resources::load<CaptionTable>(kResource, &error);
    if (!table) {
        // CaptionDisplay asks for the table every frame, so without this flag a missing file would
        // flood standard error.
        static bool told = false;
        if (!told) std::fprintf(stderr, "vornik: %s; no captions\n", error.c_str());
        told = true;
        return nullptr;
    }
    return table.get();
}

std::shared_ptr<CaptionTable> CaptionTable::fromJson(std::string_view text, const std::string& file, std::string& error) {
    auto fail = [&](const std::string& why) {
        error = file + ": " + why;
        return nullptr;
    };
    std::string bad;
    std::optional<nlohmann::json> parsed = vk::parseBoundedJson(text, vk::kContentJsonLimits, bad);
    if (!parsed) return fail(bad);
    const nlohmann::json& root = *parsed;
    if (!root.is_object()) return fail("not a JSON object");
    auto table = std::make_shared<CaptionTable>();
    std::string why;
    if (!TextTable::readRows(root.value("texts", nlohmann::json()), "texts", table->texts_, why)) return fail(why);
    // A missing "clips" field becomes a JSON null, which the object test below turns into an
    // error.
    const nlohmann::json& clips = root.value("clips", nlohmann::json());
    if (!clips.is_object()) return fail("field 'clips': expected an object of clip names");
    for (auto& [clip, key] : clips.items()) {
        if (key.is_null()) {
            // Stored rather than skipped, so lists() can tell a clip that needs no caption from
            // one that was forgotten.
            table->clips_[clip] = std::nullopt;
            continue;
        }
        if (!key.is_string()) return fail("clips '" + clip + "': expected a caption key or null");
        if (!table->texts_.contains(key.get<std::string>()))
            return fail("clips '" + clip + "': no texts for caption key '" + key.get<std::string>() + "'");
        table->clips_[clip] = key.get<std::string>();
    }
    return table;
}

std::optional<std::string> CaptionTable::keyFor(std::string_view clip) const {
    auto it = clips_.find(std::string(clip));
    // A clip listed with null and an unlisted clip both give no key here.
    return it == clips_.end() ? std::nullopt : it->second;
}

std::string CaptionTable::text(std::string_view key, int languageCode) const {
    auto it = texts_.find(std::string(key));
    // The range is checked before the code is used as an array index; a bad code gives an empty
    // text.
    if (it == texts_.end() || languageCode < 0 || languageCode >= language::kCount) return {};
    return it->second[static_cast<std::size_t>(languageCode)];
}

std::shared_ptr<CaptionTable> vk::AssetTraits<CaptionTable>::load(const std::filesystem::path& file, std::string_view,
                                                                  std::string& error) {
    bool ok = false;
    std::string text = vk::Resources::readText(file, &ok);
    if (!ok) {
        error = file.string() + ": cannot be read";
        return nullptr;
    }
    return CaptionTable::fromJson(text, file.string(), error);
}
