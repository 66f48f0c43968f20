#include "battle/movement/FighterMovementSystem.h"

#include <string>

#include "battle/buildings/Building.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterLifeService.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/fighters/IFightersFXManager.h"
#include "battle/movement/FighterMovementJobs.h"
#include "battle/movement/ITutorialSystem.h"
#include "battle/occupation/BuildingOccupyService.h"
#include "battle/stats/CachedStat.h"
#include "platform/core/Clock.h"
#include "platform/jobs/ParallelFor.h"

namespace brevok::Gameplays {
namespace {

constexpr const char* PausingTutorial = "ability_use";

// Rows read ahead of the one being filled.
constexpr std::size_t PrefetchDistance = 8;

glm::vec2 Waypoint(const FighterModel& model) {
    const int index = model.CurrentPathPointIndex;
    if (index < 0 || index >= model.Path.Count()) {
        return model.Position2D;
    }
    return model.Path.Points()[static_cast<std::size_t>(index)];
}

}  // namespace

FighterMovementSystem::FighterMovementSystem(FightersSpawner& spawner, BuildingOccupyService& occupy,
                                             FighterLifeService& life, platform::Clock& clock,
                                             ILevelController* levelController, ITutorialSystem* tutorials,
                                             IFightersFXManager* effects)
    : _fightersSpawner(spawner),
      _buildingOccupyService(occupy),
      _fighterLifeService(life),
      _clock(clock),
      _levelController(levelController),
      _tutorialSystem(tutorials),
      _fightersFXManager(effects) {}

void FighterMovementSystem::Initialize() {
    if (!_tutorialSystem) {
        return;
    }
    _tutorialStarted = _tutorialSystem->TutorialStarted.Subscribe([this](const std::string& id) {
        if (id == PausingTutorial) {
            _isPaused = true;
        }
    });
    _tutorialFinished = _tutorialSystem->TutorialFinished.Subscribe([this](const std::string& id) {
        if (id == PausingTutorial) {
            _isPaused = false;
        }
    });
}

void FighterMovementSystem::Dispose() {
    if (_tutorialSystem) {
        _tutorialSystem->TutorialStarted.Unsubscribe(_tutorialStarted);
        _tutorialSystem->TutorialFinished.Unsubscribe(_tutorialFinished);
    }
}

void FighterMovementSystem::Tick() {
    ProcessMovement(_clock.DeltaTime());
}

void FighterMovementSystem::MoveStore(FighterStore& store, bool isPaused, float deltaTime) {
    const std::size_t count = store.Size();
    const auto fighters = store.Column<FighterColumn::TheFighter>();
    const auto positions = store.Column<FighterColumn::Position>();
    const auto rotations = store.Column<FighterColumn::Rotation>();
    const auto destinations = store.Column<FighterColumn::Destination>();
    const auto speeds = store.Column<FighterColumn::Speed>();
    const auto radii = store.Column<FighterColumn::Radius>();
    const auto reached = store.Column<FighterColumn::Reached>();
    const auto nextPositions = store.Column<FighterColumn::NextPosition>();
    const auto nextRotations = store.Column<FighterColumn::NextRotation>();
    for (std::size_t i = 0; i < count; ++i) {
        // Fighters and their speed cells are scattered on the heap: ask for the fighter two steps
        // ahead and for the speed cell of the one whose record the step before brought in.
        if (i + 2 * PrefetchDistance < count) {
            __builtin_prefetch(&fighters[i + 2 * PrefetchDistance]->Data());
        }
        if (i + PrefetchDistance < count) {
            __builtin_prefetch(fighters[i + PrefetchDistance]->Data().SpeedStat);
        }
        const FighterModel& model = fighters[i]->Data();
        destinations[i] = Waypoint(model);
        speeds[i] = isPaused || !model.SpeedStat ? 0.0f : model.SpeedStat->Value();
        positions[i] = model.Position2D;
        rotations[i] = model.RotationZ;
        radii[i] = model.CollisionRadius;
    }

    const FighterMovementJobs::CalculatePositionsJob move{
        positions, rotations, destinations, speeds, ROTATION_SPEED, deltaTime, nextPositions, nextRotations};
    const FighterMovementJobs::CheckDestinationJob arrive{positions, destinations, radii, DISTANCE_TOLERANCE,
                                                          reached};
    // The arrival test reads only what the move leaves alone (the positions from before it), so a
    // batch runs both back to back: one pass over the pool instead of two.
    platform::ParallelFor(count, BatchSize, [&move, &arrive](std::size_t begin, std::size_t end) {
        move(begin, end);
        arrive(begin, end);
    });

    for (std::size_t i = 0; i < count; ++i) {
        if (i + PrefetchDistance < count) {
            __builtin_prefetch(&fighters[i + PrefetchDistance]->Data(), 1);
        }
        fighters[i]->SetPositionAndRotation(nextPositions[i], nextRotations[i]);
    }
}

void FighterMovementSystem::ProcessMovement(float deltaTime) {
    FighterStore& store = _fightersSpawner.Store();
    const std::size_t count = store.Size();
    if (count == 0) {
        return;
    }
    MoveStore(store, _isPaused, deltaTime);
    // Arrivals may remove fighters (their rows are emptied, not moved) and start sends (rows are
    // added past count), so the columns are read again each time.
    for (std::size_t i = 0; i < count; ++i) {
        if (store.Column<FighterColumn::Reached>()[i] == 0) {
            continue;
        }
        if (Fighter* fighter = store.Column<FighterColumn::TheFighter>()[i]) {
            MarkAsReachedDestination(*fighter);
        }
    }
}

void FighterMovementSystem::MarkAsReachedDestination(Fighter& fighter) {
    Building* target = fighter.Target();
    if (fighter.RemainingPathPoints() == 1 && fighter.Owner() == app::PlayerType::Player && target &&
        target->Owner() != app::PlayerType::Player && _fightersFXManager) {
        _fightersFXManager->PlayEffect(fighter, EFighterFXEffect::OCCUPY);
    }
    if (!fighter.MarkAsReachedDestination() || !target) {
        return;
    }
    const app::PlayerType killer = target->Owner();
    int overflow = 0;
    _buildingOccupyService.TryOccupy(*target, fighter, overflow);
    if (overflow > 0 && _fightersFXManager) {
        _fightersFXManager->PlayEffect(fighter, EFighterFXEffect::OVERFLOW);
    }
    _fighterLifeService.Kill(fighter, killer, EFighterFXEffect::NONE);
}

}  // namespace brevok::Gameplays
