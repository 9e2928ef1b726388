#include "engine/core/ObjectMemory.h"

#include <array>
#include <cstdlib>

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace Engine::ObjectMemory {

namespace {

// The address sanitizer tells a use after free, a double give-back or a leak only of memory that the general heap
// handed out, so there every size comes from it.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool UsesGeneralHeap = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool UsesGeneralHeap = true;
#else
constexpr bool UsesGeneralHeap = false;
#endif
#else
constexpr bool UsesGeneralHeap = false;
#endif

// A large page on the processors the game runs on; a block is one, and starts on one.
constexpr std::size_t BlockBytes = std::size_t{2} << 20;
// Every size is rounded up to this, which keeps every chunk as aligned as the general heap's.
constexpr std::size_t Granule = alignof(std::max_align_t);
constexpr std::size_t ClassCount = LargestPooled / Granule;

struct FreeChunk {
    FreeChunk* next;
};

struct Pool {
    // Chunks given back, by size class; the last given is taken first, while it is likely still in the cache.
    std::array<FreeChunk*, ClassCount> free{};
    char* next = nullptr;
    char* end = nullptr;

    void NewBlock() {
        void* block = std::aligned_alloc(BlockBytes, BlockBytes);
        if (!block)
            throw std::bad_alloc();
#if defined(__linux__) && defined(MADV_HUGEPAGE)
        // Only advice: where large pages are not to be had, the block is made of small ones as before.
        madvise(block, BlockBytes, MADV_HUGEPAGE);
#endif
        next = static_cast<char*>(block);
        end = next + BlockBytes;
    }
};

Pool& ThePool() {
    // Never destroyed: objects may still give their memory back while the program ends.
    static Pool* const pool = new Pool;
    return *pool;
}

std::size_t ClassOf(std::size_t bytes) {
    return (bytes + Granule - 1) / Granule - 1;
}

} // namespace

void* Take(std::size_t bytes) {
    if (UsesGeneralHeap || bytes == 0 || bytes > LargestPooled)
        return ::operator new(bytes);
    Pool& pool = ThePool();
    const std::size_t sizeClass = ClassOf(bytes);
    if (FreeChunk* chunk = pool.free[sizeClass]) {
        pool.free[sizeClass] = chunk->next;
        return chunk;
    }
    const std::size_t rounded = (sizeClass + 1) * Granule;
    if (static_cast<std::size_t>(pool.end - pool.next) < rounded)
        pool.NewBlock();
    void* chunk = pool.next;
    pool.next += rounded;
    return chunk;
}

void Give(void* at, std::size_t bytes) noexcept {
    if (!at)
        return;
    if (UsesGeneralHeap || bytes == 0 || bytes > LargestPooled) {
        // Given back by its size, which the sanitizer compares with what was taken: the pool, which files a chunk by
        // the size it is given, depends on the two being the same.
        ::operator delete(at, bytes);
        return;
    }
    Pool& pool = ThePool();
    const std::size_t sizeClass = ClassOf(bytes);
    auto* chunk = static_cast<FreeChunk*>(at);
    chunk->next = pool.free[sizeClass];
    pool.free[sizeClass] = chunk;
}

} // namespace Engine::ObjectMemory
