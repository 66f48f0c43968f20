/*
 * Resolves one step of fighter contacts in two passes over the fighter store's columns. The grid's
 * Detect fills the collided, killer and, with stacking on, remaining-amount columns for every row.
 * A loop then reads those results back and turns each hit into a kill or damage through the life
 * service. Detection has to finish first, as the loop relies on its results alone.
 */
#include "battle/collisions/FightersCollisionsSystem.h"

#include "battle/collisions/FighterCollisionKernels.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterLifeService.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/stacking/VisualStackingConfigWrapper.h"

namespace brevok::Gameplays {

FightersCollisionsSystem::FightersCollisionsSystem(FightersSpawner& spawner, FighterLifeService& life,
                                                   VisualStackingConfigWrapper& stacking)
    : _fightersSpawner(spawner), _fighterLifeService(life), _stacking(stacking) {}

void FightersCollisionsSystem::Step() {
    DetectCollisions(_stacking.IsEnabled());
}

void FightersCollisionsSystem::DetectCollisions(bool withAmounts) {
    FighterStore& store = _fightersSpawner.Store();
    const std::size_t count = store.Size();
    // An empty store returns before Detect, so such a step makes no ParallelFor call.
    if (count == 0) {
        return;
    }
    // The owners, positions, radii and amounts are the fighters' own, kept in the store.
    const auto amounts = store.Column<FighterColumn::Amount>();
    const CollisionInput in{store.Column<FighterColumn::Owner>(), store.Column<FighterColumn::Position>(),
                            store.Column<FighterColumn::Radius>(),
                            withAmounts ? std::span<const int>(amounts) : std::span<const int>()};
    // Without amounts both amount spans are empty, which makes the kernel's Write skip the
    // subtraction.
    const CollisionOutput out{store.Column<FighterColumn::Collided>(), store.Column<FighterColumn::Killer>(),
                              withAmounts ? store.Column<FighterColumn::OutAmount>() : std::span<int>()};
    _grid.Detect(in, out);

    // Last to first, as kills only empty rows, the columns stay in place.
    for (std::size_t i = count; i-- > 0;) {
        if (store.Column<FighterColumn::Collided>()[i] == 0) {
            continue;
        }
        Fighter* fighter = store.Column<FighterColumn::TheFighter>()[i];
        if (!fighter) {
            continue;
        }
        // Detection copied the enemy's owner here, so it holds even if that enemy was killed
        // earlier in this loop.
        const app::PlayerType killer = store.Column<FighterColumn::Killer>()[i];
        const bool isPlayer = fighter->Owner() == app::PlayerType::Player;
        if (!withAmounts) {
            _fighterLifeService.Kill(*fighter, killer,
                                     isPlayer ? EFighterFXEffect::HIT : EFighterFXEffect::NONE);
            continue;
        }
        const int outAmount = store.Column<FighterColumn::OutAmount>()[i];
        // OutAmount is own amount minus the enemy's, so this gives back the enemy's amount while
        // the fighter's own is unchanged: 5 against 3 leaves 2 and takes 3, while the other side
        // gets -2 and takes 5.
        const int damage = fighter->Amount() - outAmount;
        if (damage >= 1) {
            _fighterLifeService.Damage(
                *fighter, damage, killer,
                outAmount <= 0 && isPlayer ? EFighterFXEffect::HIT : EFighterFXEffect::NONE);
        }
    }
}

}  // namespace brevok::Gameplays
