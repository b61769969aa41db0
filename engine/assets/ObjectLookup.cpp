/*
 * Asks the current world by path or name first, and only when that fails scans its behaviours for
 * one whose registered type name matches.
 */
#include "engine/assets/ObjectLookup.h"

#include "engine/assets/Registry.h"
#include "engine/core/World.h"

namespace vk {

GameObject* findByPathOrComponent(std::string_view nameOrType) {
    World& world = World::current();
    if (GameObject* go = world.find(nameOrType)) return go;
    for (Behaviour* b : world.behaviours()) {
        const TypeInfo* type = b->typeInfo();
        if (type && type->name == nameOrType && b->gameObject().activeInHierarchy()) return &b->gameObject();
    }
    return nullptr;
}

}  // namespace vk
