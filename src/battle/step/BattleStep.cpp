#include "battle/step/BattleStep.h"

#include "battle/areas/BuildingAreasSystem.h"
#include "battle/collisions/FightersCollisionsSystem.h"
#include "battle/commands/BattleCommands.h"
#include "battle/completion/GameplayCompleteHandler.h"
#include "battle/debug/BattleDevAutoplay.h"
#include "battle/forces/ForcesBalance.h"
#include "battle/movement/FighterMovementSystem.h"
#include "battle/production/PopulationProductionSystem.h"
#include "battle/reinforcements/ReinforcementService.h"
#include "battle/state/BattleClock.h"
#include "battle/step/IBattleRulesTickable.h"
#include "battle/stats/StatsController.h"
#include "battle/waves/FightersWaveSpawner.h"
#include "battle/waves/WaveFighterDuplicator.h"

namespace brevok::Gameplays {

BattleStep::BattleStep(BattleClock& clock, BattleCommands& commands, PopulationProductionSystem* production,
                       BattleDevAutoplay* autoplay, Reinforcements::ReinforcementService* reinforcements,
                       FightersWaveSpawner* waves,
                       WaveFighterDuplicator* duplicator, StatsController* stats,
                       FighterMovementSystem* movement,
                       FightersCollisionsSystem* collisions, std::vector<IBattleRulesTickable*> rules,
                       BuildingAreasSystem* areas,
                       ForcesBalance* forces, GameplayCompleteHandler* completion)
    : _clock(clock),
      _commands(commands),
      _production(production),
      _autoplay(autoplay),
      _reinforcements(reinforcements),
      _waves(waves),
      _duplicator(duplicator),
      _stats(stats),
      _movement(movement),
      _collisions(collisions),
      _rules(std::move(rules)),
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
    // 3. Commands: the orders given since the last step, the autoplay's last, then the air drops due.
    if (_autoplay) {
        _autoplay->Step();
    }
    _commands.Apply();
    if (_reinforcements) {
        _reinforcements->ApplyDrops();
    }
    // 4. Waves that are due, and the copies' slides.
    if (_waves) {
        _waves->Step();
    }
    if (_duplicator) {
        _duplicator->Step();
    }
    // 5. Stats: timed effects that ran out end, changed stats reach their cells before movement
    // reads the speeds.
    if (_stats) {
        _stats->Step(_clock.Time());
    }
    // 6-7. Movement by the step's length, then the arrivals it found.
    if (_movement) {
        _movement->ProcessMovement(static_cast<float>(_clock.StepLength()));
    }
    // 8. Collisions on the new positions.
    if (_collisions) {
        _collisions->Step();
    }
    // 8b. The battle rules' checks on the same positions (turrets, shields, speed zones).
    for (IBattleRulesTickable* rule : _rules) {
        rule->Tick();
    }
    // 9. Building areas.
    if (_areas) {
        _areas->Step();
    }
    // 10. Forces, counting this step's arrivals.
    if (_forces) {
        _forces->Step();
    }
    // 11. Completion.
    if (_completion) {
        _completion->Step();
    }
}

}  // namespace brevok::Gameplays
