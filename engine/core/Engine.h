#pragma once
// The engine: the world, the scenes and the subsystems, run one frame at a time.
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/SceneManager.h"
#include "engine/core/Subsystem.h"
#include "engine/core/World.h"

namespace vk {

class Engine {
public:
    Engine();
    ~Engine();

    static Engine& current();
    static bool exists();

    /// Adds a subsystem; they take their turns in the order they were added.
    template <class T, class... Args>
    T& add(Args&&... args) {
        auto s = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *s;
        subsystems_.push_back({typeid(T), std::move(s)});
        return ref;
    }
    /// The subsystem of type T, or nullptr when this engine runs without it.
    template <class T>
    T* get() const {
        for (auto& [type, s] : subsystems_)
            if (type == typeid(T)) return static_cast<T*>(s.get());
        return nullptr;
    }

    /// Runs one frame of `realSeconds` of real time, in the order of engine-semantics.md.
    void frame(double realSeconds);

    /// Replaces the current scene by the named one now (start-up and tests; games use
    /// SceneManager::loadScene, which waits for the end of the frame).
    bool loadScene(const std::string& name, std::string& error);

    World& world() { return world_; }
    SceneManager& scenes() { return scenes_; }

private:
    void eachSubsystem(void (Subsystem::*stage)());
    void endOfFrame();

    World world_;
    SceneManager scenes_;
    std::vector<std::pair<std::type_index, std::unique_ptr<Subsystem>>> subsystems_;
};

}  // namespace vk
