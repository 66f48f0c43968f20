/*
 * Keeps one list entry per boosted building, holding the owner it is boosted for and the handle
 * that takes the stat impact back. Activation and captures add entries through
 * ApplyImpactToBuilding; the end of an effect, a loss of the building, a level unload and disposal
 * remove them through RemoveImpactFromBuilding. These two methods keep the impact, the entry and
 * the visible effect together. The owner's stored impact has to be present for an activation, a
 * capture or the end of an effect to do anything.
 */
#include "abilities/leader/LeaderProductionBoostBehaviour.h"

#include "abilities/leader/AbilitiesSoundsPlayer.h"
#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/stats/StatsController.h"

namespace brevok::Abilities {

namespace {

constexpr std::size_t ReservedBuildings = 64;
constexpr auto BoostEffect = Gameplays::EBuildingEffectType::LEADER_PRODUCTION_BOOST;

}  // namespace

LeaderProductionBoostBehaviour::LeaderProductionBoostBehaviour(Gameplays::StatsController& stats,
                                                               Gameplays::ILevelController& levelController,
                                                               Gameplays::BuildingsEventsBus& buildingsEvents,
                                                               AbilitiesSoundsPlayer& sounds)
    : _statsController(stats),
      _levelController(levelController),
      _buildingsEvents(buildingsEvents),
      _abilitiesSoundsPlayer(sounds) {
    _boosts.reserve(ReservedBuildings);
    _ending.reserve(ReservedBuildings);
}

void LeaderProductionBoostBehaviour::InternalApply(app::PlayerType owner, int level) {
    BaseLeaderAbilityBehaviour::InternalApply(owner, level);
    // Only stores the impact. Buildings boosted earlier are not touched here; those boosted from
    // now on get the new value.
    _impacts[Skills::OwnerIndex(owner)] =
        Gameplays::StatImpact{app::EUpgradeType::Spawn, Gameplays::EOperationType::MULTIPLY_CUMULATIVE,
                              SkillConfig->GetValue(level)};
}

void LeaderProductionBoostBehaviour::InternalRemove(app::PlayerType owner) {
    // The effect is stopped while the impact is still stored, because RemoveImpact does nothing
    // for an owner without one; clearing the slot first could leave that owner's buildings
    // boosted.
    StopEffect(owner);
    _impacts[Skills::OwnerIndex(owner)].reset();
}

bool LeaderProductionBoostBehaviour::TryActivateInternal(app::PlayerType owner,
                                                         platform::CancellationToken token) {
    const std::optional<Gameplays::StatImpact>& impact = _impacts[Skills::OwnerIndex(owner)];
    if (!impact || IsEffectRunning(owner)) {
        return false;
    }
    if (const Gameplays::LevelInfo* level = _levelController.CurrentLevel()) {
        for (Gameplays::Building* building : level->CurrentBuildings()) {
            if (building->Owner() == owner) {
                ApplyImpactToBuilding(*building, owner, *impact);
            }
        }
    }
    _abilitiesSoundsPlayer.PlaySound(app::ESkillType::LeaderProductionBoost);
    // Started after the buildings are boosted, so that even an effect ending at once finds all the
    // entries it has to remove.
    StartTimedEffect(owner, token);
    return true;
}

void LeaderProductionBoostBehaviour::ApplyImpactToBuilding(Gameplays::Building& building,
                                                           app::PlayerType owner,
                                                           const Gameplays::StatImpact& impact) {
    // Keeps to one entry per building. FindBoost returns the first match, so a second entry would
    // hide behind it and its impact would stack. The removal also switches the look off, which is
    // why it is switched on last.
    RemoveImpactFromBuilding(building);
    _boosts.push_back({&building, owner, _statsController.ApplyTargetImpact(building, impact)});
    building.SetBuildingEffectActive(BoostEffect, true);
}

void LeaderProductionBoostBehaviour::RemoveImpactFromBuilding(Gameplays::Building& building) {
    if (BuildingBoost* boost = FindBoost(building)) {
        // After a capture the stats dropped the impact already; disposing then is harmless.
        boost->Handle.Dispose();
        // The last entry fills the gap, so nothing else shifts but the order is not kept: removing
        // A from A, B, C leaves C, B. The check avoids moving an entry onto itself.
        if (boost != &_boosts.back()) {
            *boost = std::move(_boosts.back());
        }
        _boosts.pop_back();
    }
    building.SetBuildingEffectActive(BoostEffect, false);
}

void LeaderProductionBoostBehaviour::RemoveImpact(app::PlayerType owner) {
    if (!_impacts[Skills::OwnerIndex(owner)]) {
        return;
    }
    // The buildings are collected first because each removal moves the last entry into the gap,
    // where a direct walk over the boosts would skip it. Boosts of other owners stay.
    _ending.clear();
    for (const BuildingBoost& boost : _boosts) {
        if (boost.Owner == owner) {
            _ending.push_back(boost.TheBuilding);
        }
    }
    for (Gameplays::Building* building : _ending) {
        RemoveImpactFromBuilding(*building);
    }
    _ending.clear();
}

void LeaderProductionBoostBehaviour::SubscribeSpecific() {
    _subscriptions.Add(
        _buildingsEvents.BuildingOwnerChanged,
        [this](Gameplays::Building& building, app::PlayerType newOwner, app::PlayerType oldOwner) {
            OnBuildingOwnerChanged(building, newOwner, oldOwner);
        });
    // The boosts must not outlive the level's buildings.
    _subscriptions.Add(_levelController.LevelUnloaded,
                       [this](const std::string&, Gameplays::LevelInfo&) { UnboostAll(); });
}

void LeaderProductionBoostBehaviour::OnBuildingOwnerChanged(Gameplays::Building& building,
                                                            app::PlayerType newOwner,
                                                            app::PlayerType oldOwner) {
    // An entry already belonging to the new owner is kept as it is.
    if (const BuildingBoost* boost = FindBoost(building); boost && boost->Owner != newOwner) {
        RemoveImpactFromBuilding(building);
    }
    // A building that carried no boost has its look off already.
    const std::optional<Gameplays::StatImpact>& impact = _impacts[Skills::OwnerIndex(newOwner)];
    // If A and B both have running effects and a building passes from A to B, A's entry is removed
    // above and B's impact is applied here. If B has no running effect, only the removal happens.
    // An event naming the same owner twice applies nothing, so an existing boost is not replaced.
    if (IsEffectRunning(newOwner) && newOwner != oldOwner && impact) {
        ApplyImpactToBuilding(building, newOwner, *impact);
    }
}

LeaderProductionBoostBehaviour::BuildingBoost* LeaderProductionBoostBehaviour::FindBoost(
    const Gameplays::Building& building) {
    // Compares addresses. The returned pointer holds only until the list next changes, since
    // adding or removing an entry can move the others.
    for (BuildingBoost& boost : _boosts) {
        if (boost.TheBuilding == &building) {
            return &boost;
        }
    }
    return nullptr;
}

void LeaderProductionBoostBehaviour::UnboostAll() {
    // Each pass removes the last entry, so the loop ends and no entry has to be moved into a gap.
    while (!_boosts.empty()) {
        RemoveImpactFromBuilding(*_boosts.back().TheBuilding);
    }
}

void LeaderProductionBoostBehaviour::DisposeSpecific() {
    // The effects end while the impacts are still stored, as RemoveImpact needs them; UnboostAll
    // then clears whatever entries remain.
    StopAllEffects();
    UnboostAll();
    _impacts = {};
}

}  // namespace brevok::Abilities
