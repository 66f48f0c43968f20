// What the domination objective shows: every owner's territory count, the requirement, the
// dominator and when its hold completes. A value; the counts are a copy of the runtime's at
// publication.
#pragma once

#include <array>
#include <cstddef>

#include "app/types/PlayerType.h"
#include "app/types/PlayerTypeExtensions.h"

namespace brevok::Gameplays::CombatObjectives {

struct DominationObjectiveSnapshot {
    // One count per owner, indexed by its PlayerType value (Neutral to Eighth).
    using Counts = std::array<int, app::PlayerTypeExtensions::PLAYERS_COUNT>;

    bool IsActive = false;
    bool HasDominator = false;
    // Neutral when there is none.
    app::PlayerType Dominator = app::PlayerType::Neutral;
    int RequiredTerritories = 0;
    Counts OwnerTerritoryCounts{};
    // The battle time at which the hold completes; 0 without a dominator.
    double HoldEndGameTime = 0.0;

    // The owner's buildings; 0 for a value outside Neutral to Eighth.
    [[nodiscard]] int GetTerritoryCount(app::PlayerType owner) const {
        const auto index = static_cast<std::size_t>(owner);
        return index < OwnerTerritoryCounts.size() ? OwnerTerritoryCounts[index] : 0;
    }
};

}  // namespace brevok::Gameplays::CombatObjectives
