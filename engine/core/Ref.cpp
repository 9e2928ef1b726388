#include "engine/core/Ref.h"

#include "engine/core/ObjectMemory.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace Engine {

namespace {

// The slots' memory beside the objects they belong to: a reference reads its slot whenever it is followed.
template <class T>
struct SlotMemory {
    using value_type = T;
    SlotMemory() = default;
    template <class U>
    SlotMemory(const SlotMemory<U>&) {}
    T* allocate(std::size_t count) { return static_cast<T*>(ObjectMemory::Take(count * sizeof(T))); }
    void deallocate(T* at, std::size_t count) noexcept { ObjectMemory::Give(at, count * sizeof(T)); }
    template <class U>
    bool operator==(const SlotMemory<U>&) const {
        return true;
    }
};

// Each Tracked owns a slot while it lives. A slot's generation rises when its owner dies, so every Lifetime taken
// before reads as dead, and the slot can serve a new owner. Slots are never freed: a Lifetime may outlive its target.
struct Slots {
    std::deque<std::uint32_t, SlotMemory<std::uint32_t>> all;
    std::vector<std::uint32_t*> free;

    std::uint32_t* Take() {
        if (free.empty())
            return &all.emplace_back(1);
        std::uint32_t* slot = free.back();
        free.pop_back();
        return slot;
    }
};

Slots& TheSlots() {
    static Slots slots;
    return slots;
}

} // namespace

Tracked::Tracked() {
    life.slot = TheSlots().Take();
    life.generation = *life.slot;
}

Tracked::~Tracked() {
    ++*life.slot;
    TheSlots().free.push_back(life.slot);
}

void ThrowEmptyRef() {
    throw std::logic_error("followed a reference to something that no longer exists");
}

} // namespace Engine
