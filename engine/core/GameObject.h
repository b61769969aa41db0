#pragma once
// A named thing in a scene: a transform, a tag, a layer, an active flag and components.
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Transform.h"

namespace vk {

class GameObject final : public Object {
public:
    std::string name;
    std::string tag = "Untagged";
    int layer = 0;

    /// Creates an empty, active object at the root of the current scene.
    static GameObject* create(std::string name);

    Transform& transform() { return *transform_; }
    const Transform& transform() const { return *transform_; }

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const;
    /// True when its root is kept alive across scene loads.
    bool persistent() const;
    void setActive(bool active);
    bool compareTag(std::string_view t) const { return tag == t; }

    template <class T>
    T* addComponent() {
        auto component = std::make_unique<T>();
        T* raw = component.get();
        if constexpr (std::is_base_of_v<Behaviour, T>) raw->hooks_ = hookMaskOf<T>();
        attach(std::move(component), typeid(T));
        return raw;
    }
    /// Adds a component made by the registry (scene files); takes ownership.
    Component* addComponent(std::unique_ptr<Component> component, std::type_index type);

    template <class T>
    T* getComponent() const {
        if constexpr (std::is_same_v<T, Transform>) {
            return transform_.get();
        } else {
            for (auto& c : components_)
                if (T* t = as<T>(c.get())) return t;
            return nullptr;
        }
    }
    template <class T>
    std::vector<T*> getComponents() const {
        std::vector<T*> out;
        for (auto& c : components_)
            if (T* t = as<T>(c.get())) out.push_back(t);
        return out;
    }
    /// Searches this object, then its children depth first.
    template <class T>
    T* getComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = getComponent<T>()) return t;
        for (Transform* c : transform_->children())
            if (T* t = c->gameObject().getComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    /// Every T of this object and of all its children, active or not, depth first.
    template <class T>
    std::vector<T*> getComponentsInChildren() const {
        std::vector<T*> out = getComponents<T>();
        for (Transform* c : transform_->children()) {
            std::vector<T*> below = c->gameObject().getComponentsInChildren<T>();
            out.insert(out.end(), below.begin(), below.end());
        }
        return out;
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    /// Calls the registered operation `name` on every behaviour of this object.
    void sendMessage(std::string_view operation);

    /// The object's path from its root, names joined by '/'.
    std::string path() const;

    // Scene queries and lifetime, on the current world.
    static GameObject* find(std::string_view nameOrPath);
    static GameObject* findWithTag(std::string_view tag);
    static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);

    GameObject();
    ~GameObject() override;

private:
    /// The component as a T, or nullptr. A final type is matched by its exact type, which is
    /// much cheaper than a dynamic cast (the interface and physics look components up often).
    template <class T>
    static T* as(Component* c) {
        if constexpr (std::is_final_v<T>) return typeid(*c) == typeid(T) ? static_cast<T*>(c) : nullptr;
        else if constexpr (std::is_same_v<T, Behaviour>) return c->isBehaviour() ? static_cast<Behaviour*>(c) : nullptr;
        else return dynamic_cast<T*>(c);
    }

    friend class World;
    void attach(std::unique_ptr<Component> component, std::type_index type);

    std::unique_ptr<Transform> transform_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool everActive_ = false;     ///< Awake has run for the components present so far
    bool destroyQueued_ = false;
    bool dying_ = false;          ///< being destroyed in this flush
    bool persistent_ = false;     ///< kept alive across scene loads
};

/// Destroys a game object or a component at the end of the frame.
void destroy(Object* object);
/// Keeps a root object (and its children) alive across scene loads.
void dontDestroyOnLoad(GameObject* object);

/// Shows or hides the object a handle names; nothing when it is gone or was never set.
inline void show(const Ref<GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace vk
