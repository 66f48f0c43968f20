#include "app/collections/ListHelper.h"

#include <atomic>

#include "app/time/DateTime.h"

namespace app {
namespace {

std::atomic<std::uint64_t> nextThreadOrdinal{0};

std::uint64_t ThreadSeed() {
    auto lowBits = static_cast<std::uint32_t>(static_cast<std::uint64_t>(DateTime::Now().Ticks()));
    // Threads started within the same tick still get streams of their own.
    return static_cast<std::uint64_t>(lowBits) | (nextThreadOrdinal.fetch_add(1) << 32);
}

}  // namespace

platform::Random& ListHelper::Generator() {
    thread_local platform::Random generator(ThreadSeed());
    return generator;
}

void ListHelper::SeedForThisThread(std::uint64_t seed) {
    Generator().Seed(seed);
}

}  // namespace app
