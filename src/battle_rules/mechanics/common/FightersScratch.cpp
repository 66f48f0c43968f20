#include "battle_rules/mechanics/common/FightersScratch.h"

#include <algorithm>

#include "battle/fighters/Fighter.h"
#include "battle/fighters/FightersSpawner.h"

namespace brevok::Gameplays::BattleMechanics {

void FightersScratch::Reserve(std::size_t fighters) {
    Positions.reserve(fighters);
    Radii.reserve(fighters);
    Owners.reserve(fighters);
    Targets.reserve(fighters);
    Collisions.reserve(fighters);
    Distances.reserve(fighters);
}

void FightersScratch::Fill(std::span<Fighter* const> fighters) {
    const std::size_t n = fighters.size();
    Positions.resize(n);
    Radii.resize(n);
    Owners.resize(n);
    Targets.resize(n);
    Collisions.assign(n, 0);
    Distances.assign(n, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        const Fighter& fighter = *fighters[i];
        Positions[i] = fighter.Position2D();
        Radii[i] = fighter.Data().CollisionRadius;
        Owners[i] = fighter.Owner();
        Targets[i] = fighter.Target();
    }
}

void FightersScratch::CollectActiveFighters(FightersSpawner& spawner, std::vector<Fighter*>& fighters) {
    fighters.clear();
    spawner.GetActiveFighters(fighters);
}

std::size_t FightersScratch::BattleCapacity(const FightersSpawner& spawner) {
    return std::max<std::size_t>(spawner.PoolSize(), static_cast<std::size_t>(spawner.ActiveFightersCount()));
}

}  // namespace brevok::Gameplays::BattleMechanics
