/*
 * Keeps the caller's list and the production locks in step: a building enters the list together
 * with one lock and leaves it together with that lock. The module itself stores only the poisoning
 * owner; the list is passed in on each call.
 */
#include "abilities/leader/LeaderPoisonProductionLockModule.h"

#include <algorithm>

#include "battle/buildings/Building.h"
#include "battle/buildings/EBuildingEffectType.h"
#include "battle/population/Population.h"

namespace brevok::Abilities {

namespace {

constexpr auto PoisonEffect = Gameplays::EBuildingEffectType::LEADER_POISON;

// Every owner but Neutral and the poisoning owner.
bool IsEnemy(app::PlayerType owner, app::PlayerType other) {
    return other != owner && other != app::PlayerType::Neutral;
}

// Takes back exactly one lock, so it must run once per listed building; an extra call could undo
// the lock of another owner's run.
void Release(Gameplays::Building& building) {
    building.GetPopulation().SetLockedPopulationProduction(false);
    building.SetBuildingEffectActive(PoisonEffect, false);
}

}  // namespace

void LeaderPoisonProductionLockModule::LockEnemies(std::vector<Gameplays::Building*>& poisoned,
                                                   std::span<Gameplays::Building* const> buildings) {
    for (Gameplays::Building* building : buildings) {
        if (IsEnemy(_owner, building->Owner())) {
            ApplyToBuilding(poisoned, *building);
        }
    }
}

void LeaderPoisonProductionLockModule::ReleaseAll(std::vector<Gameplays::Building*>& poisoned) {
    for (Gameplays::Building* building : poisoned) {
        Release(*building);
    }
    // Clearing keeps the vector's capacity, so the next run reuses the storage.
    poisoned.clear();
}

void LeaderPoisonProductionLockModule::OnBuildingOwnerChanged(std::vector<Gameplays::Building*>& poisoned,
                                                              Gameplays::Building& building,
                                                              app::PlayerType newOwner) {
    // Nothing is added here: a building an enemy takes from Neutral during the run stays
    // unpoisoned, so after the start the set can only shrink.
    if (!IsEnemy(_owner, newOwner)) {
        RemoveFromBuilding(poisoned, building);
    }
}

void LeaderPoisonProductionLockModule::ApplyToBuilding(std::vector<Gameplays::Building*>& poisoned,
                                                       Gameplays::Building& building) {
    // Should the list name a building twice, the second pass unlocks it before locking it again,
    // leaving one entry and one lock instead of two.
    RemoveFromBuilding(poisoned, building);
    building.GetPopulation().SetLockedPopulationProduction(true);
    poisoned.push_back(&building);
    building.SetBuildingEffectActive(PoisonEffect, true);
}

void LeaderPoisonProductionLockModule::RemoveFromBuilding(std::vector<Gameplays::Building*>& poisoned,
                                                          Gameplays::Building& building) {
    const auto it = std::find(poisoned.begin(), poisoned.end(), &building);
    if (it == poisoned.end()) {
        return;
    }
    // Erased before the release, so a nested call for the same building finds no entry and does
    // not release it twice.
    poisoned.erase(it);
    Release(building);
}

}  // namespace brevok::Abilities
