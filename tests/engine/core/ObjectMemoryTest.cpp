#include "engine/core/ObjectMemory.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace Engine {
namespace {

// Under the address sanitizer every size comes from the general heap.
bool IsPooled() {
#if defined(__SANITIZE_ADDRESS__)
    return false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
    return false;
#else
    return true;
#endif
#else
    return true;
#endif
}

struct Chunk {
    unsigned char* at;
    std::size_t bytes;
    unsigned char fill;
};

void Fill(const Chunk& chunk) {
    std::memset(chunk.at, chunk.fill, chunk.bytes);
}

bool Holds(const Chunk& chunk) {
    for (std::size_t offset = 0; offset < chunk.bytes; ++offset) {
        if (chunk.at[offset] != chunk.fill)
            return false;
    }
    return true;
}

// Sizes on both sides of every size class's edge and of the largest pooled size, taken, half given back and taken
// again: a chunk handed out twice, or one overlapping its neighbour, would overwrite another's bytes.
TEST(ObjectMemory, ChunksOfEverySizeAreAlignedApartAndKeepTheirBytesThroughReuse) {
    std::vector<Chunk> chunks;
    unsigned char fill = 1;
    const auto take = [&](std::size_t bytes) {
        Chunk chunk{static_cast<unsigned char*>(ObjectMemory::Take(bytes)), bytes, fill++};
        ASSERT_EQ(reinterpret_cast<std::uintptr_t>(chunk.at) % alignof(std::max_align_t), 0u) << bytes;
        Fill(chunk);
        chunks.push_back(chunk);
    };
    for (int round = 0; round < 3; ++round) {
        for (std::size_t bytes = 1; bytes <= ObjectMemory::LargestPooled + 40; bytes += 15)
            take(bytes);
    }
    std::vector<Chunk> kept;
    for (std::size_t index = 0; index < chunks.size(); ++index) {
        if (index % 2 == 0)
            ObjectMemory::Give(chunks[index].at, chunks[index].bytes);
        else
            kept.push_back(chunks[index]);
    }
    chunks.clear();
    for (std::size_t bytes = 1; bytes <= ObjectMemory::LargestPooled + 40; bytes += 15)
        take(bytes);
    for (const Chunk& chunk : kept)
        EXPECT_TRUE(Holds(chunk)) << chunk.bytes;
    for (const Chunk& chunk : chunks)
        EXPECT_TRUE(Holds(chunk)) << chunk.bytes;
    for (const Chunk& chunk : kept)
        ObjectMemory::Give(chunk.at, chunk.bytes);
    for (const Chunk& chunk : chunks)
        ObjectMemory::Give(chunk.at, chunk.bytes);
}

struct Base : InObjectMemory {
    virtual ~Base() = default;
};

struct Large : Base {
    unsigned char bytes[600]{};
};

// Deleted through its base, an object gives back the size of what it is: pooled, the next chunk of that size is it,
// and under the sanitizer, which weighs each size given back against the size taken, it passes unreported.
TEST(ObjectMemory, AnObjectDeletedThroughItsBaseGivesBackItsOwnSize) {
    Base* large = new Large;
    void* const at = large;
    delete large;
    if (!IsPooled())
        return;
    void* const next = ObjectMemory::Take(sizeof(Large));
    EXPECT_EQ(next, at);
    ObjectMemory::Give(next, sizeof(Large));
}

// The pool files a chunk by the size it is given back with; under the sanitizer a size that was not the one taken
// stops the program, for small sizes as for large.
TEST(ObjectMemoryDeathTest, UnderTheSanitizerASizeGivenBackThatWasNotTakenIsReported) {
    if (IsPooled())
        GTEST_SKIP() << "only the sanitizer's heap weighs what is given back";
    for (const std::size_t bytes : {std::size_t{48}, ObjectMemory::LargestPooled + 16}) {
        EXPECT_DEATH(
            {
                void* at = ObjectMemory::Take(bytes);
                ObjectMemory::Give(at, bytes + 16);
            },
            "new-delete-type-mismatch")
            << bytes;
    }
}

} // namespace
} // namespace Engine
