#pragma once
// The base of everything a scene holds, and handles that notice when their object dies.
#include <cstdint>
#include <string>
#include <vector>

namespace vk {

/// Every game object and component owns one slot in a table; a handle names the slot and the
/// generation it saw, so a handle to a destroyed object reads as missing, never dangling.
class Object {
public:
    Object();
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    std::uint32_t slot() const { return slot_; }
    std::uint32_t generation() const { return generation_; }

    /// The object registered at `slot` if it is still the one of `generation`, else nullptr.
    static Object* resolve(std::uint32_t slot, std::uint32_t generation);

private:
    std::uint32_t slot_;
    std::uint32_t generation_;
};

/// A weak, typed handle. Tests as false once its object is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* object) {
        if (object) {
            slot_ = object->slot();
            generation_ = object->generation();
        }
    }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.get())) {}

    T* get() const { return static_cast<T*>(Object::resolve(slot_, generation_)); }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }

private:
    std::uint32_t slot_ = 0;  // slot 0 is never used: a default handle is missing
    std::uint32_t generation_ = 0;
};

}  // namespace vk
