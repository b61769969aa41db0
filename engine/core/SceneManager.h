#pragma once
// The build list of scenes and the load requests, which take effect at the end of the frame.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vk {

class SceneManager {
public:
    /// Asks for a scene load at the end of this frame; the last request of a frame wins.
    static void loadScene(std::string_view name);
    static void loadScene(int buildIndex);
    static const std::string& activeSceneName();
    static int activeSceneIndex();

    void setBuildList(std::vector<std::string> names) { buildList_ = std::move(names); }
    const std::vector<std::string>& buildList() const { return buildList_; }
    int indexOf(std::string_view name) const;

    void request(std::string name) { pending_ = std::move(name); }
    std::optional<std::string> takeRequest();
    bool hasRequest() const { return pending_.has_value(); }
    void setActive(std::string name) { active_ = std::move(name); }
    const std::string& active() const { return active_; }

private:
    std::vector<std::string> buildList_;
    std::optional<std::string> pending_;
    std::string active_;
};

}  // namespace vk
