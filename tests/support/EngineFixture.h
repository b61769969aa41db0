#pragma once
// A fresh engine for one test: fixed 1/60 s frames, scenes built from inline JSON.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneFile.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Layers.h"
#include "engine/core/Time.h"

namespace vktest {

inline void resetEngineStatics() {
    vk::Time::reset();
    vk::Application::reset();
    vk::Layers::define({"Default", "Player", "Creature", "Trigger", "Ground", "UI"});
    vk::Layers::defineTags({"Untagged", "Player", "bugs", "guard", "gui", "MainCamera"});
    std::vector<std::filesystem::path> roots;
    if (const char* content = std::getenv("VORNIK_CONTENT")) {
        std::string list = content;
        for (std::size_t start = 0; start <= list.size();) {
            std::size_t end = list.find(':', start);
            if (end == std::string::npos) end = list.size();
            if (end > start) roots.emplace_back(list.substr(start, end - start));
            start = end + 1;
        }
    }
    vk::Resources::setRoots(roots);
}

class EngineFixture : public ::testing::Test {
protected:
    EngineFixture() { resetEngineStatics(); }

    /// Builds a scene from JSON text; fails the test with the loader's message on a fault.
    void build(const std::string& json) {
        std::string error;
        ASSERT_TRUE(vk::SceneFile::build(json, "test.scene.json", error)) << error;
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0 / 60.0);
    }
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }

    vk::Engine engine;
};

}  // namespace vktest
