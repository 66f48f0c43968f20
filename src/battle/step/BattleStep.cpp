#include "battle/step/BattleStep.h"

#include "battle/areas/BuildingAreasSystem.h"
#include "battle/collisions/FightersCollisionsSystem.h"
#include "battle/completion/GameplayCompleteHandler.h"
#include "battle/debug/BattleDevAutoplay.h"
#include "battle/forces/ForcesBalance.h"
#include "battle/movement/FighterMovementSystem.h"
#include "battle/production/PopulationProductionSystem.h"
#include "battle/waves/FightersWaveSpawner.h"
#include "battle/waves/WaveFighterDuplicator.h"
#include "platform/loop/FrameLoop.h"

namespace brevok::Gameplays {

BattleStep::BattleStep(platform::FrameLoop& loop, PopulationProductionSystem* production,
                       ForcesBalance* forces, FightersWaveSpawner* waves, FighterMovementSystem* movement,
                       WaveFighterDuplicator* duplicator, FightersCollisionsSystem* collisions,
                       BuildingAreasSystem* areas, GameplayCompleteHandler* completion,
                       BattleDevAutoplay* autoplay)
    : _loop(loop),
      _production(production),
      _forces(forces),
      _waves(waves),
      _movement(movement),
      _duplicator(duplicator),
      _collisions(collisions),
      _areas(areas),
      _completion(completion),
      _autoplay(autoplay) {}

void BattleStep::FixedTick() {
    // By the step's length, so the same battle moves the same at any frame rate.
    if (_movement) {
        _movement->ProcessMovement(static_cast<float>(_loop.FixedDeltaTime()));
    }
    if (_collisions) {
        _collisions->Step();
    }
    if (_areas) {
        _areas->Step();
    }
}

void BattleStep::Tick() {
    // Production first, so the forces of a frame count the units made in it.
    if (_production) {
        _production->Step();
    }
    if (_forces) {
        _forces->Step();
    }
    if (_waves) {
        _waves->Step();
    }
    if (_duplicator) {
        _duplicator->Step();
    }
    if (_completion) {
        _completion->Step();
    }
    if (_autoplay) {
        _autoplay->Step();
    }
}

}  // namespace brevok::Gameplays
