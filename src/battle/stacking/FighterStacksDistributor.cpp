/*
 * Splits a unit count into one small stack, into base stacks plus a leftover stack, or, once the
 * cap is reached, into base stacks grown by doubling. The result is sorted last, since growth
 * works by position.
 */
#include "battle/stacking/FighterStacksDistributor.h"

#include <algorithm>
#include <functional>

namespace brevok::Gameplays {
namespace {

bool IsPowerOfTwo(int value) {
    // Subtracting 1 flips the lowest set bit and those under it: 8 & 7 is 0, while 6 & 5 is 4.
    return value > 0 && (value & (value - 1)) == 0;
}

}  // namespace

void FighterStacksDistributor::Distribute(int totalUnits, int visualCap, int baseStack,
                                          std::vector<int>& stacks) const {
    stacks.clear();
    if (totalUnits <= 0) {
        return;
    }
    const int base = std::max(1, baseStack);
    if (totalUnits < base) {
        stacks.push_back(totalUnits);
        return;
    }
    const int count = std::max(0, std::min(visualCap, totalUnits / base));
    stacks.assign(static_cast<std::size_t>(count), base);
    int remaining = totalUnits - count * base;
    // There is room for a leftover stack: 23 units with cap 5 and base 5 give 5, 5, 5, 5, 3.
    if (count < visualCap && remaining > 0) {
        stacks.push_back(remaining);
    } else {
        // With 27 units, cap 4 and base 4, four stacks of 4 leave 11. Two of them double, the
        // third takes the last 3, and the result is 8, 8, 7, 4.
        while (remaining >= 1 && !stacks.empty()) {
            // Grow the smallest power-of-two stacks first, so sizes stay round.
            int size = 0;
            for (int stack : stacks) {
                if (IsPowerOfTwo(stack) && (size == 0 || stack < size)) {
                    size = stack;
                }
            }
            // A base such as 6 offers no power of two, so the smallest stack sets the size.
            if (size == 0) {
                size = *std::min_element(stacks.begin(), stacks.end());
            }
            int matching = 0;
            for (int stack : stacks) {
                matching += stack == size ? 1 : 0;
            }
            const long long needed = static_cast<long long>(matching) * size;
            // Doubling every matching stack costs their sum; the round repeats while the remainder
            // can pay for it.
            if (needed >= 1 && remaining >= needed) {
                for (int& stack : stacks) {
                    stack = stack == size ? stack * 2 : stack;
                }
                remaining -= static_cast<int>(needed);
                continue;
            }
            // k stays below matching here, because the branch above took any remainder large
            // enough for all of them.
            const int k = size < 1 || size > remaining ? 0 : remaining / size;
            int seen = 0;
            std::size_t next = stacks.size();
            for (std::size_t i = 0; i < stacks.size(); ++i) {
                if (stacks[i] != size) {
                    continue;
                }
                if (seen < k) {
                    stacks[i] *= 2;
                } else if (seen == k) {
                    next = i;
                }
                ++seen;
            }
            remaining -= k * size;
            if (remaining >= 1) {
                if (next == stacks.size()) {
                    next = static_cast<std::size_t>(std::min_element(stacks.begin(), stacks.end()) -
                                                    stacks.begin());
                }
                stacks[next] += remaining;
            }
            break;
        }
    }
    std::sort(stacks.begin(), stacks.end(), std::greater<>());
}

}  // namespace brevok::Gameplays
