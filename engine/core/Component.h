#pragma once
// A component belongs to one game object and is found on it by type.
#include "engine/core/Object.h"

namespace vk {

class GameObject;
class Transform;
struct TypeInfo;

class Component : public Object {
public:
    GameObject& gameObject() const { return *owner_; }
    Transform& transform() const;

    /// The registered type of this component, if it came through the registry.
    const TypeInfo* typeInfo() const { return type_; }
    /// True for a Behaviour: the engine asks this often, and a dynamic cast costs far more.
    bool isBehaviour() const { return behaviour_; }

protected:
    Component() = default;
    explicit Component(bool behaviour) : behaviour_(behaviour) {}

private:
    friend class GameObject;
    GameObject* owner_ = nullptr;
    const TypeInfo* type_ = nullptr;
    bool behaviour_ = false;
};

}  // namespace vk
