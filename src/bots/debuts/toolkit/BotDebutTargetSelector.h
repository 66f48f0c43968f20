// Allocation-free choices of buildings for the debut steps, over the stage's building list.
// Population is the building's whole-number count; ties keep the lowest index; -1 means none.
#pragma once

#include <span>

#include "app/types/PlayerType.h"

namespace brevok::Gameplays {
class Building;
}

namespace brevok::Bots {

class BotDebutTargetSelector {
public:
    using Buildings = std::span<Gameplays::Building* const>;

    [[nodiscard]] static int CountOwnedBuildings(Buildings buildings, app::PlayerType owner);
    [[nodiscard]] static int FindStrongestOwnedBuildingIndex(Buildings buildings, app::PlayerType owner);
    [[nodiscard]] static int FindSecondStrongestOwnedBuildingIndex(Buildings buildings, app::PlayerType owner,
                                                                   int excludedIndex);
    [[nodiscard]] static int FindWeakestOwnedBuildingIndex(Buildings buildings, app::PlayerType owner,
                                                           std::span<const int> excludedIndices,
                                                           int excludedCount);
    // Up to min(sourceCount, buffer size) owned indices, strongest first; returns how many.
    static int CollectStrongestOwnedBuildingIndices(Buildings buildings, app::PlayerType owner,
                                                    int sourceCount, std::span<int> buffer);
    // The nearest (rank 0), second (1) or third (2) allowed target from the source.
    [[nodiscard]] static int FindNearestTargetIndex(Buildings buildings, app::PlayerType owner,
                                                    int sourceIndex, int rank, bool includeNeutral,
                                                    bool includePlayer, bool includeEnemyBots);
    // The most populated building of another non-neutral owner; else the first of Player; else -1.
    [[nodiscard]] static int FindMainEnemyBuildingIndex(Buildings buildings, app::PlayerType owner);
    // Indices outside the list are skipped.
    [[nodiscard]] static int GetCombinedPopulation(Buildings buildings, std::span<const int> sourceIndices,
                                                   int sourcesCount);
};

}  // namespace brevok::Bots
