// In-place shuffles of lists and arrays, and trimming a list's tail.
//
// Shuffles draw from a generator of ListHelper's own, separate from RandomExtensions, or from one
// the caller hands in. Code on a worker (the bot command search on a RunOnWorker task, a
// ParallelFor batch) shuffles with the generator its caller handed to that work, seeded from the
// caller's draw, so its shuffles repeat with the run's seed whichever thread runs it. Elsewhere
// each thread has a list generator of its own, all seeded alike: from Seed's value (the run's
// `--seed`) or, when Seed is never called, from the low 32 bits of the local time's tick count
// at the class's first use. So no generator is ever shared between threads. Shuffles allocate
// nothing.
#pragma once

#include <cassert>
#include <cstdint>
#include <iterator>
#include <ranges>
#include <utility>
#include <vector>

#include "platform/core/Random.h"

namespace app {

class ListHelper {
public:
    // The generator the calling code shuffles with: the handed-in one inside work handed to a
    // worker, else the calling thread's list generator.
    [[nodiscard]] static platform::Random& Generator();
    // Restarts every thread's list stream from seed at its next shuffle; handed-in generators
    // keep their streams.
    static void Seed(std::uint64_t seed);

    // Shuffles a list, array or span in place, every order equally likely (an element may stay
    // where it was). Fewer than two items: left as they are, nothing drawn.
    template <std::ranges::random_access_range Items>
    static void ShuffleWithoutAllocation(Items&& items);
    // The same with the caller's generator.
    template <std::ranges::random_access_range Items>
    static void ShuffleWithoutAllocation(Items&& items, platform::Random& random);

    // Removes every item from index position to the end when the list has at least position
    // items; otherwise leaves it unchanged. A negative position is a caller mistake.
    template <class T, class Allocator>
    static void RemoveAllFromSafety(std::vector<T, Allocator>& list, int position);
};

template <std::ranges::random_access_range Items>
void ListHelper::ShuffleWithoutAllocation(Items&& items) {
    if (std::ranges::size(items) >= 2) {
        ShuffleWithoutAllocation(items, Generator());
    }
}

template <std::ranges::random_access_range Items>
void ListHelper::ShuffleWithoutAllocation(Items&& items, platform::Random& random) {
    auto n = static_cast<int>(std::ranges::size(items));
    auto first = std::ranges::begin(items);
    while (n > 1) {
        int k = random.Range(0, n);
        --n;
        std::iter_swap(first + k, first + n);
    }
}

template <class T, class Allocator>
void ListHelper::RemoveAllFromSafety(std::vector<T, Allocator>& list, int position) {
    assert(position >= 0 && "ListHelper->RemoveAllFromSafety: negative position");
    if (position < 0 || list.size() < static_cast<std::size_t>(position)) {
        return;
    }
    list.erase(list.begin() + position, list.end());
}

}  // namespace app
