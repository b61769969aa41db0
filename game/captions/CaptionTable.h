#pragma once
// Which sounds carry a caption, and its words in each language: the content file
// "captions/Captions.captions.json" maps every clip to a caption key, or to null for a sound that
// needs none (ambience, music, the player's own steps, the interface), and every key to its four
// texts. A clip missing from the table is a content fault that a test catches.
#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"
#include "game/localisation/Language.h"

class CaptionTable {
public:
    static constexpr const char* kResource = "Captions";

    /// The shipped table; nullptr (and the reason on standard error, once) when it cannot be read.
    static const CaptionTable* shipped();
    /// Reads a table's text; `error` names the file and the field on a fault.
    static std::shared_ptr<CaptionTable> fromJson(std::string_view text, const std::string& file, std::string& error);

    /// True when the table lists the clip, with or without a caption.
    bool lists(std::string_view clip) const { return clips_.contains(std::string(clip)); }
    /// The clip's caption key; none for an unlisted clip or one without a caption.
    std::optional<std::string> keyFor(std::string_view clip) const;
    /// The caption's text in a language (0 to 3); empty for an unknown key.
    std::string text(std::string_view key, int languageCode) const;
    const std::map<std::string, std::optional<std::string>>& clips() const { return clips_; }

private:
    std::map<std::string, std::optional<std::string>> clips_;
    std::map<std::string, std::array<std::string, language::kCount>> texts_;  ///< as TextTable reads them
};

namespace vk {
template <>
struct AssetTraits<CaptionTable> {
    static constexpr const char* folder = "captions";
    static constexpr std::string_view extensions[] = {".captions.json"};
    static std::shared_ptr<CaptionTable> load(const std::filesystem::path& file, std::string_view, std::string& error);
};
}  // namespace vk
