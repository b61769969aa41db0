#pragma once
// Finding an object the way tools name it: by path, or by the type of a component it carries.
#include <string_view>

namespace vk {

class GameObject;

/// The active object at a '/' path or with that name; else the first active object (in scene
/// order) carrying a component registered under `nameOrType`; else nullptr.
GameObject* findByPathOrComponent(std::string_view nameOrType);

}  // namespace vk
