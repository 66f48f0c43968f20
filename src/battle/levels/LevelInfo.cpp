/*
 * Hands each stage of a level the state that follows from comparing its index with the current
 * index, so one number decides which stage is captured, played or waiting. ChangeCurrentStage has
 * to run first, because it sets the stage pointer that the start and impact steps dereference.
 * Impacts applied at the start are kept as handles, and disposing those handles takes the impacts
 * back.
 */
#include "battle/levels/LevelInfo.h"

#include <algorithm>
#include <cassert>

#include "app/types/PlayerTypeExtensions.h"
#include "battle/buildings/Building.h"
#include "battle/stats/StatsController.h"
#include "battle/data/BattleState.h"

namespace brevok::Gameplays {

LevelInfo::LevelInfo(std::string name, CameraSettings camera, std::vector<std::unique_ptr<Stage>> stages,
                     StatsController& stats, BattleRandom& random, std::unique_ptr<BattleState> state)
    : _name(std::move(name)),
      _cameraSettings(camera),
      _statsController(stats),
      _random(random),
      _state(std::move(state)),
      _stages(std::move(stages)) {
    assert(!_stages.empty() && "LevelInfo: a level needs a stage");
}

LevelInfo::~LevelInfo() {
    RemoveCommonImpactsForLastStage();
}

std::span<Building* const> LevelInfo::CurrentBuildings() const {
    return _currentStage ? _currentStage->Buildings() : std::span<Building* const>{};
}

LevelInfo::Capacity LevelInfo::PoolCapacity() const {
    Capacity capacity;
    for (const std::unique_ptr<Stage>& stage : _stages) {
        for (const Building* building : stage->Buildings()) {
            // The larger of limit and population counts, and the 0 keeps a negative value out of
            // the unsigned cast. Two buildings, one with limit 20 and population 35, the other
            // with limit 10 and population 4, give 45 units and a largest building of 35.
            const auto units = static_cast<std::size_t>(
                std::max({0, building->GetPopulation().CurrentPopulationLimit(), building->CurrentPopulation()}));
            ++capacity.Buildings;
            capacity.Units += units;
            capacity.LargestBuilding = std::max(capacity.LargestBuilding, units);
        }
    }
    return capacity;
}

// With three stages and current index 1, the answers for 0, 1 and 2 are Captured, Current and
// Await.
StageState LevelInfo::StateOf(int index) const {
    if (index < _currentStageIndex) {
        return StageState::Captured;
    }
    return index == _currentStageIndex ? StageState::Current : StageState::Await;
}

void LevelInfo::ChangeCurrentStage(int& stageIndex, int maxBots) {
    stageIndex = std::clamp(stageIndex, 0, StagesCount() - 1);
    // StateOf reads this index, so it must be set before the loop asks for the states.
    _currentStageIndex = stageIndex;
    for (int i = 0; i < StagesCount(); ++i) {
        Stage& stage = GetStage(i);
        stage.SetStartOwners(StateOf(i));
        stage.ChangeStageVisibleState(StateOf(i), false);
        if (StateOf(i) == StageState::Current) {
            _currentStage = &stage;
        }
    }
    PrepareCurrentStage(stageIndex);
    // Handlers run with the new stage already current, but before its spawns are selected and its
    // path caches calculated.
    StageChanged.Invoke(*_currentStage);
    const auto& allBots = app::PlayerTypeExtensions::BOTS;
    // The clamp keeps the iterator range below inside BOTS: -2 gives no bots, and a count above
    // the list's size gives the whole list.
    const auto botsCount = static_cast<std::size_t>(std::clamp(maxBots, 0, static_cast<int>(allBots.size())));
    _currentStage->SelectSpawns(std::vector<app::PlayerType>(allBots.begin(), allBots.begin() + botsCount),
                                _random);
    _currentStage->ShowCurrentBuildings();
    for (Building* building : _currentStage->Buildings()) {
        building->CalculatePathCaches(_currentStage->Buildings());
    }
}

void LevelInfo::PrepareCurrentStage(int stageIndex) {
    _currentStageIndex = stageIndex;
    for (int i = 0; i < StagesCount(); ++i) {
        GetStage(i).SetupStageState(StateOf(i));
    }
}

void LevelInfo::PreStartCurrentStage() {
    for (int i = 0; i < StagesCount(); ++i) {
        Stage& stage = GetStage(i);
        const StageState state = StateOf(i);
        if (state == StageState::Current) {
            stage.SetupStageState(state);
            for (Building* building : stage.Buildings()) {
                building->SetVisibleState(true);
            }
        } else {
            stage.SetStartOwners(state);
            stage.ChangeStageVisibleState(state, false);
        }
    }
}

void LevelInfo::ActivateGame() {
    for (int i = 0; i < StagesCount(); ++i) {
        GetStage(i).ChangeStageActiveState(StateOf(i));
    }
}

void LevelInfo::StartCurrentStage() {
    ActivateGame();
    ApplyCommonImpactsForCurrentStage();
}

void LevelInfo::ApplyCommonImpactsForCurrentStage() {
    // Dropping the earlier handles first keeps a repeated start from stacking the same impacts
    // twice.
    RemoveCommonImpactsForLastStage();
    for (const StatImpact& impact : _currentStage->GetImpacts()) {
        _impactHandles.push_back(_statsController.ApplyCommonImpact(impact));
    }
}

void LevelInfo::RemoveCommonImpactsForLastStage() {
    for (StatImpactHandle& handle : _impactHandles) {
        handle.Dispose();
    }
    _impactHandles.clear();
}

}  // namespace brevok::Gameplays
