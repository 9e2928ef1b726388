// Every object lies on one of 32 layers. Casts, contacts and cameras choose objects by layer.
#pragma once

#include <cstdint>
#include <initializer_list>

namespace Engine {

// The content names its layers: `constexpr Layer Ground{1};`.
enum class Layer : std::uint8_t { Default = 0 };

struct LayerMask {
    std::uint32_t bits = 0;

    constexpr LayerMask() = default;
    constexpr LayerMask(std::initializer_list<Layer> layers) {
        for (const Layer layer : layers)
            bits |= 1u << static_cast<int>(layer);
    }
    static constexpr LayerMask All() { return ~LayerMask{}; }

    constexpr bool Contains(Layer layer) const { return (bits >> static_cast<int>(layer) & 1) != 0; }
    constexpr LayerMask operator|(LayerMask other) const {
        other.bits |= bits;
        return other;
    }
    constexpr LayerMask operator~() const {
        LayerMask inverse;
        inverse.bits = ~bits;
        return inverse;
    }
    bool operator==(const LayerMask&) const = default;
};

} // namespace Engine
