// The gold rush while a battle runs. At activation some neutral buildings of the stage, drawn at
// random, become gold mines: each gets a production lock (a mine never grows fighters, whoever holds
// it) and, where the container can make scene objects, a mine view. Each battle step every mine held
// by an owner adds the mining rate times the step's length to that owner's score; the first owner to
// reach the target is the winner and the scores freeze. Every change is published as a snapshot.
// Deactivation gives the buildings back as they were. Steps run in battle time, so the scores stand
// still while the time scale is 0. Main thread only.
#pragma once

#include <utility>
#include <vector>

#include "app/types/PlayerType.h"
#include "battle/objectives/CombatObjectives.h"
#include "battle/step/IBattleRulesTickable.h"
#include "battle_rules/objectives/gold_rush/GoldRushObjectiveConfig.h"
#include "battle_rules/objectives/gold_rush/GoldRushObjectiveSnapshot.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/scene/Ref.h"

namespace platform::di {
class Container;
}

namespace brevok::Gameplays {
class BattleClock;
class Building;
class BuildingsEventsBus;
class ILevelController;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::CombatObjectives {

class GoldMineView;

class GoldRushObjectiveRuntime final : public BaseCombatObjectiveRuntime,
                                       public IBattleRulesTickable,
                                       public platform::di::IDisposable {
public:
    using Interfaces = platform::di::Interfaces<ICombatObjectiveRuntime, IBattleRulesTickable>;
    using Inject =
        platform::di::Inject<ILevelController&, BuildingsEventsBus&, const GoldRushObjectiveConfig&,
                             BattleClock&, platform::di::Container&>;
    // container makes the mine views; one without an object context runs the objective without them.
    GoldRushObjectiveRuntime(ILevelController& levelController, BuildingsEventsBus& buildingsEventsBus,
                             const GoldRushObjectiveConfig& config, BattleClock& clock,
                             platform::di::Container& container);
    ~GoldRushObjectiveRuntime() override;
    GoldRushObjectiveRuntime(const GoldRushObjectiveRuntime&) = delete;
    GoldRushObjectiveRuntime& operator=(const GoldRushObjectiveRuntime&) = delete;

    // Adds the step's mining to the holders' scores while the objective runs and has no winner.
    void Tick() override;
    // Lets the bus go; the mines are removed by deactivation, not here.
    void Dispose() override;

    // True when the building is one of the current mines.
    [[nodiscard]] bool IsMine(const Building& building) const;
    // The owner's score; 0 for an owner without an entry.
    [[nodiscard]] float GetScore(app::PlayerType owner) const;
    // The last published snapshot (inactive, with empty scores, before the first activation).
    [[nodiscard]] const GoldRushObjectiveSnapshot& Snapshot() const { return _snapshot; }
    // The current mines' buildings in placement order.
    [[nodiscard]] std::vector<Building*> MineBuildings() const;
    // The building's mine view; null when it is no mine or has no view.
    [[nodiscard]] GoldMineView* MineViewOf(const Building& building) const;

    // Raised at activation, before the active snapshot is published, with the snapshot stored until
    // then (the inactive one).
    platform::Event<const GoldRushObjectiveSnapshot&> OnActivated;
    platform::Event<const GoldRushObjectiveSnapshot&> SnapshotChanged;

protected:
    void OnActivate() override;
    void OnDeactivate() override;

private:
    struct GoldMine {
        Building* TheBuilding = nullptr;
        platform::Ref<GoldMineView> View;
    };

    void PlaceMines();
    void RemoveMines();
    [[nodiscard]] platform::Ref<GoldMineView> MakeMineView(Building& building);
    void ResetScores();
    void AddScore(app::PlayerType owner, float amount);
    void OnBuildingOwnerChanged(Building& building, app::PlayerType newOwner);
    void UpdateAndPublishSnapshot(bool isActive);

    ILevelController& _levelController;
    BuildingsEventsBus& _buildingsEventsBus;
    const GoldRushObjectiveConfig& _config;
    BattleClock& _clock;
    platform::di::Container& _diInstantiator;
    GoldRushScores _scores;
    std::vector<GoldMine> _goldMines;
    std::vector<Building*> _buildings;
    float _targetScore = 0.0f;
    app::PlayerType _winner = app::PlayerType::Neutral;
    GoldRushObjectiveSnapshot _snapshot;
    platform::SubscriptionId _ownerChangedSubscription = 0;
};

}  // namespace brevok::Gameplays::CombatObjectives
