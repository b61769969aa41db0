/*
 * Keeps an object's components and active flag, and reports changes to the World, which reacts to
 * them. Both ways of adding a component meet in attach. Whether an object counts as active or
 * persistent is not stored but worked out by walking up its parents at each call.
 */
#include "engine/core/GameObject.h"

#include <cassert>

#include "engine/assets/Registry.h"
#include "engine/core/World.h"

namespace vk {

GameObject::GameObject() : transform_(std::make_unique<Transform>()) {
    // The transform is held apart from components_ and never passes through attach, so its owner
    // is set here.
    transform_->owner_ = this;
}

GameObject::~GameObject() = default;

GameObject* GameObject::create(std::string name) { return World::current().create(std::move(name)); }

bool GameObject::persistent() const {
    const Transform* t = transform_.get();
    while (t->parent()) t = t->parent();
    // Only the root's flag counts; one set on a child has no effect on the answer.
    return t->gameObject().persistent_;
}

bool GameObject::activeInHierarchy() const {
    for (const Transform* t = transform_.get(); t; t = t->parent())
        if (!t->gameObject().activeSelf_) return false;
    return true;
}

void GameObject::setActive(bool active) {
    if (active == activeSelf_) return;
    const Transform* parent = transform_->parent();
    bool parentActive = !parent || parent->gameObject().activeInHierarchy();
    activeSelf_ = active;
    // Under an inactive parent the effective state stays the same, so only the flag changes.
    if (!parentActive || !World::exists()) return;
    if (active)
        World::current().objectActivated(*this);
    else
        World::current().objectDeactivated(*this);
}

Component* GameObject::addComponent(std::unique_ptr<Component> component, std::type_index type) {
    Component* raw = component.get();
    attach(std::move(component), type);
    return raw;
}

void GameObject::attach(std::unique_ptr<Component> component, std::type_index type) {
    component->owner_ = this;
    component->type_ = Registry::instance().find(type);
    // A registered type's hook mask replaces the one that the addComponent template set.
    if (auto* b = dynamic_cast<Behaviour*>(component.get()); b && component->type_ && component->type_->hooks)
        b->hooks_ = component->type_->hooks();
    Component& ref = *component;
    components_.push_back(std::move(component));
    // The world is told last, when owner, type and hooks are set and the component is in the list.
    if (World::exists()) World::current().componentAttached(*this, ref);
}

void GameObject::sendMessage(std::string_view operation) {
    // Copy first: an operation may add components.
    std::vector<Behaviour*> targets = getComponents<Behaviour>();
    for (Behaviour* b : targets) b->callOperation(operation);
}

std::string GameObject::path() const {
    std::string p = name;
    // Built from the leaf upwards: "Gun", then "Ship/Gun", then "Root/Ship/Gun".
    for (const Transform* t = transform_->parent(); t; t = t->parent()) p = t->gameObject().name + "/" + p;
    return p;
}

GameObject* GameObject::find(std::string_view nameOrPath) { return World::current().find(nameOrPath); }
GameObject* GameObject::findWithTag(std::string_view t) { return World::current().findWithTag(t); }
std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view t) {
    return World::current().findAllWithTag(t);
}

void destroy(Object* object) {
    if (object) World::current().destroyLater(*object);
}

void dontDestroyOnLoad(GameObject* object) {
    if (object) World::current().keepAcrossLoads(*object);
}

}  // namespace vk
