// Heap allocations made in the benchmark program so far, counted by its replacement of the global
// allocation functions (under a sanitizer, by its malloc hook), so a benchmark can report
// allocations per iteration after warm-up.
#pragma once

#include <cstddef>

namespace bench_support {

// Allocations since the program started (all threads).
[[nodiscard]] std::size_t HeapAllocations();
// Whether the count moves (it does not when another library owns the allocation functions).
[[nodiscard]] bool HeapAllocationsCounted();

}  // namespace bench_support
