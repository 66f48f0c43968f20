/*
 * Picks the generator a shuffle draws from and lets one seed reach every thread: Seed publishes a
 * value and a new generation, and each thread reseeds its own generator when it next asks for it.
 */
#include "app/collections/ListHelper.h"

#include <atomic>

#include "app/time/DateTime.h"
#include "platform/core/RandomScope.h"

namespace app {
namespace {

struct ListSeed {
    std::atomic<std::uint64_t> value;
    // Starts at 1 while each thread's copy starts at 0, so a thread's first use seeds its
    // generator.
    std::atomic<std::uint64_t> generation{1};

    // Made on the class's first use, from the clock, until Seed replaces it.
    static ListSeed& Instance() {
        static ListSeed seed{static_cast<std::uint32_t>(static_cast<std::uint64_t>(DateTime::Now().Ticks()))};
        return seed;
    }
};

}  // namespace

platform::Random& ListHelper::Generator() {
    if (platform::Random* handed = platform::RandomScope::HandedIn()) {
        return *handed;
    }
    thread_local platform::Random own;
    thread_local std::uint64_t generation = 0;
    ListSeed& seed = ListSeed::Instance();
    std::uint64_t current = seed.generation.load();
    if (generation != current) {
        generation = current;
        own.Seed(seed.value.load());
    }
    return own;
}

void ListHelper::Seed(std::uint64_t seed) {
    ListSeed& shared = ListSeed::Instance();
    shared.value = seed;
    // Raised after the value is stored, so a thread that sees the new generation can't still read
    // the old seed.
    ++shared.generation;
}

}  // namespace app
