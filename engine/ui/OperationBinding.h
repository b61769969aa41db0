#pragma once
// A call by name bound in a scene: "on this event, call Operation on that object".
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FieldCodec.h"
#include "engine/core/GameObject.h"

namespace vk {

/// Calls `operation` on `target`: on its component of type `component`, or on every behaviour
/// of the object that has the operation when `component` is empty.
struct OperationBinding {
    Ref<GameObject> target;  ///< the object called
    std::string component;   ///< a registered type name, or empty for every behaviour
    std::string operation;   ///< a registered operation of that type

    /// Makes the call; a target that is gone or lacks the operation is skipped quietly.
    void invoke() const;
    /// Why the call cannot be made on its target, or empty when it can (scene files check this).
    std::string fault() const;
    /// True if this binding calls `operation` of a component of type `type` (its own, or the
    /// one the message reaches on the target).
    bool calls(std::string_view type, std::string_view operation) const;
};

/// Calls every binding of a list, in order.
void invokeAll(const std::vector<OperationBinding>& bindings);

/// A binding is written {"target": "Canvas/Menu", "component": "Menu_Restart", "operation":
/// "Restart"}; "component" may be left out.
template <>
struct FieldCodec<OperationBinding> {
    /// Reads a binding; the target resolves once the whole scene exists.
    static void read(const nlohmann::json& j, OperationBinding& out, FieldReader& r) {
        if (!j.is_object()) return r.fail("{\"target\": PATH, \"component\": TYPE, \"operation\": NAME}", j);
        auto target = j.find("target"), component = j.find("component"), operation = j.find("operation");
        if (target == j.end() || operation == j.end() || !operation->is_string())
            return r.fail("a binding with \"target\" and \"operation\"", j);
        for (auto& [key, value] : j.items())
            if (key != "target" && key != "component" && key != "operation")
                return r.failMessage("a binding has no key \"" + key + "\"");
        FieldCodec<Ref<GameObject>>::read(*target, out.target, r);
        if (component != j.end()) FieldCodec<std::string>::read(*component, out.component, r);
        out.operation = operation->get<std::string>();
        // Runs after the target's own reference is resolved: a misspelt operation is a fault.
        r.defer([&out, &r](const FieldReader::Resolver&) {
            if (std::string why = out.fault(); !why.empty()) r.failMessage(why);
        });
    }
};

}  // namespace vk
