// Heap allocations made in the benchmark program so far, counted by its replacement of the global
// allocation functions (under a sanitizer, by its malloc hook), so a benchmark can report
// allocations per iteration after warm-up.
#pragma once

#include <cstddef>

#include <benchmark/benchmark.h>

namespace bench_support {

// Allocations since the program started (all threads).
[[nodiscard]] std::size_t HeapAllocations();
// Whether the count moves (it does not when another library owns the allocation functions).
[[nodiscard]] bool HeapAllocationsCounted();

// Runs warmUp steps, then counts the allocations of each iteration's `steps` steps into the
// "allocations" counter (per iteration); an error when this build does not count them.
template <class Run>
void CountSteadyAllocations(benchmark::State& state, Run&& run, int warmUp, int steps) {
    run(warmUp);
    std::size_t allocations = 0;
    for (auto _ : state) {
        const std::size_t before = HeapAllocations();
        run(steps);
        allocations += HeapAllocations() - before;
    }
    state.counters["allocations"] =
        benchmark::Counter(static_cast<double>(allocations), benchmark::Counter::kAvgIterations);
    if (!HeapAllocationsCounted()) {
        state.SkipWithError("heap allocations are not counted in this build");
    }
}

}  // namespace bench_support
