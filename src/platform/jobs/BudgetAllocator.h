// BudgetAllocator: a standard allocator that charges a MemoryBudget for what
// it hands out, so a worker's scratch containers count against its budget
// (std::vector<T, BudgetAllocator<T>> items{BudgetAllocator<T>(budget)}).
// Copies share the budget; the budget must outlive the containers.
#pragma once

#include <cstddef>
#include <new>

#include "platform/jobs/MemoryBudget.h"

namespace platform {

template <class T>
class BudgetAllocator {
public:
    using value_type = T;

    explicit BudgetAllocator(MemoryBudget& budget) noexcept : _budget(&budget) {}
    template <class U>
    BudgetAllocator(const BudgetAllocator<U>& other) noexcept : _budget(&other.Budget()) {}

    T* allocate(std::size_t count) {
        T* memory = static_cast<T*>(::operator new(count * sizeof(T), std::align_val_t(alignof(T))));
        _budget->Charge(count * sizeof(T));
        return memory;
    }
    void deallocate(T* memory, std::size_t count) noexcept {
        _budget->Release(count * sizeof(T));
        ::operator delete(memory, count * sizeof(T), std::align_val_t(alignof(T)));
    }

    [[nodiscard]] MemoryBudget& Budget() const noexcept { return *_budget; }

    template <class U>
    bool operator==(const BudgetAllocator<U>& other) const noexcept {
        return _budget == &other.Budget();
    }

private:
    MemoryBudget* _budget;
};

}  // namespace platform
