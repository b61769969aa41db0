/*
 * Keeps each component type behind its own pointer, so the addresses find() returns stay valid as
 * types are added, and reaches them through two maps of indexes.
 */
#include "engine/assets/Registry.h"

#include <cassert>

namespace vk {

const Field* TypeInfo::findField(std::string_view n) const {
    for (const Field& f : fields)
        if (f.name == n) return &f;
    return nullptr;
}

const Operation* TypeInfo::findOperation(std::string_view n) const {
    for (const Operation& o : operations)
        if (o.name == n) return &o;
    return nullptr;
}

Registry& Registry::instance() {
    // Built on first use, so static initialisers in other source files can register types in
    // whatever order they run.
    static Registry r;
    return r;
}

void Registry::add(TypeInfo info) {
    assert(!byName_.contains(info.name) && "a component type is registered twice");
    std::size_t index = types_.size();
    // Both maps are filled before `info` is moved from.
    byType_[info.type] = index;
    byName_[info.name] = index;
    types_.push_back(std::make_unique<TypeInfo>(std::move(info)));
}

const TypeInfo* Registry::find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : types_[it->second].get();
}

const TypeInfo* Registry::find(std::string_view name) const {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : types_[it->second].get();
}

std::unique_ptr<Component> Registry::make(const TypeInfo& type) const { return type.make(); }

}  // namespace vk
