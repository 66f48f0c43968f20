// MemoryBudget: the bytes a piece of worker code may use for its scratch
// memory (a bot search's buffers). The code charges what it takes and
// releases what it gives back, by hand or through a BudgetAllocator; the
// budget keeps the use, the peak and whether the use ever went past the limit.
// A charge past the limit still stands, so the code goes on and its owner
// finds the overrun (the search asserts it; RunOnWorker logs it). Charges may
// come from several threads at once (a task's parallel batches). The budget
// must outlive every allocation charged to it.
#pragma once

#include <atomic>
#include <cstddef>
#include <limits>

namespace platform {

class MemoryBudget {
public:
    static constexpr std::size_t Unlimited = std::numeric_limits<std::size_t>::max();

    explicit MemoryBudget(std::size_t limitBytes = Unlimited) : _limit(limitBytes) {}
    MemoryBudget(const MemoryBudget&) = delete;
    MemoryBudget& operator=(const MemoryBudget&) = delete;

    // Adds bytes to the use; false when the use is now past the limit.
    bool Charge(std::size_t bytes);
    // Takes bytes off the use; releasing more than was charged is a caller mistake.
    void Release(std::size_t bytes);

    [[nodiscard]] std::size_t Limit() const { return _limit; }
    [[nodiscard]] bool IsLimited() const { return _limit != Unlimited; }
    [[nodiscard]] std::size_t Used() const { return _used.load(std::memory_order_relaxed); }
    // The highest use so far.
    [[nodiscard]] std::size_t Peak() const { return _peak.load(std::memory_order_relaxed); }
    // True once the use has been past the limit, even if it is back within it.
    [[nodiscard]] bool Overrun() const { return Peak() > _limit; }

private:
    const std::size_t _limit;
    std::atomic<std::size_t> _used{0};
    std::atomic<std::size_t> _peak{0};
};

}  // namespace platform
