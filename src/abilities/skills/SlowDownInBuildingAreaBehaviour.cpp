/*
 * Slows enemy fighters by keeping, for each skill owner, a table of the fighters inside its areas
 * and a prepared Speed impact. Applying the skill fills in the impact, area events then add, count
 * and drop table entries, and a despawn drops the fighter from every table. An entry holds the
 * handle of its impact, so releasing the entry is what ends the slowdown.
 */
#include "abilities/skills/SlowDownInBuildingAreaBehaviour.h"

#include "app/types/EUpgradeType.h"
#include "battle/buildings/Building.h"
#include "battle/events/BuildingsEventsBus.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterSpawnInfo.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/stats/StatsController.h"

namespace brevok::Skills {

SlowDownInBuildingAreaBehaviour::SlowDownInBuildingAreaBehaviour(Gameplays::BuildingsEventsBus& buildingsEvents,
                                                                 Gameplays::StatsController& stats,
                                                                 Gameplays::FightersSpawner& fightersSpawner)
    : _buildingsEvents(buildingsEvents), _statsController(stats), _fightersSpawner(fightersSpawner) {}

void SlowDownInBuildingAreaBehaviour::Initialize() {
    _subscriptions.Add(_buildingsEvents.BuildingAreaInvaded,
                       [this](Gameplays::Building& building, Gameplays::Fighter& fighter) {
                           OnBuildingAreaInvaded(building, fighter);
                       });
    _subscriptions.Add(_buildingsEvents.BuildingAreaLeave,
                       [this](Gameplays::Building& building, Gameplays::Fighter& fighter) {
                           OnBuildingAreaLeave(building, fighter);
                       });
    // Raised just before the fighter's Cleared, once for all its impacts.
    _subscriptions.Add(_fightersSpawner.Despawned, [this](const Gameplays::FighterSpawnInfo& info) {
        if (info.TheFighter) {
            OnImpactableCleared(*info.TheFighter);
        }
    });
    // Only owners with the skill grow their table here; the others get theirs sized in
    // InternalApply.
    _subscriptions.Add(_fightersSpawner.PoolReserved, [this](std::size_t size) {
        for (app::PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
            if (AppliedLevel(owner)) {
                _impactedFightersDict[OwnerIndex(owner)].Reserve(size);
            }
        }
    });
}

// Unsubscribes first, so that no area event can add an entry while the tables are being emptied.
void SlowDownInBuildingAreaBehaviour::Dispose() {
    _subscriptions.Clear();
    for (ImpactsCounter& counter : _impactedFightersDict) {
        counter.ReleaseAll();
    }
}

int SlowDownInBuildingAreaBehaviour::AreasCount(app::PlayerType skillOwner, const Gameplays::Fighter& fighter) const {
    const ImpactsCounter::Entry* entry = _impactedFightersDict[OwnerIndex(skillOwner)].Find(fighter);
    return entry ? entry->Count : 0;
}

// Old entries go first, so a new level never leaves a fighter with the previous level's value.
void SlowDownInBuildingAreaBehaviour::InternalApply(app::PlayerType owner, int level) {
    const std::size_t index = OwnerIndex(owner);
    _impactedFightersDict[index].ReleaseAll();
    _impactedFightersDict[index].Reserve(_fightersSpawner.PoolSize());
    _slowDownImpactsDict[index] = Gameplays::StatImpact{
        app::EUpgradeType::Speed, Gameplays::EOperationType::MULTIPLY_CUMULATIVE, SkillConfig->GetValue(level)};
}

// The prepared impact stays behind, but OnBuildingAreaInvaded checks AppliedLevel before using it
// and the next apply overwrites it.
void SlowDownInBuildingAreaBehaviour::InternalRemove(app::PlayerType owner) {
    _impactedFightersDict[OwnerIndex(owner)].ReleaseAll();
}

void SlowDownInBuildingAreaBehaviour::OnBuildingAreaInvaded(Gameplays::Building& building,
                                                            Gameplays::Fighter& fighter) {
    const app::PlayerType skillOwner = building.Owner();
    if (skillOwner == fighter.Owner() || !AppliedLevel(skillOwner)) {
        return;
    }
    const std::size_t index = OwnerIndex(skillOwner);
    ImpactsCounter& counter = _impactedFightersDict[index];
    // Already slowed by this owner: a further area only raises the count, so the impact isn't
    // stacked.
    if (ImpactsCounter::Entry* entry = counter.Find(fighter)) {
        ++entry->Count;
        return;
    }
    counter.Reserve(_fightersSpawner.PoolSize());
    ImpactsCounter::Entry* entry = counter.Keep(fighter);
    // Without an entry there is nowhere to keep the handle, so no impact is applied.
    if (entry && _slowDownImpactsDict[index]) {
        entry->Handle = _statsController.ApplyTargetImpact(fighter, *_slowDownImpactsDict[index]);
    }
}

void SlowDownInBuildingAreaBehaviour::OnBuildingAreaLeave(Gameplays::Building& building, Gameplays::Fighter& fighter) {
    const app::PlayerType skillOwner = building.Owner();
    if (!AppliedLevel(skillOwner)) {
        return;
    }
    ImpactsCounter::Entry* entry = _impactedFightersDict[OwnerIndex(skillOwner)].Find(fighter);
    // No entry is normal for the owner's own fighters and for those that entered before the skill
    // was applied.
    if (!entry) {
        return;
    }
    // With Count at 2, the first leave lowers it to 1 and keeps the slowdown; the second finds 1
    // and releases the entry with its impact.
    if (entry->Count == 1) {
        ImpactsCounter::Release(*entry);
    } else {
        --entry->Count;
    }
}

// Several owners can slow the same fighter, so every table is searched, and the entry goes
// whatever its Count, as leaving play ends all its stays at once.
void SlowDownInBuildingAreaBehaviour::OnImpactableCleared(Gameplays::Fighter& fighter) {
    for (ImpactsCounter& counter : _impactedFightersDict) {
        if (ImpactsCounter::Entry* entry = counter.Find(fighter)) {
            ImpactsCounter::Release(*entry);
        }
    }
}

}  // namespace brevok::Skills
