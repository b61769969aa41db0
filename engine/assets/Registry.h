#pragma once
// One registry of component types: their names, editable fields and public operations.
// Scene files build components through it; animation events and buttons call operations by name.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Behaviour.h"

namespace vk {

class FieldReader;

struct Field {
    std::string name;
    /// Reads the field from JSON into the component; reports failures through the reader.
    std::function<void(Component&, const nlohmann::json&, FieldReader&)> read;
};

struct Operation {
    std::string name;
    std::function<void(Component&)> fn;
    void call(Component& c) const { fn(c); }
};

struct TypeInfo {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> make;
    std::function<std::uint16_t()> hooks;
    std::vector<Field> fields;
    std::vector<Operation> operations;
    /// Animation events of the object's animator call its operations. The engine's own players
    /// (the audio source) opt out: a script's `Stop()` on a frame must not silence the object.
    bool takesAnimationEvents = true;

    const Field* findField(std::string_view n) const;
    const Operation* findOperation(std::string_view n) const;
};

class Registry {
public:
    static Registry& instance();
    void add(TypeInfo info);
    const TypeInfo* find(std::type_index type) const;
    const TypeInfo* find(std::string_view name) const;
    /// Makes a component of the named type, with its hook mask set; nullptr if unknown.
    std::unique_ptr<Component> make(const TypeInfo& type) const;

private:
    std::unordered_map<std::type_index, std::size_t> byType_;
    std::unordered_map<std::string, std::size_t> byName_;
    std::vector<std::unique_ptr<TypeInfo>> types_;
};

template <class M>
struct FieldCodec;  // specialised in FieldCodec.h for every editable field type

/// Describes one component type: `t.field("speed", &T::speed); t.operation("Stop", &T::Stop);`
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class M, class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& field(std::string name, M C::*member) {
        info_.fields.push_back({std::move(name), [member](Component& c, const nlohmann::json& j, FieldReader& r) {
                                    FieldCodec<M>::read(j, static_cast<T&>(c).*member, r);
                                }});
        return *this;
    }

    template <class C>
        requires std::is_base_of_v<C, T>
    TypeBuilder& operation(std::string name, void (C::*fn)()) {
        info_.operations.push_back({std::move(name), [fn](Component& c) { (static_cast<T&>(c).*fn)(); }});
        return *this;
    }

    /// Its operations are called by name (messages, buttons, invokes) but not by animation events.
    TypeBuilder& ignoresAnimationEvents() {
        info_.takesAnimationEvents = false;
        return *this;
    }

private:
    TypeInfo& info_;
};

/// Registers `T` under `name`; call from a static initialiser in T's own source file.
template <class T>
bool registerComponent(std::string name, void (*describe)(TypeBuilder<T>&) = nullptr) {
    TypeInfo info;
    info.name = std::move(name);
    info.type = typeid(T);
    info.make = [] { return std::make_unique<T>(); };
    if constexpr (std::is_base_of_v<Behaviour, T>) info.hooks = [] { return hookMaskOf<T>(); };
    TypeBuilder<T> builder(info);
    if (describe) describe(builder);
    Registry::instance().add(std::move(info));
    return true;
}

}  // namespace vk
