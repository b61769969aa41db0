/*
 * Drives each frame by calling the world and the subsystems in a fixed order, and replaces the
 * scene only once the frame's work is done. A stage is passed as a member function pointer, so one
 * loop serves every stage and keeps the order in which subsystems were added. A scene request
 * rests in the SceneManager until endOfFrame takes it and hands it to loadScene.
 */
#include "engine/core/Engine.h"

#include <cassert>
#include <cstdio>

#include "engine/assets/Resources.h"
#include "engine/assets/SceneFile.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "engine/core/Trace.h"

namespace vk {
namespace {
Engine* gEngine = nullptr;
}

Engine::Engine() {
    assert(!gEngine && "only one Engine may exist at a time");
    gEngine = this;
}

// Members are destroyed in reverse order of declaration, so without the explicit clear subsystems_
// would go before world_.
Engine::~Engine() {
    // Objects go first, while the subsystems they unregister from still exist.
    world_.clear();
    gEngine = nullptr;
}

Engine& Engine::current() {
    assert(gEngine && "no Engine: create one first");
    return *gEngine;
}

bool Engine::exists() { return gEngine != nullptr; }

void Engine::eachSubsystem(void (Subsystem::*stage)()) {
    for (auto& entry : subsystems_) (entry.second.get()->*stage)();
}

void Engine::frame(double realSeconds) {
    Time::beginFrame(realSeconds);
    eachSubsystem(&Subsystem::readInput);           // 1. input
    world_.startPending();                          // 2. Start
    // The step count is taken once per frame; at zero, neither fixedUpdate nor physicsStep runs.
    for (int i = Time::takeFixedSteps(); i > 0; --i) {  // 3. fixed steps
        Time::setInFixedStep(true);
        world_.fixedUpdate();
        eachSubsystem(&Subsystem::physicsStep);
        Time::setInFixedStep(false);
    }
    eachSubsystem(&Subsystem::interfaceStep);       // 4. interface
    world_.update();                                // 5. Update
    world_.routines().resumeDue();                  // 6. routines
    eachSubsystem(&Subsystem::animate);             // 7. animators
    world_.lateUpdate();                            // 8. LateUpdate
    eachSubsystem(&Subsystem::render);              // 9. render
    endOfFrame();                                   // 10. destroy, then load
}

bool Engine::loadScene(const std::string& name, std::string& error) {
    std::filesystem::path file = Resources::locate("scenes", name, {".scene.json"});
    // A bad name returns here, before the current scene is touched. A failure in buildFile comes
    // after the unloading.
    if (file.empty() || name.find('/') != std::string::npos) {
        error = "no scene \"" + name + "\" in the content folder";
        return false;
    }
    eachSubsystem(&Subsystem::sceneUnloading);
    world_.unloadScene();
    if (!SceneFile::buildFile(file, error)) return false;
    scenes_.setActive(name);
    Trace::emit({{"event", "scene"}, {"name", name}});
    return true;
}

void Engine::endOfFrame() {
    // Queued destructions finish before a new scene is built.
    world_.flushDestroyed();
    std::optional<std::string> next = scenes_.takeRequest();
    if (!next) return;
    std::string error;
    if (!loadScene(*next, error)) {
        std::fprintf(stderr, "vornik: cannot load scene: %s\n", error.c_str());
        Application::quit(3);
    }
}

}  // namespace vk
