// Fighters of different owners that touch destroy each other, once per fixed step. Contacts are found
// through a uniform grid over the fighter store's columns, in batches on the worker pool once the
// fighters are many enough (each fighter reacts to the first enemy in spawn order it overlaps), all
// decided before anyone is hurt; the results are applied on the main thread from the last fighter to
// the first. Without visual stacking both fighters of a contact die; with it each loses the other's
// amount.
#pragma once

#include "battle/collisions/FighterCollisionGrid.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class FighterLifeService;
class FightersSpawner;
class VisualStackingConfigWrapper;

class FightersCollisionsSystem final {
public:
    using Inject = platform::di::Inject<FightersSpawner&, FighterLifeService&, VisualStackingConfigWrapper&>;
    FightersCollisionsSystem(FightersSpawner& spawner, FighterLifeService& life,
                             VisualStackingConfigWrapper& stacking);

    FightersCollisionsSystem(const FightersCollisionsSystem&) = delete;
    FightersCollisionsSystem& operator=(const FightersCollisionsSystem&) = delete;

    // The battle step's collisions phase, by the stacking setting.
    void Step();
    // One step; withAmounts chooses the stacked rule.
    void DetectCollisions(bool withAmounts);

private:
    FightersSpawner& _fightersSpawner;
    FighterLifeService& _fighterLifeService;
    VisualStackingConfigWrapper& _stacking;
    FighterCollisionGrid _grid;
};

}  // namespace brevok::Gameplays
