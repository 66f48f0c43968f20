/*
 * Turns neutral buildings into mines and the time they are held into scores. OnActivate takes the
 * stage's buildings, places the mines, seeds the scores and listens for owner changes; Tick then
 * adds the mining, and AddScore fixes the winner. Changes reach readers through
 * UpdateAndPublishSnapshot, which stores _snapshot and raises SnapshotChanged. Tick checks that
 * same stored snapshot before it runs, so publishing is also what starts and stops the scoring.
 * OnDeactivate undoes the setup and needs the mines' buildings to be still alive.
 */
#include "battle_rules/objectives/gold_rush/GoldRushObjectiveRuntime.h"

#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "app/collections/ListHelper.h"
#include "app/types/PlayerTypeExtensions.h"
#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/state/BattleClock.h"
#include "battle_rules/objectives/gold_rush/GoldMineView.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/di/ObjectContext.h"
#include "platform/scene/GameObject.h"

namespace brevok::Gameplays::CombatObjectives {
namespace {

std::string_view OwnerName(app::PlayerType owner) {
    return app::PlayerTypeExtensions::Name(owner);
}

}  // namespace

GoldRushObjectiveRuntime::GoldRushObjectiveRuntime(ILevelController& levelController,
                                                   BuildingsEventsBus& buildingsEventsBus,
                                                   const GoldRushObjectiveConfig& config, BattleClock& clock,
                                                   platform::di::Container& container)
    : BaseCombatObjectiveRuntime(ECombatObjectiveType::GOLD_RUSH),
      _levelController(levelController),
      _buildingsEventsBus(buildingsEventsBus),
      _config(config),
      _clock(clock),
      _diInstantiator(container) {
    // Publishing here gives Snapshot() a non-null Scores pointer before the first activation.
    UpdateAndPublishSnapshot(false);
}

GoldRushObjectiveRuntime::~GoldRushObjectiveRuntime() = default;

// The handler on the bus captures this, so it has to be gone before the runtime is.
void GoldRushObjectiveRuntime::Dispose() {
    _buildingsEventsBus.BuildingOwnerChanged.Unsubscribe(_ownerChangedSubscription);
    _ownerChangedSubscription = 0;
}

void GoldRushObjectiveRuntime::OnActivate() {
    _buildings.clear();
    // Without a current level the list stays empty, and the rush runs with no mines and no score
    // entries.
    if (LevelInfo* level = _levelController.CurrentLevel()) {
        const auto current = level->CurrentBuildings();
        _buildings.assign(current.begin(), current.end());
    }
    PlaceMines();
    ResetScores();
    _targetScore = _config.TargetScore();
    _winner = app::PlayerType::Neutral;
    // Dropping the former subscription first keeps a repeated activation from leaving two handlers
    // on the bus.
    _buildingsEventsBus.BuildingOwnerChanged.Unsubscribe(_ownerChangedSubscription);
    _ownerChangedSubscription = _buildingsEventsBus.BuildingOwnerChanged.Subscribe(
        [this](Building& building, app::PlayerType newOwner, app::PlayerType) {
            OnBuildingOwnerChanged(building, newOwner);
        });
    platform::Log::Info("GoldRushObjectiveRuntime", "OnActivate",
                        fmt::format("gold rush on: {} mine(s), {:g} per second each, target score {:g}",
                                    _goldMines.size(), _config.MiningRate(), _targetScore));
    OnActivated.Invoke(_snapshot);
    // From this publish on Tick adds scores. The target and the winner have to be set before it,
    // because the snapshot copies both.
    UpdateAndPublishSnapshot(true);
}

void GoldRushObjectiveRuntime::OnDeactivate() {
    _buildingsEventsBus.BuildingOwnerChanged.Unsubscribe(_ownerChangedSubscription);
    _ownerChangedSubscription = 0;
    RemoveMines();
    _buildings.clear();
    _scores.clear();
    _winner = app::PlayerType::Neutral;
    _targetScore = 0.0f;
    // With _winner back at Neutral the snapshot is neither active nor completed, and its Scores
    // points to the emptied map.
    UpdateAndPublishSnapshot(false);
}

// Walks a shuffled copy of _buildings and takes neutral ones until MineCount is reached; too few
// neutral buildings just give fewer mines. With a count of 2 and shuffled owners Player, Neutral,
// Neutral, Neutral, the second and third buildings become mines. Clearing the old mines first
// releases their locks and starts the count at 0.
void GoldRushObjectiveRuntime::PlaceMines() {
    RemoveMines();
    std::vector<Building*> shuffled = _buildings;
    app::ListHelper::ShuffleWithoutAllocation(shuffled);
    for (Building* building : shuffled) {
        if (static_cast<int>(_goldMines.size()) >= _config.MineCount()) {
            break;
        }
        if (building->Owner() != app::PlayerType::Neutral) {
            continue;
        }
        platform::Ref<GoldMineView> view = MakeMineView(*building);
        if (GoldMineView* mine = view.Get()) {
            mine->Attach(*building);
            mine->ApplyMiningState(building->Owner());
        }
        // The mine is recorded even when it has no view, so scoring does not depend on anything
        // being shown.
        _goldMines.push_back({building, view});
        building->GetPopulation().SetLockedPopulationProduction(true);
        platform::Log::Info("GoldRushObjectiveRuntime", "PlaceMines",
                            "gold mine placed on " + building->Settings().Name);
    }
}

// Returns an empty Ref when the container cannot make scene objects, when the template gives no
// object, or when that object has no GoldMineView.
platform::Ref<GoldMineView> GoldRushObjectiveRuntime::MakeMineView(Building& building) {
    platform::di::ObjectContext* objects = _diInstantiator.GetObjectContext();
    if (objects == nullptr || objects->scene == nullptr || objects->assets == nullptr) {
        return {};
    }
    platform::GameObject* made = platform::di::InstantiateTemplate(
        _diInstantiator, _config.GoldMineViewTemplate(), &objects->Group("GoldMines"));
    if (made == nullptr) {
        return {};
    }
    GoldMineView* view = made->GetComponent<GoldMineView>();
    if (view == nullptr) {
        platform::Log::Error("GoldRushObjectiveRuntime", "MakeMineView",
                             _config.GoldMineViewTemplate() + " has no GoldMineView; the mine on " +
                                 building.Settings().Name + " is not shown");
        // The object is of no use without its view component, so it is removed instead of being
        // left in the group.
        platform::Destroy(*made);
        return {};
    }
    return platform::Ref<GoldMineView>(view);
}

void GoldRushObjectiveRuntime::RemoveMines() {
    for (GoldMine& mine : _goldMines) {
        // The lock is lifted for every mine, with or without a view, or the building would stay
        // unable to produce after the rush.
        mine.TheBuilding->GetPopulation().SetLockedPopulationProduction(false);
        if (GoldMineView* view = mine.View.Get()) {
            view->Detach();
            platform::Destroy(view->GetGameObject());
        }
    }
    _goldMines.clear();
}

// Gives each owner on the stage one entry at 0; try_emplace ignores repeats, so an owner of three
// buildings still gets one. Neutral gets an entry too when neutral buildings exist, but Tick never
// adds to it.
void GoldRushObjectiveRuntime::ResetScores() {
    _scores.clear();
    for (const Building* building : _buildings) {
        _scores.try_emplace(building->Owner(), 0.0f);
    }
}

void GoldRushObjectiveRuntime::Tick() {
    if (!_snapshot.IsActive || _snapshot.IsCompleted) {
        return;
    }
    // Each held mine pays this amount once. At a rate of 2 per second and a step of 0.05 s it is
    // 0.1, so an owner of three mines gains 0.3 in the step.
    const float amount = static_cast<float>(_clock.StepLength()) * _config.MiningRate();
    bool hasMined = false;
    for (const GoldMine& mine : _goldMines) {
        const app::PlayerType owner = mine.TheBuilding->Owner();
        if (owner != app::PlayerType::Neutral) {
            AddScore(owner, amount);
            hasMined = true;
        }
    }
    // One publish covers the whole step, however many mines paid; a step in which every mine is
    // neutral publishes nothing.
    if (hasMined) {
        UpdateAndPublishSnapshot(true);
    }
}

// Adds to the owner's entry, creating it at 0 if missing. Only the first to reach the target
// becomes the winner, but the rest of the step's mines still pay: with a target of 100, two owners
// at 99 and an amount of 2, both end at 101 and the one whose mine was placed earlier wins.
void GoldRushObjectiveRuntime::AddScore(app::PlayerType owner, float amount) {
    float& score = _scores[owner];
    score += amount;
    if (_winner == app::PlayerType::Neutral && score >= _targetScore) {
        _winner = owner;
        platform::Log::Info(
            "GoldRushObjectiveRuntime", "AddScore",
            fmt::format("{} reached the target score {:g} first", OwnerName(owner), _targetScore));
    }
}

void GoldRushObjectiveRuntime::OnBuildingOwnerChanged(Building& building, app::PlayerType newOwner) {
    const auto found = std::find_if(_goldMines.begin(), _goldMines.end(), [&building](const GoldMine& mine) {
        return mine.TheBuilding == &building;
    });
    // The bus reports every building, so those that are not mines are passed over.
    if (found == _goldMines.end()) {
        return;
    }
    if (GoldMineView* view = found->View.Get()) {
        view->ApplyMiningState(newOwner);
    }
    platform::Log::Info(
        "GoldRushObjectiveRuntime", "OnBuildingOwnerChanged",
        fmt::format("gold mine on {} now held by {}", building.Settings().Name, OwnerName(newOwner)));
    UpdateAndPublishSnapshot(true);
}

void GoldRushObjectiveRuntime::UpdateAndPublishSnapshot(bool isActive) {
    // Stored before the event is raised, so a listener that calls Snapshot() sees the state it was
    // handed. Completion is derived from the winner, which keeps the two in step.
    _snapshot = {isActive, &_scores, _targetScore, _winner, _winner != app::PlayerType::Neutral};
    SnapshotChanged.Invoke(_snapshot);
}

bool GoldRushObjectiveRuntime::IsMine(const Building& building) const {
    return std::any_of(_goldMines.begin(), _goldMines.end(),
                       [&building](const GoldMine& mine) { return mine.TheBuilding == &building; });
}

float GoldRushObjectiveRuntime::GetScore(app::PlayerType owner) const {
    // A lookup with find adds no entry for an unknown owner.
    const auto found = _scores.find(owner);
    return found != _scores.end() ? found->second : 0.0f;
}

std::vector<Building*> GoldRushObjectiveRuntime::MineBuildings() const {
    std::vector<Building*> buildings;
    buildings.reserve(_goldMines.size());
    for (const GoldMine& mine : _goldMines) {
        buildings.push_back(mine.TheBuilding);
    }
    return buildings;
}

GoldMineView* GoldRushObjectiveRuntime::MineViewOf(const Building& building) const {
    for (const GoldMine& mine : _goldMines) {
        if (mine.TheBuilding == &building) {
            return mine.View.Get();
        }
    }
    return nullptr;
}

}  // namespace brevok::Gameplays::CombatObjectives
