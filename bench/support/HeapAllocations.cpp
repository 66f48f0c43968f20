#include "HeapAllocations.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

namespace {

std::atomic<std::size_t> allocations{0};

void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

}  // namespace

// Weak, so a sanitizer's or another library's replacement wins without a link clash; the
// benchmarks check that the count moves before using it.
__attribute__((weak)) void* operator new(std::size_t size) {
    return Allocate(size);
}
__attribute__((weak)) void* operator new[](std::size_t size) {
    return Allocate(size);
}
__attribute__((weak)) void operator delete(void* memory) noexcept {
    std::free(memory);
}
__attribute__((weak)) void operator delete[](void* memory) noexcept {
    std::free(memory);
}
__attribute__((weak)) void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
__attribute__((weak)) void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace bench_support {

std::size_t HeapAllocations() {
    return allocations.load(std::memory_order_relaxed);
}

bool HeapAllocationsCounted() {
    const std::size_t before = HeapAllocations();
    delete new std::string(64, 'x');
    return HeapAllocations() > before;
}

}  // namespace bench_support
