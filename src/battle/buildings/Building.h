// One building of the battle map: its owner, its population (and the stats it grows by), its lanes
// to the other buildings of its stage, its stage state, whether it takes part in the battle, and
// the selection that touch input shows. Every owner change and population change is also relayed to
// BuildingsEventsBus. A stat target: it raises Cleared first thing in an owner change, when it is
// deactivated and when it is destroyed. A view onto its row of the battle's tables (BattleState),
// where its owner, stage state, switches, position and scales live, with its population at the same
// index; the object owned by its stage keeps the events, the stats and the lanes; what its views should show
// (highlights, shakes, effects) and the capture's sound and haptic tick are recorded in the battle's
// step events, handed out after the frame's steps. Main thread only.
#pragma once

#include <memory>
#include <span>

#include <glm/vec2.hpp>

#include "app/types/PlayerType.h"
#include "battle/buildings/BuildingSettings.h"
#include "battle/buildings/EBuildingEffectType.h"
#include "battle/buildings/PathHolder.h"
#include "battle/population/Population.h"
#include "battle/population/PopulationStatsData.h"
#include "battle/state/StageState.h"
#include "battle/stats/IImpactable.h"
#include "battle/data/BattleState.h"
#include "battle/data/BattleStepEvents.h"
#include "platform/core/Event.h"

namespace brevok::Gameplays {

class BuildingsEventsBus;
class CachedStat;
class IUpgradesController;
class StatsController;

class Building final : public IImpactable {
public:
    // Adds the building's rows to state and assigns the start owner at once (OwnerChanged is raised
    // already here, with no listener). Everything given must outlive the building; the step events
    // may be null (nothing is shown); without a state the building keeps a table of its own.
    Building(const BuildingSettings& settings, StatsController& stats, BuildingsEventsBus& buildingsEvents,
             const BattleClock& clock, IUpgradesController* upgrades, BattleStepEvents* stepEvents,
             BattleState* state = nullptr);
    ~Building();
    Building(const Building&) = delete;
    Building& operator=(const Building&) = delete;

    // Before the first frame: the stats record and the population start, the selection is reset.
    void Start();
    // Resets the selection (a reused map).
    void Init() { Deselect(); }

    [[nodiscard]] app::PlayerType Owner() const override { return Row().Owner; }
    [[nodiscard]] bool IsFirstPlayer() const { return Row().Owner == app::PlayerType::Player; }
    [[nodiscard]] Population& GetPopulation() { return *_population; }
    [[nodiscard]] const Population& GetPopulation() const { return *_population; }
    [[nodiscard]] PopulationStatsData& StatsData() { return *_statsData; }
    [[nodiscard]] int CurrentPopulation() const { return _population->CurrentPopulation(); }
    // The battle time of the population's last block (Population::LastBlockTimestamp).
    [[nodiscard]] double LastBlockTimestamp() const { return _population->LastBlockTimestamp(); }
    // The current value of the owner's Speed stat.
    [[nodiscard]] float FightersSpeed() const;
    [[nodiscard]] float LocalScale() const { return Row().LocalScale; }
    // The world scale when made: the building's radius and the scale of fighters sent to it.
    [[nodiscard]] float LossyScale() const { return Row().LossyScale; }
    [[nodiscard]] StageState CurrentStageState() const { return Row().CurrentStageState; }
    [[nodiscard]] bool IsActive() const { return Row().IsActive; }
    [[nodiscard]] bool IsLockedActive() const { return Row().IsLockedActive; }
    [[nodiscard]] bool IsSelected() const { return Row().IsSelected; }
    [[nodiscard]] bool IsInvincibilityActive() const { return Row().IsInvincibilityActive; }
    [[nodiscard]] bool IsPopulationCounterVisibleByModifier() const {
        return Row().IsPopulationCounterVisibleByModifier;
    }
    [[nodiscard]] glm::vec2 Position2D() const { return Row().Position; }
    // The tables the building's state lives in, and its index there.
    [[nodiscard]] BattleState& State() const { return *_state; }
    [[nodiscard]] std::size_t Index() const { return _index; }
    [[nodiscard]] const BuildingSettings& Settings() const { return _settings; }
    [[nodiscard]] const PathHolder& Paths() const { return *_pathHolder; }

    // Owner assignments; none skips an assignment to the same owner.
    void SetStartOwner(app::PlayerType owner) { ChangeOwner(owner); }
    void ChangeOwnerByOccupy(app::PlayerType owner) { ChangeOwner(owner); }
    void Neutralize() { ChangeOwner(app::PlayerType::Neutral); }
    void DebugSetOwnerPlayer() { ChangeOwner(app::PlayerType::Player); }

    void SetStageState(StageState state);
    // While locked, SetActiveState is ignored.
    void SetLockedActiveState(bool isLocked) { Row().IsLockedActive = isLocked; }
    // Sets the building and its population active; deactivating raises Cleared after ActiveStateChanged.
    void SetActiveState(bool isActive);
    void SetVisibleState(bool isVisible);
    void SetPopulationCounterVisibleByModifier(bool isVisible);

    // The average half width of the outgoing lanes.
    [[nodiscard]] float GetBurstWidth() const { return _pathHolder->AveragePathWith(); }
    // Throws std::out_of_range naming "effectType" for a type without a switch.
    void SetBuildingEffectActive(EBuildingEffectType effectType, bool isActive);
    void PlayOneShotBuildingEffect(EBuildingEffectType effectType);
    // Feedback after a fighter reached the building, recorded for after the step: a shake (and a
    // light haptic tick for the player's fighter) on an enemy attack; on a capture the player won or
    // lost, the capture sound; a captured selected building is deselected. Only the fighter's owner
    // is read, so it comes as its stat target and buildings need not know fighters.
    void ApplyOccupyResult(const IImpactable& fighter, app::PlayerType ownerBeforeOccupy, bool isEnemyAttack,
                           bool isCaptured);

    void Select();
    void Deselect();
    void SelectAsSource();
    void SelectAsTarget();
    void HideSelection();

    // Removes min(amount, count) whole units and stamps the block time when it removed any.
    int RemovePopulation(int amount);
    // Fractional damage; stamps the block time when it took any.
    float RemovePopulation(float amount);

    // Drops the cached lanes and builds one to every building of the list.
    void CalculatePathCaches(std::span<Building* const> buildings);
    // The lane to target; null for the building itself; throws std::out_of_range outside the stage.
    [[nodiscard]] const Way::Nodes* GetPath(const Building& target) const {
        return _pathHolder->GetPath(target);
    }

    platform::Event<Building&, app::PlayerType, app::PlayerType> OwnerChanged;
    platform::Event<Building&, StageState> StageStateChanged;
    platform::Event<Building&, bool> ActiveStateChanged;
    platform::Event<Building&, bool> SelectedStateChanged;
    platform::Event<Building&, bool> PopulationCounterVisibleByModifierChanged;

private:
    [[nodiscard]] BuildingRow& Row() const { return _state->BuildingAt(_index); }
    void ChangeOwner(app::PlayerType owner);
    // Records a look of this building for its views.
    void Show(EBattleStepEvent kind, int effect = 0, bool isOn = false);

    // Set before everything else: the population and the start owner are written there.
    std::unique_ptr<BattleState> _ownState;
    BattleState* _state = nullptr;
    std::size_t _index = 0;
    BuildingSettings _settings;
    StatsController& _statsController;
    BuildingsEventsBus& _buildingsEvents;
    BattleStepEvents* _stepEvents = nullptr;
    std::unique_ptr<PopulationStatsData> _statsData;
    std::unique_ptr<Population> _population;
    std::unique_ptr<PathHolder> _pathHolder;
    CachedStat* _fighterSpeedCachedStat = nullptr;
    platform::SubscriptionId _populationSubscription = 0;
};

}  // namespace brevok::Gameplays
