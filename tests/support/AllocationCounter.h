// Counts heap allocations made by the calling thread between Start and Stop.
//
// The test build runs under ASan (or TSan), which owns operator new; replacing it would switch
// off their checks and clash with any other replacement in the binary. The sanitizers' own
// allocation hooks see every malloc and operator new instead. Without a sanitizer Supported()
// is false and tests that need the counter skip.
#pragma once

#include <cstddef>

namespace testing_support {

class AllocationCounter {
public:
    [[nodiscard]] static bool Supported();
    void Start();
    // Allocations since Start.
    std::size_t Stop();
};

}  // namespace testing_support
