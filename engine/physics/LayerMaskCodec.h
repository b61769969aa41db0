#pragma once
// Scene files write a layer mask as a list of layer names (["Player", "Ground"]), "Everything",
// "Nothing", or the raw bits as an integer. Include this where a LayerMask field is registered.
#include "engine/assets/FieldCodec.h"
#include "engine/physics/LayerMask.h"

namespace vk {

template <>
struct FieldCodec<LayerMask> {
    static void read(const nlohmann::json& j, LayerMask& out, FieldReader& r) {
        if (j.is_number_unsigned() || (j.is_number_integer() && j.get<long long>() >= 0)) {
            out.bits = static_cast<unsigned>(j.get<unsigned long long>());
            return;
        }
        if (j.is_string() && j.get<std::string>() == "Everything") {
            out = LayerMask::everything();
            return;
        }
        if (j.is_string() && j.get<std::string>() == "Nothing") {
            out = {};
            return;
        }
        if (!j.is_array()) return r.fail("a list of layer names, \"Everything\", \"Nothing\" or an integer", j);
        LayerMask mask;
        for (const auto& name : j) {
            if (!name.is_string()) return r.fail("a layer name", name);
            int index = Layers::index(name.get<std::string>());
            if (index < 0) return r.failMessage("unknown layer \"" + name.get<std::string>() + "\"");
            mask.bits |= 1u << index;
        }
        out = mask;
    }
};

}  // namespace vk
