// Scene and prefab files with every component type of the game, built into a live world and
// torn down again. Saving is kept in memory, so behaviours that save on Awake write nothing.
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Project.h"
#include "engine/assets/Resources.h"
#include "engine/assets/SceneFile.h"
#include "engine/core/Engine.h"
#include "engine/core/World.h"
#include "engine/persist/BoundedJson.h"
#include "fuzz/FuzzSupport.h"
#include "game/menus/SaveSystem1.h"

namespace {
vk::Engine& engine() {
    static vk::Engine* e = [] {
        vk::Resources::setRoots({VORNIK_CONTENT_SOURCE});
        SaveSystem1::useFolder(std::nullopt);
        auto* made = new vk::Engine;
        std::string error;
        vk::Project::load(made->scenes(), error);  // the layers and tags of the game
        return made;
    }();
    return *e;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    engine();
    const std::string_view input = vkfuzz::text(data, size);
    std::string error;
    vk::SceneFile::build(input, "fuzz.scene.json", error);
    vk::World::current().clear();

    if (std::optional<nlohmann::json> root = vk::parseBoundedJson(input, vk::kContentJsonLimits, error)) {
        vk::SceneFile::instantiate(vk::Prefab{"fuzz.prefab.json", std::move(*root)}, nullptr, error);
        vk::World::current().clear();
    }
    return 0;
}
