/*
 * Loads font resources from JSON and finds the installed faces that can draw them. Loading checks
 * only the file; faces are looked up when face() or fallbackFace() is first called, and both
 * results then stay in the Font. requireInstalledFont joins the two steps and words the message
 * for a missing font.
 */
#include "engine/ui/Font.h"
#include "engine/persist/BoundedJson.h"

#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/ui/InstalledFonts.h"

namespace vk {

std::optional<FontFace> findInstalledFont(std::string_view family, int pixelSize) {
    if (family.empty()) return std::nullopt;
    std::optional<FontFace> best;
    int bestDistance = 0;
    for (const FontFace& face : installedFaces(family)) {
        // A scalable face counts as an exact match. For size 16, bitmap faces of 13 and 15 pixels
        // are 3 and 1 away, so 15 beats 13 and a scalable face beats both.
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
    // Marks the lookup as done even when no face is found, so a missing family is not searched for
    // again. Changing family or pixelSize after this has no effect on the faces.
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
    const std::optional<json> parsed = readContentJson(file, error);
    if (!parsed) return nullptr;
    std::string where = file.filename().string() + ": ";
    if (!parsed->is_object()) {
        error = where + "not a JSON object";
        return nullptr;
    }
    const json& doc = *parsed;
    auto font = std::make_shared<Font>();
    font->name = std::string(name);
    // A known key with a wrong value fails its condition and reaches the last branch together with
    // unknown keys, so one bad field rejects the whole file.
    for (auto& [key, value] : doc.items()) {
        if (key == "family" && value.is_string()) font->family = value.get<std::string>();
        else if (key == "fallbackFamily" && value.is_string()) font->fallbackFamily = value.get<std::string>();
        else if (key == "package" && value.is_string()) font->package = value.get<std::string>();
        else if (key == "fallbackPackage" && value.is_string()) font->fallbackPackage = value.get<std::string>();
        else if (key == "pixelSize" && value.is_number_integer() && value.get<int>() > 0) font->pixelSize = value.get<int>();
        else {
            // Separates a bad value from an unknown key. A new field must be added here and to the
            // list in the message, as well as to the branches above.
            bool known = key == "family" || key == "fallbackFamily" || key == "pixelSize" || key == "package" ||
                         key == "fallbackPackage";
            error = where + "field \"" + key + "\": " +
                    (known ? (key == "pixelSize" ? "expected a whole number above 0" : "expected a text")
                           : "unknown (expected family, pixelSize, fallbackFamily, package or fallbackPackage)");
            return nullptr;
        }
    }
    // An absent family and an empty text both end here.
    if (font->family.empty()) {
        error = where + "field \"family\": missing";
        return nullptr;
    }
    return font;
}

bool requireInstalledFont(std::string_view name, std::string& error) {
    const AssetRef<Font> font = Resources::load<Font>(name, &error);
    if (!font) return false;
    // One face is enough. An empty fallback family yields none, because findInstalledFont returns
    // nullopt for it.
    if (font->face() || font->fallbackFace()) return true;
    std::string families = "\"" + font->family + "\"", packages = font->package;
    if (!font->fallbackFamily.empty()) families += " nor its fallback \"" + font->fallbackFamily + "\"";
    if (!font->fallbackPackage.empty()) packages += (packages.empty() ? "" : " and ") + font->fallbackPackage;
    // The ending depends on the packages named: two give "; install the packages A and B", one
    // gives "; install the package A", and none leaves it out.
    error = "font \"" + std::string(name) + "\": neither the family " + families +
            " is installed, so no text could be drawn" +
            (packages.empty() ? std::string()
                              : (font->package.empty() || font->fallbackPackage.empty() ? "; install the package "
                                                                                          : "; install the packages ") +
                                    packages);
    return false;
}

}  // namespace vk
