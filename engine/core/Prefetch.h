// Asking for memory before it is needed. A physics step walks a thousand small records that lie all over the heap,
// and each one reached cold is a wait; asked for a few records ahead, they arrive while the ones before are worked.
#pragma once

#include <cstddef>

namespace Engine {

// Asks for the bytes from `at` to `at + bytes` to be brought near, without waiting for them. Changes nothing.
inline void Prefetch(const void* at, std::size_t bytes) {
    constexpr std::size_t Line = 64;
    const auto* first = static_cast<const char*>(at);
    for (std::size_t offset = 0; offset < bytes; offset += Line)
        __builtin_prefetch(first + offset);
    __builtin_prefetch(first + bytes - 1);
}

} // namespace Engine
