#pragma once
// The project file: the build list of scenes, the layer names, the tags and the icon.
#include <string>

namespace vk {

class SceneManager;

class Project {
public:
    /// Reads "project.json" from the content roots into the scene manager and the layer table.
    static bool load(SceneManager& scenes, std::string& error);
    /// The sprite ("sheet/frame") the window's and the desktop's icons are drawn from; empty
    /// when the project names none.
    static const std::string& icon() { return icon_; }

private:
    static inline std::string icon_;
};

}  // namespace vk
