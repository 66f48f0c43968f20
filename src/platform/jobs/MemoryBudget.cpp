/*
 * Counts bytes in and out with atomic operations instead of a lock.
 */
#include "platform/jobs/MemoryBudget.h"

#include <cassert>

namespace platform {

bool MemoryBudget::Charge(std::size_t bytes) {
    const std::size_t used = _used.fetch_add(bytes, std::memory_order_relaxed) + bytes;
    std::size_t peak = _peak.load(std::memory_order_relaxed);
    // A failed exchange reloads peak, so the loop ends once this use or a higher one is recorded.
    while (used > peak && !_peak.compare_exchange_weak(peak, used, std::memory_order_relaxed)) {
    }
    return used <= _limit;
}

void MemoryBudget::Release(std::size_t bytes) {
    [[maybe_unused]] const std::size_t before = _used.fetch_sub(bytes, std::memory_order_relaxed);
    assert(before >= bytes && "MemoryBudget->Release: more released than charged");
}

}  // namespace platform
