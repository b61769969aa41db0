#include "engine/ui/Font.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/ui/InstalledFonts.h"

namespace vk {

std::optional<FontFace> findInstalledFont(std::string_view family, int pixelSize) {
    if (family.empty()) return std::nullopt;
    std::optional<FontFace> best;
    int bestDistance = 0;
    for (const FontFace& face : installedFaces(family)) {
        const int distance = face.scalable() ? 0 : std::abs(face.pixelSize - pixelSize);
        // Equal distances: the lower face index (a collection's main face) wins.
        if (!best || distance < bestDistance || (distance == bestDistance && face.index < best->index)) {
            best = face;
            bestDistance = distance;
        }
    }
    return best;
}

void Font::resolve() const {
    if (resolved_) return;
    resolved_ = true;
    face_ = findInstalledFont(family, pixelSize);
    fallback_ = findInstalledFont(fallbackFamily, pixelSize);
}

const std::optional<FontFace>& Font::face() const {
    resolve();
    return face_;
}

const std::optional<FontFace>& Font::fallbackFace() const {
    resolve();
    return fallback_;
}

std::shared_ptr<Font> AssetTraits<Font>::load(const std::filesystem::path& file, std::string_view name,
                                              std::string& error) {
    using json = nlohmann::json;
    bool ok = false;
    json doc = json::parse(Resources::readText(file, &ok), nullptr, false);
    std::string where = file.filename().string() + ": ";
    if (!ok || doc.is_discarded() || !doc.is_object()) {
        error = where + "not a JSON object";
        return nullptr;
    }
    auto font = std::make_shared<Font>();
    font->name = std::string(name);
    for (auto& [key, value] : doc.items()) {
        if (key == "family" && value.is_string()) font->family = value.get<std::string>();
        else if (key == "fallbackFamily" && value.is_string()) font->fallbackFamily = value.get<std::string>();
        else if (key == "pixelSize" && value.is_number_integer() && value.get<int>() > 0) font->pixelSize = value.get<int>();
        else {
            bool known = key == "family" || key == "fallbackFamily" || key == "pixelSize";
            error = where + "field \"" + key + "\": " +
                    (known ? (key == "pixelSize" ? "expected a whole number above 0" : "expected a text")
                           : "unknown (expected family, pixelSize or fallbackFamily)");
            return nullptr;
        }
    }
    if (font->family.empty()) {
        error = where + "field \"family\": missing";
        return nullptr;
    }
    return font;
}

}  // namespace vk
