// Storage for records of one kind that the collision world makes and frees by the hundred: they are taken from blocks
// kept for them, side by side in the order they are asked for. A snake's bones are made together, so their records
// lie together, and a step that brings every bone up to date walks memory in order rather than all over the heap.
// Only the physics' own sources include this header.
#pragma once

#include <cstddef>
#include <memory>
#include <new>
#include <vector>

namespace Engine {

template <class Record>
class RecordBlocks {
public:
    // Never freed: records of colliders on objects that outlive every scene still go at exit.
    static RecordBlocks& Get() {
        static RecordBlocks* const blocks = new RecordBlocks;
        return *blocks;
    }

    void* Take() {
        if (free.empty())
            Grow();
        void* record = free.back();
        free.pop_back();
        return record;
    }

    // The list of free places never holds more than it did after the last block, so giving back allocates nothing.
    void Give(void* record) noexcept { free.push_back(record); }

private:
    // For colliders, some 33 KB: the bones of about 13 segments.
    static constexpr std::size_t BlockSize = 64;

    struct alignas(Record) Place {
        std::byte bytes[sizeof(Record)];
    };

    void Grow() {
        blocks.push_back(std::make_unique<Place[]>(BlockSize));
        Place* block = blocks.back().get();
        free.reserve(free.size() + BlockSize);
        // The last in is the first out: the block's first place is handed out first.
        for (std::size_t at = BlockSize; at-- > 0;)
            free.push_back(&block[at]);
    }

    std::vector<std::unique_ptr<Place[]>> blocks;
    std::vector<void*> free;
};

} // namespace Engine
