// Counts heap allocations made by the calling thread between Start and Stop.
//
// The test build runs under ASan (or TSan), which owns operator new; replacing it would switch
// off their checks and clash with any other replacement in the binary. The sanitizers' own
// allocation hooks see every malloc and operator new instead. Without a sanitizer Supported()
// is false and tests that need the counter skip.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace testing_support {

class AllocationCounter {
public:
    [[nodiscard]] static bool Supported();
    void Start();
    // Allocations since Start.
    std::size_t Stop();
};

// The allocations run makes; throws std::logic_error when the counter misses a known allocation.
template <class Run>
std::size_t CountAllocations(Run&& run) {
    AllocationCounter counter;
    counter.Start();
    delete new std::string(100, 'x');
    if (counter.Stop() < 1) {
        throw std::logic_error("the allocation counter saw no allocation");
    }
    counter.Start();
    run();
    return counter.Stop();
}

}  // namespace testing_support
