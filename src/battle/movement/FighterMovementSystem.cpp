/*
 * Advances all fighters by one step in two phases. MoveStore first runs the arrival test, the
 * snapshot and the move over the store's columns in parallel batches, touching only column data.
 * ProcessMovement then walks the arrival flags one row after another, because an arrival can
 * occupy a building, remove its fighter or add rows. The tutorial events merely set a pause flag,
 * which the next step reads.
 */
#include "battle/movement/FighterMovementSystem.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>

#include "battle/buildings/Building.h"
#include "battle/data/BattleStepEvents.h"
#include "battle/fighters/EFighterFXEffect.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterLifeService.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/movement/FighterMovementJobs.h"
#include "battle/movement/ITutorialSystem.h"
#include "battle/occupation/BuildingOccupyService.h"
#include "platform/jobs/ParallelFor.h"

namespace brevok::Gameplays {
namespace {

constexpr const char* PausingTutorial = "ability_use";

}  // namespace

FighterMovementSystem::FighterMovementSystem(FightersSpawner& spawner, BuildingOccupyService& occupy,
                                             FighterLifeService& life, ILevelController* levelController,
                                             ITutorialSystem* tutorials, BattleStepEvents* stepEvents)
    : _fightersSpawner(spawner),
      _buildingOccupyService(occupy),
      _fighterLifeService(life),
      _levelController(levelController),
      _tutorialSystem(tutorials),
      _stepEvents(stepEvents) {}

// Without a tutorial system nothing is subscribed and movement is not paused. The handles are kept
// because Dispose needs them.
void FighterMovementSystem::Initialize() {
    if (!_tutorialSystem) {
        return;
    }
    _tutorialStarted = _tutorialSystem->TutorialStarted.Subscribe([this](const std::string& id) {
        if (id == PausingTutorial) {
            _isPaused = true;
        }
    });
    // The pause is a flag, not a count: one finish event ends it however many starts came before.
    _tutorialFinished = _tutorialSystem->TutorialFinished.Subscribe([this](const std::string& id) {
        if (id == PausingTutorial) {
            _isPaused = false;
        }
    });
}

// The handlers capture this, so they have to be removed while the object still exists.
void FighterMovementSystem::Dispose() {
    if (_tutorialSystem) {
        _tutorialSystem->TutorialStarted.Unsubscribe(_tutorialStarted);
        _tutorialSystem->TutorialFinished.Unsubscribe(_tutorialFinished);
    }
}

// Flags and snapshots are rewritten for every row on each call, so nothing has to be cleared
// between steps. While paused, the speed scale of 0 stops travel, but turning and the arrival test
// go on.
void FighterMovementSystem::MoveStore(FighterStore& store, bool isPaused, float deltaTime) {
    const std::size_t count = store.Size();
    const auto positions = store.Column<FighterColumn::Position>();
    const auto rotations = store.Column<FighterColumn::Rotation>();
    const auto destinations = store.Column<FighterColumn::Destination>();
    // Each row is read before it is written, and only by its own batch, so the move writes its
    // results over its inputs: the store's position and heading are the fighters' own.
    const FighterMovementJobs::CalculatePositionsJob move{positions,
                                                          rotations,
                                                          destinations,
                                                          store.Column<FighterColumn::Speed>(),
                                                          ROTATION_SPEED,
                                                          deltaTime,
                                                          positions,
                                                          rotations,
                                                          isPaused ? 0.0f : 1.0f};
    // A fighter arrives once its distance is at most its radius times the tolerance: with a radius
    // of 2 and a tolerance of 2.5, that is 5 units.
    const FighterMovementJobs::CheckDestinationJob arrive{
        positions, destinations, store.Column<FighterColumn::Radius>(), DISTANCE_TOLERANCE,
        store.Column<FighterColumn::Reached>()};
    const auto previousPositions = store.Column<FighterColumn::PreviousPosition>();
    const auto previousRotations = store.Column<FighterColumn::PreviousRotation>();
    // The arrival test reads the positions from before the move, so a batch tests its rows first,
    // keeps them for drawing and then moves them: one pass over the pool instead of three.
    const auto step = [&](std::size_t begin, std::size_t end) {
        arrive(begin, end);
        std::copy(positions.begin() + static_cast<std::ptrdiff_t>(begin),
                  positions.begin() + static_cast<std::ptrdiff_t>(end),
                  previousPositions.begin() + static_cast<std::ptrdiff_t>(begin));
        std::copy(rotations.begin() + static_cast<std::ptrdiff_t>(begin),
                  rotations.begin() + static_cast<std::ptrdiff_t>(end),
                  previousRotations.begin() + static_cast<std::ptrdiff_t>(begin));
        move(begin, end);
    };
    // The step captures locals by reference and the flags are read right after MoveStore, so both
    // rely on all batches being finished when this returns.
    platform::ParallelFor(count, platform::WorkSize{BatchGrain, RowNanoseconds}, step);
}

void FighterMovementSystem::ProcessMovement(float deltaTime) {
    FighterStore& store = _fightersSpawner.Store();
    // Taken before any arrival is handled, so rows added during the loop first move in the next
    // step.
    const std::size_t count = store.Size();
    if (count == 0) {
        return;
    }
    MoveStore(store, _isPaused, deltaTime);
    // Arrivals may remove fighters (their rows are emptied, not moved) and start sends (rows are
    // added past count), so the columns are read again each time. Arrivals are few: the flags are
    // skipped eight at a time.
    for (std::size_t i = 0; i < count; ++i) {
        // A block is tested only if all eight flags lie within count. With 20 rows, blocks start
        // at 0 and 8, and rows 16 to 19 are checked singly.
        if (i % 8 == 0 && i + 8 <= count) {
            std::uint64_t eight = 0;
            // Copying the bytes avoids reading them through a pointer of another type, which would
            // break aliasing and alignment rules.
            std::memcpy(&eight, store.Column<FighterColumn::Reached>().data() + i, sizeof(eight));
            if (eight == 0) {
                // Seven here plus the loop's own increment moves on by eight.
                i += 7;
                continue;
            }
        }
        if (store.Column<FighterColumn::Reached>()[i] == 0) {
            continue;
        }
        // An earlier arrival in this loop may have emptied this row after its flag was set, so the
        // pointer can be null.
        if (Fighter* fighter = store.Column<FighterColumn::TheFighter>()[i]) {
            MarkAsReachedDestination(*fighter);
        }
    }
}

// Handles one reached waypoint. If the fighter's own call returns false, or it has no target, the
// method ends there: no occupation and no kill.
void FighterMovementSystem::MarkAsReachedDestination(Fighter& fighter) {
    Building* target = fighter.Target();
    // Only a player's fighter at its last path point, facing a building the player does not own,
    // gets this burst; neutral buildings count too. The remaining points are read before the
    // fighter is told it has arrived.
    if (fighter.RemainingPathPoints() == 1 && fighter.Owner() == app::PlayerType::Player && target &&
        target->Owner() != app::PlayerType::Player && _stepEvents) {
        RecordFighterBurst(*_stepEvents, fighter, static_cast<int>(EFighterFXEffect::OCCUPY));
    }
    if (!fighter.MarkAsReachedDestination() || !target) {
        return;
    }
    // Read before TryOccupy, which may hand the building to the fighter's side; read afterwards,
    // the kill could be credited to the fighter's own owner.
    const app::PlayerType killer = target->Owner();
    int overflow = 0;
    _buildingOccupyService.TryOccupy(*target, fighter, overflow);
    // TryOccupy reports the overflow through its reference argument. The burst is recorded before
    // Kill, while the fighter's data can still be read.
    if (overflow > 0 && _stepEvents) {
        RecordFighterBurst(*_stepEvents, fighter, static_cast<int>(EFighterFXEffect::OVERFLOW));
    }
    _fighterLifeService.Kill(fighter, killer, EFighterFXEffect::NONE);
}

}  // namespace brevok::Gameplays
