// Moves every fighter along its own track each battle step, by the step's length (so a battle moves
// the same at any frame rate); the position and heading before the step stay in the store for
// drawing between steps. The arrival tests and the positions and headings run as jobs over the fighter
// store's columns in batches the worker pool sizes to the work (whole runs of 64 rows, all on the caller
// for a small battle); every row's result is its own, so the split never changes them. The columns hold
// the fighters' own position and heading, so the jobs' writes are the results (views read them after the
// steps); then fighters at the end of their track are handed to the arrival rule and removed, their
// occupy and overflow bursts recorded in the step events. During the
// "ability_use" tutorial fighters stand still (arrivals go on).
#pragma once

#include "battle/fighters/FighterStore.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class BattleStepEvents;
class BuildingOccupyService;
class Fighter;
class FighterLifeService;
class FightersSpawner;
class ILevelController;
class ITutorialSystem;

class FighterMovementSystem final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    static constexpr float DISTANCE_TOLERANCE = 2.5f;
    static constexpr float ROTATION_SPEED = 10.0f;
    // Batch bounds are multiples of this many rows.
    static constexpr std::size_t BatchGrain = 64;
    // About what one row of the step costs on a desktop core (both jobs and the copies): the pool
    // sizes the batches, and keeps a small battle on the caller, from it.
    static constexpr double RowNanoseconds = 40.0;

    using Inject = platform::di::Inject<FightersSpawner&, BuildingOccupyService&, FighterLifeService&,
                                        ILevelController*, ITutorialSystem*, BattleStepEvents*>;
    FighterMovementSystem(FightersSpawner& spawner, BuildingOccupyService& occupy, FighterLifeService& life,
                          ILevelController* levelController, ITutorialSystem* tutorials,
                          BattleStepEvents* stepEvents);
    FighterMovementSystem(const FighterMovementSystem&) = delete;
    FighterMovementSystem& operator=(const FighterMovementSystem&) = delete;

    void Initialize() override;
    void Dispose() override;

    // One movement step of deltaTime battle seconds, arrivals included (the battle step's movement
    // phase runs it with BattleClock::StepLength()).
    void ProcessMovement(float deltaTime);
    // The step without views and arrivals: both jobs over the store, which then holds the new
    // positions and headings, the ones before them and, in its Reached column, the arrival flags.
    static void MoveStore(FighterStore& store, bool isPaused, float deltaTime);
    [[nodiscard]] bool IsPaused() const { return _isPaused; }

private:
    void MarkAsReachedDestination(Fighter& fighter);

    FightersSpawner& _fightersSpawner;
    BuildingOccupyService& _buildingOccupyService;
    FighterLifeService& _fighterLifeService;
    ILevelController* _levelController = nullptr;
    ITutorialSystem* _tutorialSystem = nullptr;
    BattleStepEvents* _stepEvents = nullptr;
    bool _isPaused = false;
    platform::SubscriptionId _tutorialStarted = 0;
    platform::SubscriptionId _tutorialFinished = 0;
};

}  // namespace brevok::Gameplays
