/*
 * Turns scene loads into a single pending name on the engine's manager. An index is first looked
 * up in the build list, and a later request replaces an earlier one until takeRequest() hands it
 * over.
 */
#include "engine/core/SceneManager.h"

#include <algorithm>

#include "engine/core/Engine.h"

namespace vk {

void SceneManager::loadScene(std::string_view name) { Engine::current().scenes().request(std::string(name)); }

void SceneManager::loadScene(int buildIndex) {
    SceneManager& s = Engine::current().scenes();
    if (buildIndex >= 0 && buildIndex < static_cast<int>(s.buildList_.size()))
        s.request(s.buildList_[static_cast<std::size_t>(buildIndex)]);
    else
        s.request("#" + std::to_string(buildIndex));  // refused at load with a clear message
}

const std::string& SceneManager::activeSceneName() { return Engine::current().scenes().active_; }

// Gives -1 when the active name is not in the build list.
int SceneManager::activeSceneIndex() {
    SceneManager& s = Engine::current().scenes();
    return s.indexOf(s.active_);
}

int SceneManager::indexOf(std::string_view name) const {
    auto it = std::find(buildList_.begin(), buildList_.end(), name);
    return it == buildList_.end() ? -1 : static_cast<int>(it - buildList_.begin());
}

std::optional<std::string> SceneManager::takeRequest() {
    std::optional<std::string> r = std::move(pending_);
    // A moved-from optional still holds a value, so without this hasRequest() would stay true.
    pending_.reset();
    return r;
}

}  // namespace vk
