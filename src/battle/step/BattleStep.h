// The battle's simulation in one written order: the battle's only fixed-step hook. Each fixed step
// (0.02 s of the app's scaled time) it runs the phases below, each one call of the service that owns
// it, so a battle plays the same at any frame rate; docs/ARCHITECTURE.md lists what each phase reads,
// writes and raises. A phase whose service is not bound (a test's partial battle) is skipped.
// Drawing blends the last two steps (FrameLoop::FixedStepFraction). Main thread.
#pragma once

#include <vector>

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class BattleClock;
class BattleCommands;
class BattleDevAutoplay;
class BuildingAreasSystem;
class FighterMovementSystem;
class FightersCollisionsSystem;
class FightersWaveSpawner;
class ForcesBalance;
class GameplayCompleteHandler;
class IBattleRulesTickable;
class PopulationProductionSystem;
class StatsController;
class WaveFighterDuplicator;
namespace Reinforcements {
class ReinforcementService;
}  // namespace Reinforcements

class BattleStep final : public platform::di::IFixedTickable {
public:
    using Inject = platform::di::Inject<BattleClock&, BattleCommands&, PopulationProductionSystem*,
                                        BattleDevAutoplay*, Reinforcements::ReinforcementService*, FightersWaveSpawner*, WaveFighterDuplicator*,
                                        StatsController*, FighterMovementSystem*, FightersCollisionsSystem*,
                                        std::vector<IBattleRulesTickable*>, BuildingAreasSystem*,
                                        ForcesBalance*, GameplayCompleteHandler*>;
    BattleStep(BattleClock& clock, BattleCommands& commands, PopulationProductionSystem* production,
               BattleDevAutoplay* autoplay, Reinforcements::ReinforcementService* reinforcements,
               FightersWaveSpawner* waves, WaveFighterDuplicator* duplicator,
               StatsController* stats, FighterMovementSystem* movement, FightersCollisionsSystem* collisions,
               std::vector<IBattleRulesTickable*> rules, BuildingAreasSystem* areas, ForcesBalance* forces,
               GameplayCompleteHandler* completion);
    BattleStep(const BattleStep&) = delete;
    BattleStep& operator=(const BattleStep&) = delete;

    // One battle step: every phase in order.
    void FixedTick() override;

private:
    BattleClock& _clock;
    BattleCommands& _commands;
    PopulationProductionSystem* _production = nullptr;
    BattleDevAutoplay* _autoplay = nullptr;
    Reinforcements::ReinforcementService* _reinforcements = nullptr;
    FightersWaveSpawner* _waves = nullptr;
    WaveFighterDuplicator* _duplicator = nullptr;
    StatsController* _stats = nullptr;
    FighterMovementSystem* _movement = nullptr;
    FightersCollisionsSystem* _collisions = nullptr;
    std::vector<IBattleRulesTickable*> _rules;
    BuildingAreasSystem* _areas = nullptr;
    ForcesBalance* _forces = nullptr;
    GameplayCompleteHandler* _completion = nullptr;
};

}  // namespace brevok::Gameplays
