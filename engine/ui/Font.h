#pragma once
// A font resource: which installed font family draws it, at which pixel size.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/Resources.h"

namespace vk {

/// An installed font file as the system's font configuration lists it.
struct FontFace {
    std::string file;    ///< the font file's path
    int index = 0;       ///< face in a collection file
    int pixelSize = 0;   ///< a bitmap font's fixed size; 0 for a scalable font
    bool scalable() const { return pixelSize == 0; }
};

/// The content file `fonts/NAME.font.json` names a family and its pixel size, and may name the
/// packages that install the families (for the message when neither is installed):
///   {"family": "WenQuanYi Bitmap Song", "pixelSize": 16, "fallbackFamily": "WenQuanYi Zen Hei",
///    "package": "xfonts-wqy", "fallbackPackage": "fonts-wqy-zenhei"}
/// A bitmap family is drawn at its own size and scaled by whole numbers, so its pixels stay
/// square; the fallback family (scalable) draws text whose characters the first one lacks, or
/// everything when the first family is not installed.
struct Font {
    std::string name;            ///< the resource name
    std::string family;
    int pixelSize = 16;
    std::string fallbackFamily;  ///< may be empty
    std::string package, fallbackPackage;  ///< what installs each family; may be empty

    /// The installed face of `family` nearest in size; nullopt when the family is missing.
    /// Looked up once.
    const std::optional<FontFace>& face() const;
    /// The installed face of `fallbackFamily`; nullopt when there is none.
    const std::optional<FontFace>& fallbackFace() const;

private:
    mutable bool resolved_ = false;
    mutable std::optional<FontFace> face_, fallback_;
    void resolve() const;
};

/// The name of the resource that a Text without a font uses.
inline constexpr std::string_view kDefaultFontName = "Default";

template <>
struct AssetTraits<Font> {
    static constexpr const char* folder = "fonts";
    static constexpr std::string_view extensions[] = {".font.json"};
    /// Reads a font file; an error names the file and the field.
    static std::shared_ptr<Font> load(const std::filesystem::path& file, std::string_view name, std::string& error);
};

/// Checks that the font resource `name` can draw text: its family or its fallback is installed.
/// Otherwise `error` names the resource, the families and the packages that install them.
bool requireInstalledFont(std::string_view name, std::string& error);

/// Finds the installed face of `family` whose size is nearest `pixelSize` (a scalable face
/// serves any size), through the system's font configuration.
std::optional<FontFace> findInstalledFont(std::string_view family, int pixelSize);

}  // namespace vk
