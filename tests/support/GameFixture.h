#pragma once
// The real game, headless, on the real content: the engine with every subsystem, the game's
// start-up, and scenes loaded the way the executable loads them.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/assets/Project.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/input/InputSystem.h"
#include "engine/platform/Options.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Subsystems.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Navigator.h"
#include "game/GameModule.h"
#include "support/EngineFixture.h"

namespace vktest {

class GameFixture : public ::testing::Test {
protected:
    /// The game in an offscreen picture of that size (as `--size`).
    explicit GameFixture(int width = 1280, int height = 720) {
        resetEngineStatics();
        game::resetStatics();  // tests in one process each start as a new run of the game would
        vk::Log::clear();
        options.headless = true;
        options.noSave = true;
        options.width = width;
        options.height = height;
        std::string error;
        EXPECT_TRUE(vk::Project::load(engine.scenes(), error)) << error;
        vk::installSubsystems(engine, platform, options);
        EXPECT_TRUE(game::setup(engine, options, error)) << error;
    }

    /// Loads the build's first scene, then `name`, as `--scene name` does.
    void start(const std::string& name) {
        std::string error;
        ASSERT_TRUE(engine.loadScene(engine.scenes().buildList().front(), error)) << error;
        if (name != engine.scenes().buildList().front()) {
            ASSERT_TRUE(engine.loadScene(name, error)) << error;
        }
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(1.0 / 60.0);
    }
    void seconds(double s) { frames(static_cast<int>(s * 60.0 + 0.5)); }
    /// Waits until a menu that has just opened takes submit presses.
    void waitOutSubmitGrace() { seconds(vk::Navigator::kSubmitGrace); }
    vk::InputSystem& input() { return *engine.get<vk::InputSystem>(); }
    /// One press of a key (or button) and its release one frame later.
    void tap(std::string_view path) {
        input().press(path);
        frames(1);
        input().release(path);
        frames(1);
    }
    /// What the interface has selected, if anything.
    static vk::GameObject* selected() {
        vk::EventSystem* events = vk::EventSystem::current();
        return events ? events->currentSelectedGameObject() : nullptr;
    }
    const std::string& scene() const { return vk::SceneManager::activeSceneName(); }

    vk::Options options;
    vk::HeadlessPlatform platform;
    vk::Engine engine;
};

}  // namespace vktest
