// In-place shuffles of lists and arrays, and trimming a list's tail.
//
// Shuffles draw from a generator of ListHelper's own, separate from RandomExtensions. Each
// thread has its own generator (the bot command search shuffles on worker threads while the
// main thread shuffles too), made on the thread's first shuffle and seeded from the low 32
// bits of the local time's tick count and the thread's ordinal. So shuffles are safe from any
// thread, and a thread's stream is never touched by another. Shuffles allocate nothing.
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
    // The calling thread's shuffle generator.
    [[nodiscard]] static platform::Random& Generator();
    // Restarts the calling thread's shuffle stream from seed (reproducible tests and runs).
    static void SeedForThisThread(std::uint64_t seed);

    // Shuffles a list, array or span in place, every order equally likely (an element may stay
    // where it was). Fewer than two items: left as they are, nothing drawn.
    template <std::ranges::random_access_range Items>
    static void ShuffleWithoutAllocation(Items&& items);

    // Removes every item from index position to the end when the list has at least position
    // items; otherwise leaves it unchanged. A negative position is a caller mistake.
    template <class T, class Allocator>
    static void RemoveAllFromSafety(std::vector<T, Allocator>& list, int position);
};

template <std::ranges::random_access_range Items>
void ListHelper::ShuffleWithoutAllocation(Items&& items) {
    auto n = static_cast<int>(std::ranges::size(items));
    if (n < 2) {
        return;
    }
    platform::Random& random = Generator();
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
