/*
 * Gives each live object a slot in one table and reuses the slots of dead ones, with a generation
 * count to tell successive owners apart.
 */
#include "engine/core/Object.h"

namespace vk {
namespace {

struct Slot {
    Object* object = nullptr;
    std::uint32_t generation = 0;
};

struct SlotTable {
    std::vector<Slot> slots{Slot{}};  // slot 0 stays empty
    std::vector<std::uint32_t> free;
};

SlotTable& table() {
    static SlotTable t;
    return t;
}

}  // namespace

Object::Object() {
    SlotTable& t = table();
    if (t.free.empty()) {
        slot_ = static_cast<std::uint32_t>(t.slots.size());
        t.slots.push_back({});
    } else {
        slot_ = t.free.back();
        t.free.pop_back();
    }
    // Taken after push_back, which may move the slots.
    Slot& s = t.slots[slot_];
    s.object = this;
    generation_ = ++s.generation;
}

Object::~Object() {
    SlotTable& t = table();
    t.slots[slot_].object = nullptr;
    // Birth and death both raise the count: a slot's first object has generation 1, its death
    // makes it 2, the next object gets 3, so old handles stop matching.
    ++t.slots[slot_].generation;
    t.free.push_back(slot_);
}

Object* Object::resolve(std::uint32_t slot, std::uint32_t generation) {
    SlotTable& t = table();
    if (slot == 0 || slot >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[slot];
    return s.generation == generation ? s.object : nullptr;
}

}  // namespace vk
