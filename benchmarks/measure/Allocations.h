// Counts the heap allocations that the main thread makes through operator new, so that a measurement can tell how
// many a stretch of game code made. The count lives in the measuring program alone, which replaces the global
// operator new for it.
#pragma once

#include <cstdint>

namespace Zorvek::Measure {

// Allocations made so far on the calling thread.
std::uint64_t AllocationsOnThisThread();

} // namespace Zorvek::Measure
