/*
 * Turns a group's item list into exactly count entries in two stages. The first prepares a private
 * copy of the list: the mode removes the player's item or shuffles, then keep filters what is
 * left. The second fills the entries from that list by the mode's own indexing rule.
 */
#include "bots/configs/GroupItemsGenerator.h"

#include <algorithm>

#include "app/collections/ListHelper.h"
#include "app/random/RandomExtensions.h"
#include "bots/configs/BaseBotGroupConfigData.h"

namespace brevok::Bots {

namespace {

void RemoveFirst(std::vector<std::string>& list, std::string_view item) {
    // An empty item means there is no player item, so the NO_PLAYER modes then act like their
    // plain counterparts.
    if (item.empty()) {
        return;
    }
    // Only the first match goes; a duplicate of the player's item stays in the list.
    auto it = std::find(list.begin(), list.end(), item);
    if (it != list.end()) {
        list.erase(it);
    }
}

// Fisher-Yates from the last position down to 1, each swapped with a draw in [0, p].
void Shuffle(std::vector<std::string>& list) {
    platform::Random& random = app::ListHelper::Generator();
    for (int p = static_cast<int>(list.size()) - 1; p >= 1; --p) {
        // The upper bound is exclusive, hence p + 1: an item must be able to stay where it is.
        const int k = random.Range(0, p + 1);
        std::swap(list[static_cast<std::size_t>(p)], list[static_cast<std::size_t>(k)]);
    }
}

}  // namespace

std::vector<std::string> GroupItemsGenerator::GenerateItems(
    const BaseBotGroupConfigData& group, int count, std::string_view playerItem,
    const std::function<bool(const std::string&)>& keep) {
    std::vector<std::string> list = group.Items();
    const EGroupItemSelectionMode mode = group.SelectionMode();
    switch (mode) {
        case EGroupItemSelectionMode::SEQUENTIAL_NO_PLAYER:
            RemoveFirst(list, playerItem);
            break;
        case EGroupItemSelectionMode::UNIQ:
            Shuffle(list);
            break;
        case EGroupItemSelectionMode::UNIQ_NO_PLAYER:
            RemoveFirst(list, playerItem);
            Shuffle(list);
            break;
        default:
            break;
    }
    // Runs after the shuffle, so the number of random draws does not depend on what keep refuses.
    if (keep) {
        // From the end, so removing never skips an id.
        for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
            if (!keep(list[static_cast<std::size_t>(i)])) {
                list.erase(list.begin() + i);
            }
        }
    }
    std::vector<std::string> entries(static_cast<std::size_t>(std::max(count, 0)));
    // Also guards the indexing below, which with a size of 0 would reach index -1 or divide by
    // zero.
    if (list.empty()) {
        return entries;
    }
    const int size = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) {
        std::string& entry = entries[static_cast<std::size_t>(i)];
        switch (mode) {
            case EGroupItemSelectionMode::RANDOM:
                entry = list[static_cast<std::size_t>(app::RandomExtensions::Range(0, size))];
                break;
            case EGroupItemSelectionMode::SEQUENTIAL:
            case EGroupItemSelectionMode::SEQUENTIAL_NO_PLAYER:
                // Items A, B, C with a count of 5 give A, B, C, C, C.
                entry = list[static_cast<std::size_t>(std::min(i, size - 1))];
                break;
            case EGroupItemSelectionMode::UNIQ:
            case EGroupItemSelectionMode::UNIQ_NO_PLAYER:
                // A shuffled order B, A, C with a count of 5 gives B, A, C, B, A: no position
                // repeats before the whole list is used.
                entry = list[static_cast<std::size_t>(i % size)];
                break;
        }
    }
    return entries;
}

}  // namespace brevok::Bots
