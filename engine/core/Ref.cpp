#include "engine/core/Ref.h"

#include <deque>
#include <stdexcept>
#include <vector>

namespace Engine {

namespace {

// Each Tracked owns a slot while it lives. A slot's generation rises when its owner dies, so every Lifetime taken
// before reads as dead, and the slot can serve a new owner. Slots are never freed: a Lifetime may outlive its target.
struct Slots {
    std::deque<std::uint32_t> all;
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
