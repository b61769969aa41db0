/*
 * Loads the project settings from the first content root whose project.json can be read; later
 * roots are not merged in. The name lists are gathered in locals and handed to the scene manager
 * and the layer table only after every check has passed, so a failed load leaves both as they
 * were.
 */
#include "engine/assets/Project.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Layers.h"
#include "engine/core/SceneManager.h"
#include "engine/persist/BoundedJson.h"

namespace vk {
namespace {

// A missing key counts as success and leaves `out` as it was, so each list is optional.
bool readNames(const nlohmann::json& doc, const char* key, std::vector<std::string>& out, std::string& error) {
    auto it = doc.find(key);
    if (it == doc.end()) return true;
    if (!it->is_array()) {
        error = std::string("project.json: \"") + key + "\": expected a list of names";
        return false;
    }
    for (const auto& v : *it) {
        if (!v.is_string()) {
            error = std::string("project.json: \"") + key + "\": expected a name, got " + jsonExcerpt(v);
            return false;
        }
        out.push_back(v.get<std::string>());
    }
    return true;
}

}  // namespace

bool Project::load(SceneManager& scenes, std::string& error) {
    for (const auto& root : Resources::roots()) {
        bool ok = false;
        std::string text = Resources::readText(root / "project.json", &ok);
        // An unreadable file only moves the search on, whereas one that is read but malformed ends
        // the load.
        if (!ok) continue;
        std::string why;
        const std::optional<nlohmann::json> parsed = parseBoundedJson(text, kContentJsonLimits, why);
        if (!parsed || !parsed->is_object()) {
            error = "project.json: " + (parsed ? std::string("not a JSON object") : why);
            return false;
        }
        const nlohmann::json& doc = *parsed;
        std::vector<std::string> sceneList, layers, tags;
        if (!readNames(doc, "scenes", sceneList, error) || !readNames(doc, "layers", layers, error) ||
            !readNames(doc, "tags", tags, error))
            return false;
        // Cleared first so that a project without an icon does not keep the one from an earlier
        // load.
        icon_.clear();
        if (auto it = doc.find("icon"); it != doc.end()) {
            if (!it->is_string()) {
                error = "project.json: \"icon\": expected a sprite name \"sheet/frame\", got " + it->dump();
                return false;
            }
            icon_ = it->get<std::string>();
        }
        scenes.setBuildList(std::move(sceneList));
        Layers::define(std::move(layers));
        Layers::defineTags(std::move(tags));
        return true;
    }
    std::string searched;
    for (const auto& root : Resources::roots()) searched += (searched.empty() ? "" : ", ") + root.string();
    error = "no project.json in the content folders (" + (searched.empty() ? "none found" : searched) +
            "; set VORNIK_CONTENT to the content folder)";
    return false;
}

}  // namespace vk
