/*
 * Keeps one entry per frozen building, pairing its pointer with the handle of the stat impact it
 * carries. Activate fills the list, OnBuildingOwnerChanged renews or drops single entries, and
 * Deactivate empties it; additions and removals go through ApplyToBuilding and RemoveFromBuilding,
 * which switch the look along with the entry. Lookup is a linear scan by address, so the pointers
 * must stay valid while their entries are listed.
 */
#include "abilities/leader/LeaderFreezeProductionSlowModule.h"

#include "battle/buildings/Building.h"
#include "battle/buildings/EBuildingEffectType.h"
#include "battle/stats/StatsController.h"
#include "platform/core/Log.h"

namespace brevok::Abilities {

namespace {

constexpr std::size_t ReservedBuildings = 64;
constexpr auto FreezeEffect = Gameplays::EBuildingEffectType::LEADER_FREEZE;

// Every owner but Neutral and the freezing owner.
bool IsEnemy(app::PlayerType owner, app::PlayerType other) {
    return other != owner && other != app::PlayerType::Neutral;
}

}  // namespace

LeaderFreezeProductionSlowModule::LeaderFreezeProductionSlowModule(app::PlayerType owner,
                                                                   Gameplays::StatsController& stats)
    : _owner(owner), _statsController(stats) {
    _frozenBuildings.reserve(ReservedBuildings);
}

bool LeaderFreezeProductionSlowModule::IsFrozen(const Gameplays::Building& building) const {
    for (const FrozenBuilding& frozen : _frozenBuildings) {
        if (frozen.TheBuilding == &building) {
            return true;
        }
    }
    return false;
}

void LeaderFreezeProductionSlowModule::Activate(const Gameplays::StatImpact& productionImpact,
                                                std::span<Gameplays::Building* const> buildings) {
    if (_isActive) {
        platform::Log::Warning("LeaderFreezeProductionSlowModule", "Activate", "is already active.");
        return;
    }
    _isActive = true;
    _productionImpact = productionImpact;
    for (Gameplays::Building* building : buildings) {
        if (IsEnemy(_owner, building->Owner())) {
            ApplyToBuilding(*building);
        }
    }
}

void LeaderFreezeProductionSlowModule::Deactivate() {
    if (!_isActive) {
        return;
    }
    _isActive = false;
    // Each pass takes one entry off the end, so the loop finishes. The argument refers to the
    // building itself, not to the list entry, and stays valid after the pop.
    while (!_frozenBuildings.empty()) {
        RemoveFromBuilding(*_frozenBuildings.back().TheBuilding);
    }
}

void LeaderFreezeProductionSlowModule::OnBuildingOwnerChanged(Gameplays::Building& building,
                                                              app::PlayerType newOwner) {
    if (!_isActive) {
        return;
    }
    FrozenBuilding* frozen = Find(building);
    if (!frozen) {
        return;
    }
    // Judged by the owner passed in, not by building.Owner(), so the result does not depend on
    // whether the building has been updated yet.
    if (!IsEnemy(_owner, newOwner)) {
        RemoveFromBuilding(building);
        return;
    }
    // The owner change dropped the impact; the look stays on, so production follows it again.
    frozen->Handle.Dispose();
    frozen->Handle = _statsController.ApplyTargetImpact(building, _productionImpact);
}

void LeaderFreezeProductionSlowModule::ApplyToBuilding(Gameplays::Building& building) {
    // Dropping an existing entry first keeps entries unique: a building listed twice in the span
    // is frozen, released and frozen again, and ends with one impact.
    RemoveFromBuilding(building);
    _frozenBuildings.push_back({&building, _statsController.ApplyTargetImpact(building, _productionImpact)});
    building.SetBuildingEffectActive(FreezeEffect, true);
}

void LeaderFreezeProductionSlowModule::RemoveFromBuilding(Gameplays::Building& building) {
    FrozenBuilding* frozen = Find(building);
    if (!frozen) {
        return;
    }
    frozen->Handle.Dispose();
    // The last entry fills the gap, so removing A from A, B, C leaves C, B and the order is not
    // kept. The check spares the last entry a move onto itself.
    if (frozen != &_frozenBuildings.back()) {
        *frozen = std::move(_frozenBuildings.back());
    }
    _frozenBuildings.pop_back();
    building.SetBuildingEffectActive(FreezeEffect, false);
}

LeaderFreezeProductionSlowModule::FrozenBuilding* LeaderFreezeProductionSlowModule::Find(
    const Gameplays::Building& building) {
    for (FrozenBuilding& frozen : _frozenBuildings) {
        if (frozen.TheBuilding == &building) {
            return &frozen;
        }
    }
    return nullptr;
}

}  // namespace brevok::Abilities
