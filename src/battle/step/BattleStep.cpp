#include "battle/step/BattleStep.h"

#include "battle/areas/BuildingAreasSystem.h"
#include "battle/collisions/FightersCollisionsSystem.h"
#include "battle/commands/BattleCommands.h"
#include "battle/completion/GameplayCompleteHandler.h"
#include "battle/debug/BattleDevAutoplay.h"
#include "battle/forces/ForcesBalance.h"
#include "battle/movement/FighterMovementSystem.h"
#include "battle/production/PopulationProductionSystem.h"
#include "battle/state/BattleClock.h"
#include "battle/waves/FightersWaveSpawner.h"
#include "battle/waves/WaveFighterDuplicator.h"

namespace brevok::Gameplays {

BattleStep::BattleStep(BattleClock& clock, BattleCommands& commands, PopulationProductionSystem* production,
                       BattleDevAutoplay* autoplay, FightersWaveSpawner* waves,
                       WaveFighterDuplicator* duplicator, FighterMovementSystem* movement,
                       FightersCollisionsSystem* collisions, BuildingAreasSystem* areas,
                       ForcesBalance* forces, GameplayCompleteHandler* completion)
    : _clock(clock),
      _commands(commands),
      _production(production),
      _autoplay(autoplay),
      _waves(waves),
      _duplicator(duplicator),
      _movement(movement),
      _collisions(collisions),
      _areas(areas),
      _forces(forces),
      _completion(completion) {}

void BattleStep::FixedTick() {
    // 1. Clock.
    _clock.Advance();
    // 2. Production, before this step's sends and arrivals block it.
    if (_production) {
        _production->Step();
    }
    // 3. Commands: the orders given since the last step, the autoplay's last.
    if (_autoplay) {
        _autoplay->Step();
    }
    _commands.Apply();
    // 4. Waves that are due, and the copies' slides.
    if (_waves) {
        _waves->Step();
    }
    if (_duplicator) {
        _duplicator->Step();
    }
    // 5-6. Movement by the step's length, then the arrivals it found.
    if (_movement) {
        _movement->ProcessMovement(static_cast<float>(_clock.StepLength()));
    }
    // 7. Collisions on the new positions.
    if (_collisions) {
        _collisions->Step();
    }
    // 8. Building areas.
    if (_areas) {
        _areas->Step();
    }
    // 9. Forces, counting this step's arrivals.
    if (_forces) {
        _forces->Step();
    }
    // 10. Completion.
    if (_completion) {
        _completion->Step();
    }
}

}  // namespace brevok::Gameplays
