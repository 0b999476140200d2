/*
 * Hands out slot-and-generation keys for objects, reusing freed slots last in, first out, while
 * Unregister makes old keys stale.
 */
#include "ObjectRegistry.h"

namespace engine {

std::vector<ObjectRegistry::Slot>& ObjectRegistry::Slots() {
    // Never destroyed: handles in statics may be tested during static destruction.
    static auto* slots = new std::vector<Slot>(1);
    return *slots;
}

std::vector<std::uint32_t>& ObjectRegistry::FreeSlots() {
    static auto* free = new std::vector<std::uint32_t>();
    return *free;
}

ObjectRegistry::Key ObjectRegistry::Register(Object* object) {
    auto& slots = Slots();
    auto& free = FreeSlots();
    std::uint32_t index;
    if (!free.empty()) {
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].object = object;
    return Key{index, slots[index].generation};
}

void ObjectRegistry::Unregister(Key key) {
    auto& slots = Slots();
    // A stale or empty key is ignored, so a second Unregister cannot free the slot twice.
    if (key.slot == 0 || key.slot >= slots.size() || slots[key.slot].generation != key.generation) return;
    slots[key.slot].object = nullptr;
    // A freed slot 3 at generation 1 moves to 2, so key {3, 1} no longer resolves even after
    // reuse.
    ++slots[key.slot].generation;
    FreeSlots().push_back(key.slot);
}

// Slot 0 is a placeholder: 4 slots with 1 free means 2 live objects.
std::size_t ObjectRegistry::LiveCount() { return Slots().size() - 1 - FreeSlots().size(); }

}  // namespace engine
