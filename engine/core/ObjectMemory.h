// Memory for the scene's objects, their components and their colliders' records. A physics step reaches into
// thousands of them, a snake's bones most of all, and each one that lies on a page of its own costs a walk of the
// page tables besides the wait for the memory: from the general heap, the objects of a long snake lie on more pages
// than the processor keeps track of. These come instead from large blocks that the system is asked to back with
// large pages, packed by size, so that the objects made together also lie together.
//
// Sizes above LargestPooled come from the general heap. So do all sizes in builds with the address sanitizer, which
// could not tell a use after free or a leak inside a block; there it checks instead that each size given back is the
// size that was taken. Memory given back is kept for the next object of its size class and never returned to the
// system. Main thread only, as is all that makes and destroys scene objects.
#pragma once

#include <cstddef>
#include <new>

namespace Engine::ObjectMemory {

inline constexpr std::size_t LargestPooled = 1024;

void* Take(std::size_t bytes);
// `bytes` is what was asked of Take for the same memory.
void Give(void* at, std::size_t bytes) noexcept;

} // namespace Engine::ObjectMemory

namespace Engine {

// A base that gives a class and those derived from it their memory from ObjectMemory; it adds nothing to their size. A
// type aligned more strictly than the general heap guarantees keeps the general heap's aligned forms.
struct InObjectMemory {
    static void* operator new(std::size_t bytes) { return ObjectMemory::Take(bytes); }
    static void operator delete(void* at, std::size_t bytes) noexcept { ObjectMemory::Give(at, bytes); }
    static void* operator new(std::size_t bytes, std::align_val_t align) { return ::operator new(bytes, align); }
    static void operator delete(void* at, std::size_t bytes, std::align_val_t align) noexcept {
        ::operator delete(at, bytes, align);
    }
};

} // namespace Engine
