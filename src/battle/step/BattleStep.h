// The battle's simulation in one written order. The battle's only fixed-step hook: each fixed step
// it runs the fixed phases, each frame the frame phases, each phase one call of the service that
// owns it (see BattleStep.cpp for the order and docs/ARCHITECTURE.md for what each reads and
// writes). A phase whose service is not bound (a test's partial battle) is skipped. Main thread.
#pragma once

#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class FrameLoop;
}

namespace brevok::Gameplays {

class BattleDevAutoplay;
class BuildingAreasSystem;
class FighterMovementSystem;
class FightersCollisionsSystem;
class FightersWaveSpawner;
class ForcesBalance;
class GameplayCompleteHandler;
class PopulationProductionSystem;
class WaveFighterDuplicator;

class BattleStep final : public platform::di::IFixedTickable, public platform::di::ITickable {
public:
    using Inject = platform::di::Inject<platform::FrameLoop&, PopulationProductionSystem*, ForcesBalance*,
                                        FightersWaveSpawner*, FighterMovementSystem*, WaveFighterDuplicator*,
                                        FightersCollisionsSystem*, BuildingAreasSystem*,
                                        GameplayCompleteHandler*, BattleDevAutoplay*>;
    BattleStep(platform::FrameLoop& loop, PopulationProductionSystem* production, ForcesBalance* forces,
               FightersWaveSpawner* waves, FighterMovementSystem* movement, WaveFighterDuplicator* duplicator,
               FightersCollisionsSystem* collisions, BuildingAreasSystem* areas,
               GameplayCompleteHandler* completion, BattleDevAutoplay* autoplay);
    BattleStep(const BattleStep&) = delete;
    BattleStep& operator=(const BattleStep&) = delete;

    // The fixed phases, once per fixed step.
    void FixedTick() override;
    // The frame phases, once per frame.
    void Tick() override;

private:
    platform::FrameLoop& _loop;
    PopulationProductionSystem* _production = nullptr;
    ForcesBalance* _forces = nullptr;
    FightersWaveSpawner* _waves = nullptr;
    FighterMovementSystem* _movement = nullptr;
    WaveFighterDuplicator* _duplicator = nullptr;
    FightersCollisionsSystem* _collisions = nullptr;
    BuildingAreasSystem* _areas = nullptr;
    GameplayCompleteHandler* _completion = nullptr;
    BattleDevAutoplay* _autoplay = nullptr;
};

}  // namespace brevok::Gameplays
