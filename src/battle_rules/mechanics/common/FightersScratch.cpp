/*
 * Holds per-fighter data as parallel columns, where row i of each column belongs to entry i of the
 * caller's fighter list. Collect bulk-copies the inputs from the spawner's store, while Fill reads
 * them through the fighter pointers. EnsureFilled reuses the rows or calls Fill, depending on
 * _isFilled and the list's length.
 */
#include "battle_rules/mechanics/common/FightersScratch.h"

#include <algorithm>

#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterStore.h"
#include "battle/fighters/FightersSpawner.h"

namespace brevok::Gameplays::BattleMechanics {

void FightersScratch::Reserve(std::size_t fighters) {
    Positions.reserve(fighters);
    Radii.reserve(fighters);
    Owners.reserve(fighters);
    Collisions.reserve(fighters);
    Distances.reserve(fighters);
}

// Leaves _isFilled alone, so after a direct call EnsureFilled may still copy everything again.
// Entries must not be null, as each one is dereferenced.
void FightersScratch::Fill(std::span<Fighter* const> fighters) {
    const std::size_t n = fighters.size();
    Positions.resize(n);
    Radii.resize(n);
    Owners.resize(n);
    Collisions.assign(n, 0);
    Distances.assign(n, 0.0f);
    for (std::size_t i = 0; i < n; ++i) {
        const Fighter& fighter = *fighters[i];
        Positions[i] = fighter.Position2D();
        Radii[i] = fighter.Data().CollisionRadius;
        Owners[i] = fighter.Owner();
    }
}

void FightersScratch::EnsureFilled(std::span<Fighter* const> fighters) {
    // The size test notices only a changed count. Replaced or moved fighters in a list of equal
    // length keep their old rows unless Invalidate ran first.
    if (_isFilled && Positions.size() == fighters.size()) {
        std::fill(Collisions.begin(), Collisions.end(), std::uint8_t{0});
        std::fill(Distances.begin(), Distances.end(), 0.0f);
        return;
    }
    Fill(fighters);
    _isFilled = true;
}

void FightersScratch::Collect(FightersSpawner& spawner, std::vector<Fighter*>& fighters) {
    const FighterStore& store = spawner.Store();
    const auto column = store.Column<FighterColumn::TheFighter>();
    fighters.assign(column.begin(), column.end());
    const auto positions = store.Column<FighterColumn::Position>();
    const auto radii = store.Column<FighterColumn::Radius>();
    const auto owners = store.Column<FighterColumn::Owner>();
    Positions.assign(positions.begin(), positions.end());
    Radii.assign(radii.begin(), radii.end());
    Owners.assign(owners.begin(), owners.end());
    Collisions.assign(fighters.size(), 0);
    Distances.assign(fighters.size(), 0.0f);
    _isFilled = true;
}

std::size_t FightersScratch::BattleCapacity(const FightersSpawner& spawner) {
    return std::max<std::size_t>(spawner.PoolSize(), static_cast<std::size_t>(spawner.ActiveFightersCount()));
}

}  // namespace brevok::Gameplays::BattleMechanics
