#pragma once
// Scene files and prefabs: trees of objects with their components' field values, as JSON.
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"

namespace vk {

class GameObject;
class Transform;

/// A prefab: one object tree kept as parsed data, instantiated on demand.
struct Prefab {
    std::string file;
    nlohmann::json root;
};

template <>
struct AssetTraits<Prefab> {
    static constexpr const char* folder = "prefabs";
    static constexpr std::string_view extensions[] = {".prefab.json"};
    static std::shared_ptr<Prefab> load(const std::filesystem::path& file, std::string_view name, std::string& error);
};

class SceneFile {
public:
    /// Builds the objects of scene text into the current world and activates them (Awake,
    /// OnEnable). On a fault nothing stays built and `error` names file, object and field.
    static bool build(std::string_view text, const std::string& fileName, std::string& error,
                      std::vector<GameObject*>* roots = nullptr);
    static bool buildFile(const std::filesystem::path& file, std::string& error);

    /// Makes a live copy of a prefab under `parent` (or at the root).
    static GameObject* instantiate(const Prefab& prefab, Transform* parent, std::string& error);
    static GameObject* instantiate(std::string_view prefabName, Transform* parent = nullptr);
};

}  // namespace vk
