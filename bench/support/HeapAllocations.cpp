#include "HeapAllocations.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <string>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
#define BREVOK_SANITIZED_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define BREVOK_SANITIZED_HEAP 1
#endif

namespace {

std::atomic<std::size_t> allocations{0};

}  // namespace

#ifdef BREVOK_SANITIZED_HEAP
// A sanitizer owns the allocation functions (replacing only some of them would mismatch its new
// and delete): count through its malloc hook instead, which sees every heap allocation.
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*mallocHook)(const volatile void*,
                                                                            std::size_t),
                                                         void (*freeHook)(const volatile void*));

namespace {

void OnMalloc(const volatile void*, std::size_t) {
    allocations.fetch_add(1, std::memory_order_relaxed);
}

void OnFree(const volatile void*) {}

[[maybe_unused]] const bool hooked = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;

}  // namespace
#else
namespace {

void* Allocate(std::size_t size) {
    allocations.fetch_add(1, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

}  // namespace

// Weak, so another library's replacement wins without a link clash; the benchmarks check that the
// count moves before using it.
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
#endif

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
