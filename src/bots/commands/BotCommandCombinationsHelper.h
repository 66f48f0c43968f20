// Subsets of a bot's marked buildings for its candidate commands.
//
// GetAllCombinationsUsingBits is the mask enumeration: every mask from 1 to 2^m - 1 in increasing
// order whose bit count is k. Its work and its caller's result array grow with 2^m, and masks are
// 32-bit, so it takes at most MAX_MASK_BUILDINGS marks. ForEachCombination gives the same subsets
// in the same order directly, with work and memory in the number of k-subsets only; the command
// generator uses it.
#pragma once

#include <memory>
#include <span>
#include <vector>

namespace brevok::Bots::Commands {

struct BotCommandCombinationData {
    // Building ids, ascending; shared by the commands made from this subset.
    std::shared_ptr<const std::vector<int>> Combination;
    int CombinationLength = 0;
};

class BotCommandCombinationsHelper {
public:
    static constexpr int MAX_MASK_BUILDINGS = 30;

    [[nodiscard]] static int GetMaxCombinationsUsingBitsCount(int n) { return 1 << n; }
    [[nodiscard]] static int GetCountableCombinationsUsingBitsCount(std::span<const bool> marks);
    // Writes every k-subset of the set marks into result from index 0 (result holds 2^m entries);
    // returns how many it wrote. At most MAX_MASK_BUILDINGS set marks.
    static int GetAllCombinationsUsingBits(std::span<const bool> marks, int k,
                                           std::span<BotCommandCombinationData> result);
    [[nodiscard]] static int CountBits(unsigned int n);
    [[nodiscard]] static bool IsBitSet(unsigned int number, int bit) { return ((number >> bit) & 1u) != 0; }

    // Calls visit(ids, k) for every k-subset of ids (ascending), in the order of increasing masks
    // over the ranks of ids: the subset whose highest rank is lower comes first (colex order).
    // ids and the buffer handed to visit are valid for the call only.
    template <class Visit>
    static void ForEachCombination(std::span<const int> ids, int k, std::vector<int>& rankBuffer,
                                   std::vector<int>& idBuffer, Visit&& visit);
};

template <class Visit>
void BotCommandCombinationsHelper::ForEachCombination(std::span<const int> ids, int k,
                                                      std::vector<int>& rankBuffer,
                                                      std::vector<int>& idBuffer, Visit&& visit) {
    const int m = static_cast<int>(ids.size());
    if (k < 1 || k > m) {
        return;
    }
    rankBuffer.resize(static_cast<std::size_t>(k) + 1);
    idBuffer.resize(static_cast<std::size_t>(k));
    for (int i = 0; i < k; ++i) {
        rankBuffer[static_cast<std::size_t>(i)] = i;
    }
    rankBuffer[static_cast<std::size_t>(k)] = m;
    while (true) {
        for (int i = 0; i < k; ++i) {
            idBuffer[static_cast<std::size_t>(i)] =
                ids[static_cast<std::size_t>(rankBuffer[static_cast<std::size_t>(i)])];
        }
        visit(std::span<const int>(idBuffer.data(), idBuffer.size()));
        // Next in colex order: raise the lowest rank that can move up, reset the ones below it.
        int j = 0;
        while (j < k &&
               rankBuffer[static_cast<std::size_t>(j)] + 1 == rankBuffer[static_cast<std::size_t>(j) + 1]) {
            ++j;
        }
        if (j >= k) {
            return;
        }
        ++rankBuffer[static_cast<std::size_t>(j)];
        for (int i = 0; i < j; ++i) {
            rankBuffer[static_cast<std::size_t>(i)] = i;
        }
    }
}

}  // namespace brevok::Bots::Commands
