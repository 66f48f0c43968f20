/*
 * Sorts drops in place with a quicksort over the current positions of their targets, so each
 * entry's Target is dereferenced once there are two or more.
 */
#include "battle/reinforcements/ReinforcementTargetsSorter.h"

#include <utility>

#include <glm/vec2.hpp>

#include "battle/buildings/Building.h"

namespace brevok::Gameplays::Reinforcements::Tools {
namespace {

bool IsBelow(glm::vec2 a, glm::vec2 b) {
    return a.y < b.y || (a.y == b.y && a.x < b.x);
}

void QuickSort(std::span<ReinforcementData> data, int left, int right) {
    while (left < right) {
        // A copied position, not an index, since the swaps below may move the pivot entry.
        const glm::vec2 pivot = data[static_cast<std::size_t>((left + right) / 2)].Target->Position2D();
        int i = left;
        int j = right;
        while (i <= j) {
            // The strict comparison stops at entries equal to the pivot, which keeps both scans
            // inside the range.
            while (IsBelow(data[static_cast<std::size_t>(i)].Target->Position2D(), pivot)) {
                ++i;
            }
            while (IsBelow(pivot, data[static_cast<std::size_t>(j)].Target->Position2D())) {
                --j;
            }
            if (i <= j) {
                std::swap(data[static_cast<std::size_t>(i)], data[static_cast<std::size_t>(j)]);
                ++i;
                --j;
            }
        }
        if (left < j) {
            QuickSort(data, left, j);
        }
        // The loop goes on with the right part, so only the left part costs a recursive call.
        left = i;
    }
}

}  // namespace

void ReinforcementTargetsSorter::SortBottomLeft(std::span<ReinforcementData> data) {
    if (data.size() > 1) {
        QuickSort(data, 0, static_cast<int>(data.size()) - 1);
    }
}

}  // namespace brevok::Gameplays::Reinforcements::Tools
