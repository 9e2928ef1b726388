/*
 * Replaces the program's global operator new and delete so that heap requests can be counted. The
 * forms of new defined here lead to one of two helpers, which raise a per-thread counter and then
 * take memory from the C library; the forms of delete give it back with free. Nothing lowers the
 * counter, so a caller reads it before and after a stretch of code and takes the difference.
 */
#include "benchmarks/measure/Allocations.h"

#include <cstdlib>
#include <new>

namespace Zorvek::Measure {

namespace {
// Each thread counts its own, so the renderer's and the sound's workers leave the main thread's count alone.
thread_local std::uint64_t allocations = 0;

void* Allocate(std::size_t size) {
    ++allocations;
    // malloc may answer a request for zero bytes with null, which would pass for a failure here,
    // while operator new owes its caller a real pointer; so one byte is asked for.
    if (void* memory = std::malloc(size == 0 ? 1 : size))
        return memory;
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    ++allocations;
    const auto align = static_cast<std::size_t>(alignment);
    // aligned_alloc wants a size that is a whole number of the alignment.
    const std::size_t rounded = (size + align - 1) / align * align;
    // With an alignment of 16, a size of 20 becomes 35 / 16 * 16 = 32. A size of 0 stays 0, and
    // one whole alignment is asked for instead.
    if (void* memory = std::aligned_alloc(align, rounded == 0 ? align : rounded))
        return memory;
    throw std::bad_alloc();
}
} // namespace

std::uint64_t AllocationsOnThisThread() {
    return allocations;
}

} // namespace Zorvek::Measure

using Zorvek::Measure::Allocate;
using Zorvek::Measure::AllocateAligned;

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    // An exception leaving a noexcept function would end the program, so failure becomes the null
    // that callers of this form test for. The attempt has been counted by then.
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return Allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
// free takes memory from malloc and aligned_alloc alike, so the sized and aligned forms below can
// ignore their extra arguments.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
