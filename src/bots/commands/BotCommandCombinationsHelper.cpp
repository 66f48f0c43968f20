/*
 * Enumerates the subsets of size k of the marked indices by counting through bit masks and keeping
 * those with k bits set.
 */
#include "bots/commands/BotCommandCombinationsHelper.h"

#include <bit>
#include <cassert>

namespace brevok::Bots::Commands {

int BotCommandCombinationsHelper::GetCountableCombinationsUsingBitsCount(std::span<const bool> marks) {
    int count = 0;
    for (bool mark : marks) {
        count += mark ? 1 : 0;
    }
    return count;
}

int BotCommandCombinationsHelper::CountBits(unsigned int n) {
    return std::popcount(n);
}

int BotCommandCombinationsHelper::GetAllCombinationsUsingBits(std::span<const bool> marks, int k,
                                                              std::span<BotCommandCombinationData> result) {
    // Mask bits stand for ranks in this list, not for building ids. With marks at 2, 5 and 7, mask
    // 101 in binary yields {2, 7}.
    std::vector<int> marked;
    for (std::size_t i = 0; i < marks.size(); ++i) {
        if (marks[i]) {
            marked.push_back(static_cast<int>(i));
        }
    }
    const int m = static_cast<int>(marked.size());
    // Keeps the shift below inside the 32 bits of the mask.
    assert(m <= MAX_MASK_BUILDINGS &&
           "BotCommandCombinationsHelper->GetAllCombinationsUsingBits: too many marks");
    const unsigned int masks = 1u << m;
    if (masks < 2u) {
        return 0;
    }
    int written = 0;
    // Starting at 1 leaves out the empty subset, so k = 0 writes nothing.
    for (unsigned int mask = 1; mask < masks; ++mask) {
        if (CountBits(mask) != k) {
            continue;
        }
        auto ids = std::make_shared<std::vector<int>>();
        ids->reserve(static_cast<std::size_t>(k));
        // Ranks rise and marked is ascending, so the ids come out ascending too.
        for (int rank = 0; rank < m; ++rank) {
            if (IsBitSet(mask, rank)) {
                ids->push_back(marked[static_cast<std::size_t>(rank)]);
            }
        }
        result[static_cast<std::size_t>(written)] = {std::move(ids), k};
        ++written;
    }
    return written;
}

}  // namespace brevok::Bots::Commands
