/*
 * Resolves a named call on a scene object at the moment it is made, comparing the registered type
 * names of the target's behaviours. The invoking, matching and fault checks each search the target
 * again, so a destroyed target or a removed component simply stops matching.
 */
#include "engine/ui/OperationBinding.h"

#include "engine/assets/Registry.h"

namespace vk {
namespace {

bool isOfType(const Component& c, std::string_view type) { return c.typeInfo() && c.typeInfo()->name == type; }

}  // namespace

void OperationBinding::invoke() const {
    GameObject* go = target.get();
    if (!go) return;
    if (component.empty()) {
        go->sendMessage(operation);
        return;
    }
    // Only the first behaviour of the named type is called, even if the object carries several.
    for (Behaviour* b : go->getComponents<Behaviour>())
        if (isOfType(*b, component)) {
            b->callOperation(operation);
            return;
        }
}

bool OperationBinding::calls(std::string_view type, std::string_view op) const {
    GameObject* go = target.get();
    if (!go || operation != op) return false;
    // A named component is compared by name alone; only an unnamed one needs the target's
    // behaviours searched for the operation.
    if (!component.empty()) return component == type;
    for (Behaviour* b : go->getComponents<Behaviour>())
        if (isOfType(*b, type) && b->typeInfo()->findOperation(op)) return true;
    return false;
}

std::string OperationBinding::fault() const {
    GameObject* go = target.get();
    if (!go) return "";  // a null target binds nothing
    for (Behaviour* b : go->getComponents<Behaviour>()) {
        // With no component named, one behaviour that has the operation is enough.
        if (!component.empty() && !isOfType(*b, component)) continue;
        if (b->typeInfo() && b->typeInfo()->findOperation(operation)) return "";
    }
    std::string what = component.empty() ? "no behaviour with" : "no " + component + " with";
    return "\"" + go->path() + "\" has " + what + " an operation \"" + operation + "\"";
}

void invokeAll(const std::vector<OperationBinding>& bindings) {
    // Copy first: a handler may change the list's owner (a scene load, a destroyed object).
    std::vector<OperationBinding> calls = bindings;
    for (const OperationBinding& b : calls) b.invoke();
}

}  // namespace vk
