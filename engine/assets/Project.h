#pragma once
// The project file: the build list of scenes, the layer names and the tags.
#include <string>

namespace vk {

class SceneManager;

class Project {
public:
    /// Reads "project.json" from the content roots into the scene manager and the layer table.
    static bool load(SceneManager& scenes, std::string& error);
};

}  // namespace vk
