/*
 * Changes to a building go first into its row, then out as events to listeners in the battle,
 * while visual and sound cues go through Show into the step events recorder. The constructor,
 * occupation, neutralizing and the debug switch all meet in ChangeOwner, which moves the
 * population and the speed stat to the new owner before it announces the change. Start has to
 * follow construction, since it starts the stats before the population. Effects, selection and
 * occupy feedback mostly record cues and seldom touch the row.
 */
#include "battle/buildings/Building.h"

#include <stdexcept>
#include <string>

#include "app/types/EUpgradeType.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/stats/CachedStat.h"
#include "battle/stats/StatsController.h"

namespace brevok::Gameplays {

// The initializers run in the order the members are declared: the state pointer must be set before
// AddBuilding gives the index, and the stats and index must exist before the population takes
// them.
Building::Building(const BuildingSettings& settings, StatsController& stats,
                   BuildingsEventsBus& buildingsEvents, const BattleClock& clock,
                   IUpgradesController* upgrades, BattleStepEvents* stepEvents, BattleState* state)
    : _ownState(state ? nullptr : std::make_unique<BattleState>(1)),
      _state(state ? state : _ownState.get()),
      _index(_state->AddBuilding()),
      _settings(settings),
      _statsController(stats),
      _buildingsEvents(buildingsEvents),
      _stepEvents(stepEvents),
      _statsData(std::make_unique<PopulationStatsData>(settings.PopulationStats, stats, upgrades)),
      _population(std::make_unique<Population>(*_statsData, clock, *this, stepEvents, *_state, _index)),
      _pathHolder(std::make_unique<PathHolder>(settings.Lanes, settings.Scale)) {
    BuildingRow& row = Row();
    row.Position = settings.Position;
    row.LocalScale = settings.Scale;
    row.LossyScale = settings.Scale;
    // Subscribed before the start owner is assigned, so a population update raised during that
    // assignment already reaches the bus.
    _populationSubscription = _population->PopulationUpdated.Subscribe(
        [this](int amount) { _buildingsEvents.InvokePopulationUpdated(*this, *_population, amount); });
    ChangeOwner(settings.StartOwner);
}

Building::~Building() {
    // Raised while the population, stats and lanes still exist, so listeners can still read the
    // building.
    Cleared.Invoke(*this);
    _population->PopulationUpdated.Unsubscribe(_populationSubscription);
}

void Building::Start() {
    _statsData->Start(*this, OwnerChanged);
    _population->Start();
    Deselect();
}

// With no recorder the cue is dropped, but the callers' row changes and events still happen.
void Building::Show(EBattleStepEvent kind, int effect, bool isOn) {
    if (_stepEvents) {
        _stepEvents->RecordBuilding(kind, *this, effect, isOn);
    }
}

float Building::FightersSpeed() const {
    return _fighterSpeedCachedStat ? _fighterSpeedCachedStat->Value() : 0.0f;
}

void Building::ChangeOwner(app::PlayerType owner) {
    // Comes before the row is written, so a Cleared listener that reads Owner() gets the old
    // owner. When a Player building is neutralized, Cleared sees Player, while OwnerChanged sees
    // Neutral in the row and gets Player as the old owner.
    Cleared.Invoke(*this);
    const app::PlayerType oldOwner = Row().Owner;
    Row().Owner = owner;
    _population->ResetFractionalDamage();
    _population->SetOwner(owner);
    // The stat is looked up per owner, so a pointer kept from before the change would go on giving
    // the former owner's speed.
    _fighterSpeedCachedStat = &_statsController.GetCachedStat(owner, app::EUpgradeType::Speed);
    OwnerChanged.Invoke(*this, owner, oldOwner);
    _buildingsEvents.InvokeOwnerChanged(*this, owner, oldOwner);
}

void Building::SetStageState(StageState state) {
    Row().CurrentStageState = state;
    StageStateChanged.Invoke(*this, state);
}

void Building::SetActiveState(bool isActive) {
    // The lock blocks switching in both directions and raises no event.
    if (Row().IsLockedActive) {
        return;
    }
    Row().IsActive = isActive;
    _population->SetActiveState(isActive);
    ActiveStateChanged.Invoke(*this, isActive);
    if (!isActive) {
        Cleared.Invoke(*this);
    }
}

void Building::SetVisibleState(bool isVisible) {
    Show(EBattleStepEvent::BuildingVisible, 0, isVisible);
}

void Building::SetPopulationCounterVisibleByModifier(bool isVisible) {
    Row().IsPopulationCounterVisibleByModifier = isVisible;
    PopulationCounterVisibleByModifierChanged.Invoke(*this, isVisible);
}

void Building::SetBuildingEffectActive(EBuildingEffectType effectType, bool isActive) {
    const int effect = static_cast<int>(effectType);
    auto durationEffect = [&] {
        Show(isActive ? EBattleStepEvent::BuildingEffectStarted : EBattleStepEvent::BuildingEffectStopped,
             effect);
    };
    switch (effectType) {
        case EBuildingEffectType::LEADER_INVINCIBILITY:
            Row().IsInvincibilityActive = isActive;
            durationEffect();
            return;
        case EBuildingEffectType::LEADER_PRODUCTION_BOOST:
            Show(EBattleStepEvent::BuildingBoostBump, 0, isActive);
            if (isActive) {
                // Recorded only on switching on; switching off leaves just the bump cue with
                // false.
                Show(EBattleStepEvent::BuildingOneShotEffect, effect);
            }
            return;
        case EBuildingEffectType::LEADER_FREEZE:
            Show(EBattleStepEvent::BuildingMiniShake, 0, isActive);
            durationEffect();
            return;
        case EBuildingEffectType::LEADER_POISON:
        case EBuildingEffectType::IRON_DEFENCE:
        case EBuildingEffectType::OVERFLOW:
            durationEffect();
            return;
        default:
            throw std::out_of_range("effectType: " + std::to_string(static_cast<int>(effectType)));
    }
}

void Building::PlayOneShotBuildingEffect(EBuildingEffectType effectType) {
    Show(EBattleStepEvent::BuildingOneShotEffect, static_cast<int>(effectType));
}

void Building::ApplyOccupyResult(const IImpactable& fighter, app::PlayerType ownerBeforeOccupy,
                                 bool isEnemyAttack, bool isCaptured) {
    const bool byPlayer = fighter.Owner() == app::PlayerType::Player;
    if (isEnemyAttack) {
        Show(EBattleStepEvent::BuildingShaken);
        if (byPlayer) {
            Show(EBattleStepEvent::LightImpact);
        }
    }
    if (isCaptured) {
        // The former owner comes as an argument because the row may already name the new one. A
        // capture between two sides that are both not Player makes no sound.
        if (ownerBeforeOccupy == app::PlayerType::Player || byPlayer) {
            Show(EBattleStepEvent::CaptureSound);
        }
        if (Row().IsSelected) {
            Deselect();
        }
    }
}

void Building::Select() {
    Row().IsSelected = true;
    SelectedStateChanged.Invoke(*this, true);
}

// Raises the event and records the cue even if the building was not selected, which lets Start and
// Init use it as a reset.
void Building::Deselect() {
    Row().IsSelected = false;
    SelectedStateChanged.Invoke(*this, false);
    Show(EBattleStepEvent::BuildingHighlightsHidden);
}

void Building::SelectAsSource() {
    Select();
    Show(EBattleStepEvent::BuildingSelectionShown);
}

// Leaves IsSelected alone, so HideSelection is enough to take the aim away again.
void Building::SelectAsTarget() {
    Show(EBattleStepEvent::BuildingAimShown, 0, Row().Owner == app::PlayerType::Player);
}

void Building::HideSelection() {
    Show(EBattleStepEvent::BuildingHighlightsHidden);
}

int Building::RemovePopulation(int amount) {
    const int removed = _population->Remove(amount);
    // A call that removes nothing leaves the last block time as it was.
    if (removed >= 1) {
        _population->Block();
    }
    return removed;
}

// The argument's type picks the overload: 1 removes whole units, 0.5f deals fractional damage, and
// here even a removed 0.25 stamps the block time.
float Building::RemovePopulation(float amount) {
    const float removed = _population->Remove(amount);
    if (removed > 0.0f) {
        _population->Block();
    }
    return removed;
}

void Building::CalculatePathCaches(std::span<Building* const> buildings) {
    _pathHolder->ClearAllCache();
    _pathHolder->GeneratePathCache(*this, buildings);
}

}  // namespace brevok::Gameplays
