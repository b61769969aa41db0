#pragma once
// Owns every game object, runs their lifecycle, and keeps the scene order of behaviours.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/RoutineScheduler.h"

namespace vk {

class World {
public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    /// The world of the running engine. Asserts that one exists.
    static World& current();
    static bool exists();

    GameObject* create(std::string name, Transform* parent = nullptr);
    void destroyLater(Object& object);
    void keepAcrossLoads(GameObject& root);

    /// While building a scene, objects get no Awake or OnEnable until activateLoaded().
    void beginBuilding() { building_ = true; }
    void activateLoaded(const std::vector<GameObject*>& roots);
    /// Removes a root built by a failed load, at once and without lifecycle calls.
    void discard(GameObject& root) { destroyNow(root); }

    // Lifecycle, called by GameObject and Behaviour.
    void objectActivated(GameObject& object);
    void objectDeactivated(GameObject& object);
    void componentAttached(GameObject& object, Component& component);
    void behaviourEnabled(Behaviour& b);
    void behaviourDisabled(Behaviour& b);
    void parentChanged(GameObject& object, bool wasRoot);

    // The frame's behaviour steps, in scene order.
    void startPending();
    void fixedUpdate();
    void update();
    void lateUpdate();
    RoutineScheduler& routines() { return routines_; }

    /// Step 10: destroys what was queued this frame.
    void flushDestroyed();
    /// Destroys every object not kept across loads, at once.
    void unloadScene();
    /// Destroys every object, kept ones too (shutting down).
    void clear();

    GameObject* find(std::string_view nameOrPath) const;
    GameObject* findWithTag(std::string_view tag) const;
    std::vector<GameObject*> findAllWithTag(std::string_view tag) const;

    /// Roots in scene order: kept-alive roots first, then the current scene's.
    std::vector<GameObject*> roots() const;
    /// Every behaviour in scene order (parents before children, then sibling order).
    const std::vector<Behaviour*>& behaviours();
    std::size_t objectCount() const { return owned_.size(); }

private:
    void rebuildOrder();
    template <class F>
    void forEachWithHook(const std::vector<Behaviour*>& list, F call);
    void destroyNow(GameObject& object);
    void destroyComponentNow(Component& component);
    void awakeAndEnable(Behaviour& b);
    void detach(GameObject& object);

    std::vector<std::unique_ptr<GameObject>> owned_;
    std::vector<GameObject*> sceneRoots_, keptRoots_;
    std::vector<Ref<Object>> destroyQueue_;
    std::vector<Behaviour*> order_, fixedList_, updateList_, lateList_;
    RoutineScheduler routines_;
    bool orderDirty_ = true;
    bool building_ = false;
    bool pendingStart_ = false;
};

}  // namespace vk
