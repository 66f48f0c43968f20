/*
 * Picks buildings for the debut steps by scanning the list from front to back, keeping no state
 * between calls. Results are indices into the span that was passed in, so they mean something only
 * for that same list. Entries are dereferenced without a null test, so the list must hold valid
 * pointers. The owned-building searches and the main-enemy search compare populations, while the
 * nearest-target search compares distances.
 */
#include "bots/debuts/toolkit/BotDebutTargetSelector.h"

#include <glm/geometric.hpp>

#include "battle/buildings/Building.h"

namespace brevok::Bots {

namespace {

bool Contains(std::span<const int> indices, int count, int index) {
    // Bounded by both count and the span's size, so a count that is too large cannot read past the
    // end; a count of zero or less finds nothing.
    for (int i = 0; i < count && i < static_cast<int>(indices.size()); ++i) {
        if (indices[static_cast<std::size_t>(i)] == index) {
            return true;
        }
    }
    return false;
}

}  // namespace

int BotDebutTargetSelector::CountOwnedBuildings(Buildings buildings, app::PlayerType owner) {
    int count = 0;
    for (const Gameplays::Building* building : buildings) {
        count += building->Owner() == owner ? 1 : 0;
    }
    return count;
}

int BotDebutTargetSelector::FindStrongestOwnedBuildingIndex(Buildings buildings, app::PlayerType owner) {
    // -1 equals no index, so nothing is excluded and the second-strongest search gives the
    // strongest.
    return FindSecondStrongestOwnedBuildingIndex(buildings, owner, -1);
}

// The result is the second strongest only if excludedIndex is the strongest; the function itself
// just skips that one index. With populations 8, 20, 12, all owned, excluding 1 gives 2.
int BotDebutTargetSelector::FindSecondStrongestOwnedBuildingIndex(Buildings buildings, app::PlayerType owner,
                                                                  int excludedIndex) {
    int best = -1;
    for (int i = 0; i < static_cast<int>(buildings.size()); ++i) {
        const Gameplays::Building& building = *buildings[static_cast<std::size_t>(i)];
        if (i == excludedIndex || building.Owner() != owner) {
            continue;
        }
        // The test best < 0 must come first: it takes the first candidate and keeps -1 from being
        // used as an index. The strict comparison lets the earlier building win a tie.
        if (best < 0 ||
            building.CurrentPopulation() > buildings[static_cast<std::size_t>(best)]->CurrentPopulation()) {
            best = i;
        }
    }
    return best;
}

// Mirrors the strongest search with a list of exclusions, of which only the first excludedCount
// entries count.
int BotDebutTargetSelector::FindWeakestOwnedBuildingIndex(Buildings buildings, app::PlayerType owner,
                                                          std::span<const int> excludedIndices,
                                                          int excludedCount) {
    int best = -1;
    for (int i = 0; i < static_cast<int>(buildings.size()); ++i) {
        const Gameplays::Building& building = *buildings[static_cast<std::size_t>(i)];
        if (building.Owner() != owner || Contains(excludedIndices, excludedCount, i)) {
            continue;
        }
        if (best < 0 ||
            building.CurrentPopulation() < buildings[static_cast<std::size_t>(best)]->CurrentPopulation()) {
            best = i;
        }
    }
    return best;
}

// Fills the buffer by repeated selection: each pass scans the whole list for the strongest owned
// building not yet written. With owned populations 5, 20, 12 and sourceCount 2, the first pass
// writes 1, the second writes 2, and the result is 2. Buffer entries past the returned count are
// left as they were.
int BotDebutTargetSelector::CollectStrongestOwnedBuildingIndices(Buildings buildings, app::PlayerType owner,
                                                                 int sourceCount, std::span<int> buffer) {
    // A negative sourceCount makes wanted negative, so the loop does not run and 0 is returned.
    const int wanted = std::min(sourceCount, static_cast<int>(buffer.size()));
    int written = 0;
    while (written < wanted) {
        int best = -1;
        for (int i = 0; i < static_cast<int>(buildings.size()); ++i) {
            const Gameplays::Building& building = *buildings[static_cast<std::size_t>(i)];
            // The part of the buffer already written serves as the exclusion list, which keeps an
            // index from being taken twice.
            if (building.Owner() != owner || Contains(buffer, written, i)) {
                continue;
            }
            if (best < 0 || building.CurrentPopulation() >
                                buildings[static_cast<std::size_t>(best)]->CurrentPopulation()) {
                best = i;
            }
        }
        // The owned buildings ran out before wanted was reached; the caller sees this from the
        // smaller count.
        if (best < 0) {
            break;
        }
        buffer[static_cast<std::size_t>(written)] = best;
        ++written;
    }
    return written;
}

int BotDebutTargetSelector::FindNearestTargetIndex(Buildings buildings, app::PlayerType owner,
                                                   int sourceIndex, int rank, bool includeNeutral,
                                                   bool includePlayer, bool includeEnemyBots) {
    // The upper limit of rank matches the three slots of kept; a higher rank would index past the
    // array.
    if (sourceIndex < 0 || sourceIndex >= static_cast<int>(buildings.size()) || rank < 0 || rank > 2) {
        return -1;
    }
    const glm::vec2 from = buildings[static_cast<std::size_t>(sourceIndex)]->Position2D();
    // The three nearest so far, in ascending distance; -1 marks a free slot, whose distance is not
    // read.
    int kept[3] = {-1, -1, -1};
    float distances[3] = {0.0f, 0.0f, 0.0f};
    for (int i = 0; i < static_cast<int>(buildings.size()); ++i) {
        const Gameplays::Building& building = *buildings[static_cast<std::size_t>(i)];
        const app::PlayerType candidate = building.Owner();
        if (i == sourceIndex || candidate == owner) {
            continue;
        }
        // Owners that are neither Neutral nor Player fall under includeEnemyBots; the debut's own
        // buildings were skipped above.
        const bool allowed = candidate == app::PlayerType::Neutral  ? includeNeutral
                             : candidate == app::PlayerType::Player ? includePlayer
                                                                    : includeEnemyBots;
        if (!allowed) {
            continue;
        }
        const glm::vec2 delta = building.Position2D() - from;
        // Squared distance orders the candidates like the true distance and needs no square root.
        const float d = glm::dot(delta, delta);
        for (int slot = 0; slot < 3; ++slot) {
            if (kept[slot] < 0 || d < distances[slot]) {
                // Shifts from the back so that no entry is overwritten before it has moved. With
                // distances 4 and 9 kept, a new 1 goes to slot 0 and the row becomes 1, 4, 9; a
                // fourth candidate pushes the last one out.
                for (int move = 2; move > slot; --move) {
                    kept[move] = kept[move - 1];
                    distances[move] = distances[move - 1];
                }
                kept[slot] = i;
                distances[slot] = d;
                break;
            }
        }
    }
    // Still -1 when fewer than rank + 1 targets were allowed.
    return kept[rank];
}

int BotDebutTargetSelector::FindMainEnemyBuildingIndex(Buildings buildings, app::PlayerType owner) {
    int best = -1;
    int firstPlayer = -1;
    for (int i = 0; i < static_cast<int>(buildings.size()); ++i) {
        const Gameplays::Building& building = *buildings[static_cast<std::size_t>(i)];
        if (building.Owner() == app::PlayerType::Player && firstPlayer < 0) {
            firstPlayer = i;
        }
        if (building.Owner() == owner || building.Owner() == app::PlayerType::Neutral) {
            continue;
        }
        if (best < 0 ||
            building.CurrentPopulation() > buildings[static_cast<std::size_t>(best)]->CurrentPopulation()) {
            best = i;
        }
    }
    return best >= 0 ? best : firstPlayer;
}

int BotDebutTargetSelector::GetCombinedPopulation(Buildings buildings, std::span<const int> sourceIndices,
                                                  int sourcesCount) {
    int sum = 0;
    // An index listed twice is added twice. Populations 10, 7, 4 with indices 0, 2, -1 and a count
    // of 3 give 14.
    for (int i = 0; i < sourcesCount && i < static_cast<int>(sourceIndices.size()); ++i) {
        const int index = sourceIndices[static_cast<std::size_t>(i)];
        if (index >= 0 && index < static_cast<int>(buildings.size())) {
            sum += buildings[static_cast<std::size_t>(index)]->CurrentPopulation();
        }
    }
    return sum;
}

}  // namespace brevok::Bots
