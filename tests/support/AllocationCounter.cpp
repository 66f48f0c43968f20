/*
 * Counts heap allocations through the sanitizer's malloc hook, using a flag and a counter that
 * belong to each thread. Start installs the hooks, zeroes the counter and raises the flag; Stop
 * lowers it and returns the count. Without the hooks the count stays 0.
 */
#include "support/AllocationCounter.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define BREVOK_ALLOCATION_HOOKS 1
#include <cstdint>
extern "C" int __sanitizer_install_malloc_and_free_hooks(void (*malloc_hook)(const volatile void*,
                                                                             std::size_t),
                                                         void (*free_hook)(const volatile void*));
#endif

namespace testing_support {
namespace {

// Thread-local because the hook runs on whichever thread allocates; other threads see their own
// flag as false and add nothing.
thread_local bool counting = false;
thread_local std::size_t allocations = 0;

#ifdef BREVOK_ALLOCATION_HOOKS
void OnMalloc(const volatile void*, std::size_t) {
    if (counting) {
        ++allocations;
    }
}

// Frees are not counted, but the installer takes its hooks as a pair and rejects a null one.
void OnFree(const volatile void*) {}

bool InstallHooks() {
    // The runtime keeps a few hook slots and cannot remove one: install once per process.
    static const bool installed = __sanitizer_install_malloc_and_free_hooks(OnMalloc, OnFree) != 0;
    return installed;
}
#else
bool InstallHooks() {
    return false;
}
#endif

}  // namespace

bool AllocationCounter::Supported() {
    return InstallHooks();
}

void AllocationCounter::Start() {
    InstallHooks();
    allocations = 0;
    counting = true;
}

std::size_t AllocationCounter::Stop() {
    counting = false;
    return allocations;
}

}  // namespace testing_support
