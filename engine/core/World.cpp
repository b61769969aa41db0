/*
 * Owns the game objects and drives their lifecycle callbacks. Creation, activation and
 * re-parenting update the root lists and mark the call order dirty; the order is rebuilt when next
 * needed. Update rounds run over snapshots, so callbacks may change the hierarchy meanwhile.
 * Destruction is queued and carried out by flushDestroyed(), which keeps pointers valid during a
 * round. While `building_` is set, activation callbacks are held back until activateLoaded() runs
 * them for the finished scene.
 */
#include "engine/core/World.h"

#include <algorithm>
#include <cassert>

namespace vk {
namespace {
World* gCurrent = nullptr;

// Visits parents before children. With `activeOnly`, an inactive object hides its whole subtree.
template <class F>
void forEachInTree(GameObject& root, bool activeOnly, F f) {
    if (activeOnly && !root.activeSelf()) return;
    f(root);
    // Copy: a callback may re-parent or create children.
    std::vector<Transform*> children = root.transform().children();
    for (Transform* c : children) forEachInTree(c->gameObject(), activeOnly, f);
}
}  // namespace

World::World() {
    assert(!gCurrent && "only one World may exist at a time");
    gCurrent = this;
}

World::~World() {
    routines_.clear();
    building_ = true;  // no lifecycle calls while tearing down
    owned_.clear();
    // Cleared last, so that current() still works while the objects are being destroyed.
    gCurrent = nullptr;
}

World& World::current() {
    assert(gCurrent && "no World: create an Engine (or a World in tests) first");
    return *gCurrent;
}

bool World::exists() { return gCurrent != nullptr; }

GameObject* World::create(std::string name, Transform* parent) {
    auto object = std::make_unique<GameObject>();
    GameObject* raw = object.get();
    raw->name = std::move(name);
    owned_.push_back(std::move(object));
    // Every object enters as a scene root; setParent() then reports the change through
    // parentChanged(), which takes it off the list again.
    sceneRoots_.push_back(raw);
    if (parent) raw->transform().setParent(parent, false);
    orderDirty_ = true;
    return raw;
}

void World::destroyLater(Object& object) {
    if (auto* go = dynamic_cast<GameObject*>(&object)) {
        // Keeps an object from being queued twice.
        if (go->destroyQueued_) return;
        go->destroyQueued_ = true;
    }
    destroyQueue_.emplace_back(&object);
}

// Moves the root to the list that unloadScene() does not walk.
void World::keepAcrossLoads(GameObject& root) {
    assert(!root.transform().parent() && "only root objects can be kept across loads");
    if (root.persistent_) return;
    root.persistent_ = true;
    std::erase(sceneRoots_, &root);
    keptRoots_.push_back(&root);
    orderDirty_ = true;
}

void World::activateLoaded(const std::vector<GameObject*>& roots) {
    // Must come first: objectActivated() returns at once while this is set.
    building_ = false;
    for (GameObject* root : roots)
        if (root->activeSelf()) objectActivated(*root);
}

// Safe to call repeatedly: each flag is set before its callback, so a nested call cannot run the
// callback twice.
void World::awakeAndEnable(Behaviour& b) {
    if (!b.awoken_) {
        b.awoken_ = true;
        b.Awake();
    }
    // Tested after Awake, which may have disabled the behaviour or its object; OnEnable is then
    // left for a later activation.
    if (b.enabled_ && !b.onEnableCalled_ && b.gameObject().activeInHierarchy()) {
        b.onEnableCalled_ = true;
        b.OnEnable();
        if (!b.started_) pendingStart_ = true;
    }
}

void World::objectActivated(GameObject& object) {
    if (building_) return;
    forEachInTree(object, true, [&](GameObject& go) {
        go.everActive_ = true;
        // A copy, since Awake and OnEnable may attach components. Activity is checked again for
        // each behaviour because an earlier one may have switched the object off.
        std::vector<Behaviour*> list = go.getComponents<Behaviour>();
        for (Behaviour* b : list)
            if (go.activeInHierarchy()) awakeAndEnable(*b);
    });
}

void World::objectDeactivated(GameObject& object) {
    // `object` is already inactive; its subtree was active until now.
    forEachInTree(object, false, [&](GameObject& go) {
        for (Behaviour* b : go.getComponents<Behaviour>()) {
            routines_.stop(*b);
            // Children that were already inactive are visited as well, but this flag is false for
            // them, so they get no second OnDisable.
            if (b->onEnableCalled_) {
                b->onEnableCalled_ = false;
                b->OnDisable();
            }
        }
    });
}

void World::parentChanged(GameObject& object, bool wasRoot) {
    orderDirty_ = true;
    bool isRoot = !object.transform().parent();
    // A move from one parent to another changes the call order but not the root lists.
    if (wasRoot == isRoot) return;
    if (isRoot) {
        sceneRoots_.push_back(&object);
    } else {
        assert(!object.persistent_ && "an object kept across loads must stay a root");
        std::erase(sceneRoots_, &object);
    }
}

void World::componentAttached(GameObject& object, Component& component) {
    orderDirty_ = true;
    // Awake is put off here; objectActivated() runs it once the object becomes active.
    if (building_ || !object.activeInHierarchy()) return;
    if (auto* b = dynamic_cast<Behaviour*>(&component)) awakeAndEnable(*b);
}

void World::behaviourEnabled(Behaviour& b) {
    if (!building_) awakeAndEnable(b);
}

// Unlike deactivating the object, this leaves the behaviour's routines running.
void World::behaviourDisabled(Behaviour& b) {
    if (b.onEnableCalled_) {
        b.onEnableCalled_ = false;
        b.OnDisable();
    }
}

// Lists inactive and disabled behaviours too. The filter is applied at call time, so switching one
// on or off needs no rebuild.
void World::rebuildOrder() {
    order_.clear();
    fixedList_.clear();
    updateList_.clear();
    lateList_.clear();
    for (GameObject* root : roots())
        forEachInTree(*root, false, [&](GameObject& go) {
            for (Behaviour* b : go.getComponents<Behaviour>()) {
                order_.push_back(b);
                if (b->hooks_ & kHookFixedUpdate) fixedList_.push_back(b);
                if (b->hooks_ & kHookUpdate) updateList_.push_back(b);
                if (b->hooks_ & kHookLateUpdate) lateList_.push_back(b);
            }
        });
    orderDirty_ = false;
}

const std::vector<Behaviour*>& World::behaviours() {
    if (orderDirty_) rebuildOrder();
    return order_;
}

template <class F>
void World::forEachWithHook(const std::vector<Behaviour*>& list, F call) {
    // Behaviours live until the end of the frame, so the pointers stay valid while iterating;
    // index-based iteration over a copy tolerates the list being rebuilt by a callback.
    const std::vector<Behaviour*> snapshot = list;
    // Nothing gets an update before its Start. A behaviour added by a callback is not in the
    // snapshot and waits for the next round.
    for (Behaviour* b : snapshot)
        if (b->started_ && b->isActiveAndEnabled()) call(*b);
}

void World::startPending() {
    if (!pendingStart_) return;
    // Cleared before the loop so that a behaviour created inside a Start can set it again for the
    // next call. One disabled before its turn sets it again when re-enabled.
    pendingStart_ = false;
    const std::vector<Behaviour*> snapshot = behaviours();
    for (Behaviour* b : snapshot)
        if (!b->started_ && b->isActiveAndEnabled()) {
            b->started_ = true;
            b->Start();
        }
}

void World::fixedUpdate() {
    if (orderDirty_) rebuildOrder();
    forEachWithHook(fixedList_, [](Behaviour& b) { b.FixedUpdate(); });
}

void World::update() {
    if (orderDirty_) rebuildOrder();
    forEachWithHook(updateList_, [](Behaviour& b) { b.Update(); });
}

void World::lateUpdate() {
    if (orderDirty_) rebuildOrder();
    forEachWithHook(lateList_, [](Behaviour& b) { b.LateUpdate(); });
}

// Unhooks the object from its parent's child list before it is freed. Losing the parent puts it
// among the scene roots, so the erasures must follow.
void World::detach(GameObject& object) {
    if (object.transform().parent())
        object.transform().setParent(nullptr, false);
    std::erase(sceneRoots_, &object);
    std::erase(keptRoots_, &object);
}

// Works in passes over the whole tree: every OnDisable runs before the first OnDestroy, and
// nothing is freed until both are done, so handlers can still reach their relatives.
void World::destroyNow(GameObject& object) {
    bool wasActive = object.activeInHierarchy();
    forEachInTree(object, false, [&](GameObject& go) {
        for (Behaviour* b : go.getComponents<Behaviour>()) {
            routines_.stop(*b);
            if (wasActive && b->onEnableCalled_) {
                b->onEnableCalled_ = false;
                b->OnDisable();
            }
        }
    });
    forEachInTree(object, false, [&](GameObject& go) {
        for (Behaviour* b : go.getComponents<Behaviour>())
            if (b->awoken_) b->OnDestroy();
    });
    // Collected after the callbacks, which may have re-parented objects. The marks let one sweep
    // of `owned_` free the whole tree.
    std::vector<GameObject*> doomed;
    forEachInTree(object, false, [&](GameObject& go) { doomed.push_back(&go); });
    detach(object);
    for (GameObject* go : doomed) go->dying_ = true;
    std::erase_if(owned_, [](const std::unique_ptr<GameObject>& o) { return o->dying_; });
    orderDirty_ = true;
}

void World::destroyComponentNow(Component& component) {
    GameObject& owner = component.gameObject();
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        routines_.stop(*b);
        if (b->onEnableCalled_) {
            b->onEnableCalled_ = false;
            b->OnDisable();
        }
        if (b->awoken_) b->OnDestroy();
    }
    // Frees the component, so the reference is dead from here on; the dirty mark makes the call
    // lists drop its pointer.
    std::erase_if(owner.components_, [&](const std::unique_ptr<Component>& c) { return c.get() == &component; });
    orderDirty_ = true;
}

void World::flushDestroyed() {
    // Destroying may queue more (OnDestroy handlers); run until the queue is empty.
    while (!destroyQueue_.empty()) {
        std::vector<Ref<Object>> queue;
        // Handlers append to `destroyQueue_`, which would invalidate this loop if it ran over the
        // member itself. A queued Transform is ignored: it goes only with its object.
        queue.swap(destroyQueue_);
        for (Ref<Object>& ref : queue) {
            Object* o = ref.get();
            if (!o) continue;
            if (auto* go = dynamic_cast<GameObject*>(o))
                destroyNow(*go);
            else if (auto* c = dynamic_cast<Component*>(o); c && !dynamic_cast<Transform*>(c))
                destroyComponentNow(*c);
        }
    }
}

void World::unloadScene() {
    // A copy, because destroyNow() erases each root from the member list.
    std::vector<GameObject*> roots = sceneRoots_;
    for (GameObject* root : roots) destroyNow(*root);
    flushDestroyed();
}

// Also destroys the kept roots, after the scene's own.
void World::clear() {
    unloadScene();
    std::vector<GameObject*> kept = keptRoots_;
    for (GameObject* root : kept) destroyNow(*root);
    flushDestroyed();
}

// "/ui/panel" splits into root "ui" and path "panel", while "/ui" has no slash left and is
// searched as a plain name at any depth.
GameObject* World::find(std::string_view nameOrPath) const {
    std::string_view path = nameOrPath;
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    std::size_t slash = path.find('/');
    if (slash == std::string_view::npos) {
        // A plain name: the first active object of that name anywhere, in scene order.
        GameObject* found = nullptr;
        for (GameObject* root : roots()) {
            forEachInTree(*root, true, [&](GameObject& go) {
                // The walk cannot stop early, so this test keeps the first match.
                if (!found && go.name == path) found = &go;
            });
            if (found) return found;
        }
        return nullptr;
    }
    std::string_view head = path.substr(0, slash), rest = path.substr(slash + 1);
    for (GameObject* root : roots()) {
        // Several roots may share a name; each active one is tried until its path leads to an
        // active object.
        if (root->name != head || !root->activeSelf()) continue;
        Transform* t = root->transform().find(rest);
        if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
    }
    return nullptr;
}

GameObject* World::findWithTag(std::string_view tag) const {
    for (GameObject* root : roots()) {
        GameObject* found = nullptr;
        forEachInTree(*root, true, [&](GameObject& go) {
            if (!found && go.tag == tag) found = &go;
        });
        if (found) return found;
    }
    return nullptr;
}

std::vector<GameObject*> World::findAllWithTag(std::string_view tag) const {
    std::vector<GameObject*> out;
    for (GameObject* root : roots())
        forEachInTree(*root, true, [&](GameObject& go) {
            if (go.tag == tag) out.push_back(&go);
        });
    return out;
}

// Kept roots come first, which also puts their behaviours first in the call order.
std::vector<GameObject*> World::roots() const {
    std::vector<GameObject*> all = keptRoots_;
    all.insert(all.end(), sceneRoots_.begin(), sceneRoots_.end());
    return all;
}

}  // namespace vk
