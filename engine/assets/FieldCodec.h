/*
 * Turns JSON values into typed fields, with one specialisation for each kind of field. A codec
 * either writes its output or reports what it expected to the FieldReader, which holds the fault
 * and the place. Plain values and assets are settled at once, while references to objects are
 * queued and filled in when the reader resolves them. Lists hand each element to the codec of the
 * element type, so nested types follow the same path.
 */
#pragma once
// How each editable field type is read from a scene file. Include it where a type is registered.
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/assets/FieldReader.h"
#include "engine/assets/Registry.h"
#include "engine/assets/Resources.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"

namespace vk {

// A field keeps its earlier value when the JSON has the wrong type; numbers 0 and 1 are not taken
// as bools.
template <>
struct FieldCodec<bool> {
    static void read(const nlohmann::json& j, bool& out, FieldReader& r) {
        if (j.is_boolean()) out = j.get<bool>();
        else r.fail("true or false", j);
    }
};

template <>
struct FieldCodec<int> {
    static void read(const nlohmann::json& j, int& out, FieldReader& r) {
        if (j.is_number_integer()) out = j.get<int>();
        else r.fail("an integer", j);
    }
};

template <>
struct FieldCodec<float> {
    // Whole numbers are accepted too, so 3 reads as 3.0.
    static void read(const nlohmann::json& j, float& out, FieldReader& r) {
        if (j.is_number()) out = j.get<float>();
        else r.fail("a number", j);
    }
};

template <>
struct FieldCodec<std::string> {
    static void read(const nlohmann::json& j, std::string& out, FieldReader& r) {
        if (j.is_string()) out = j.get<std::string>();
        else r.fail("a text", j);
    }
};

namespace detail {
/// Reads an array of `n` numbers into `out`.
inline bool readNumbers(const nlohmann::json& j, float* out, std::size_t n) {
    // The size is checked before anything is written, so a call with the wrong `n` leaves `out`
    // untouched and the caller can try another length.
    if (!j.is_array() || j.size() != n) return false;
    for (std::size_t i = 0; i < n; ++i) {
        if (!j[i].is_number()) return false;
        out[i] = j[i].get<float>();
    }
    return true;
}
}  // namespace detail

template <>
struct FieldCodec<Vec2> {
    static void read(const nlohmann::json& j, Vec2& out, FieldReader& r) {
        float v[2];
        if (detail::readNumbers(j, v, 2)) out = {v[0], v[1]};
        else r.fail("[x, y]", j);
    }
};

template <>
struct FieldCodec<Vec3> {
    static void read(const nlohmann::json& j, Vec3& out, FieldReader& r) {
        float v[3];
        // Two numbers set z to 0 and do not keep the old one: [4, 2] gives (4, 2, 0).
        if (detail::readNumbers(j, v, 3)) out = {v[0], v[1], v[2]};
        else if (detail::readNumbers(j, v, 2)) out = {v[0], v[1], 0};
        else r.fail("[x, y] or [x, y, z]", j);
    }
};

/// Colours are "#RRGGBB", "#RRGGBBAA" or [r, g, b(, a)] with components 0..1.
template <>
struct FieldCodec<Color> {
    static bool parseHex(const std::string& s, Color& out);
    static void read(const nlohmann::json& j, Color& out, FieldReader& r) {
        // Starts opaque: a list of three fails the first length check without writing, then fills
        // r, g and b, so alpha stays 1.
        float v[4] = {1, 1, 1, 1};
        if (j.is_string() && parseHex(j.get<std::string>(), out)) return;
        if (detail::readNumbers(j, v, 4) || detail::readNumbers(j, v, 3)) out = {v[0], v[1], v[2], v[3]};
        else r.fail("a colour \"#RRGGBB(AA)\" or [r, g, b(, a)]", j);
    }
};

/// An object, transform or component reference: the path of an object, or null for none.
template <class T>
struct FieldCodec<Ref<T>> {
    static void read(const nlohmann::json& j, Ref<T>& out, FieldReader& r) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) return r.fail("an object path or null", j);
        std::string path = j.get<std::string>();
        // Captures the field and the reader by reference, so both must stay at the same address
        // until resolveDeferred runs. The path is copied because it is local.
        r.defer([&out, path, &r](const FieldReader::Resolver& resolve) {
            GameObject* go = resolve(path);
            if (!go) return r.failMessage("no object at path \"" + path + "\"");
            if constexpr (std::is_same_v<T, GameObject>) {
                out = go;
            } else {
                T* c = go->getComponent<T>();
                if (!c) return r.failMessage("object \"" + path + "\" has no component of the field's type");
                out = c;
            }
        });
    }
};

/// An asset by resource name; a name that the content does not hold is refused.
template <class T>
struct FieldCodec<AssetRef<T>> {
    static void read(const nlohmann::json& j, AssetRef<T>& out, FieldReader& r) {
        if (j.is_null()) {
            out = {};
            return;
        }
        if (!j.is_string()) return r.fail("a resource name or null", j);
        std::string error;
        // Loaded at once; on failure the field is left empty and the loader's message is reported.
        out = Resources::load<T>(j.get<std::string>(), &error);
        if (!out) r.failMessage(error);
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void read(const nlohmann::json& j, std::vector<T>& out, FieldReader& r) {
        if (!j.is_array()) return r.fail("a list", j);
        // Reserve once: deferred references keep pointers to the elements.
        out.clear();
        out.resize(j.size());
        // Stops at the first fault, leaving the remaining elements default-made.
        for (std::size_t i = 0; i < j.size() && r.ok(); ++i) FieldCodec<T>::read(j[i], out[i], r);
    }
};

}  // namespace vk
