#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class Object;

// Process-wide table of live engine objects, addressed by (slot, generation). A slot's generation moves on
// when its object dies, so every handle to it reads as empty from then on. The table outlives every world,
// which keeps handles held in statics safe to test at any time. Main thread only.
class ObjectRegistry {
public:
    struct Key {
        std::uint32_t slot = 0;  // 0 is never used: the empty key
        std::uint32_t generation = 0;
        friend bool operator==(const Key&, const Key&) = default;
    };

    static Key Register(Object* object);
    static void Unregister(Key key);
    static Object* Resolve(Key key) {
        auto& slots = Slots();
        if (key.slot == 0 || key.slot >= slots.size()) return nullptr;
        const Slot& s = slots[key.slot];
        return s.generation == key.generation ? s.object : nullptr;
    }
    static std::size_t LiveCount();

private:
    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };
    static std::vector<Slot>& Slots();
    static std::vector<std::uint32_t>& FreeSlots();
};

}  // namespace engine
