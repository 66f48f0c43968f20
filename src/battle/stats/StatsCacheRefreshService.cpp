/*
 * Moves values from StatValueEvaluator into the cells of StatEventsHolder, which also supplies the
 * targets to visit. Wider refreshes are loops over narrower ones, ending in one evaluation and one
 * UpdateValue per cell. Targets are evaluated from the meta value again, not from the owner's
 * cell.
 */
#include "battle/stats/StatsCacheRefreshService.h"

#include "app/types/PlayerTypeExtensions.h"
#include "app/types/UpgradeTypeExtensions.h"
#include "battle/stats/StatEventsHolder.h"
#include "battle/stats/StatValueEvaluator.h"

namespace brevok::Gameplays {

// Unlike for a target, nothing is evaluated here: the cell holds what the last owner refresh
// wrote.
CachedStat& StatsCacheRefreshService::GetOrCreateCachedStat(app::PlayerType owner, app::EUpgradeType kind) {
    return _statEventsHolder.GetCachedStat(owner, kind);
}

CachedStat& StatsCacheRefreshService::GetOrCreateCachedStat(IImpactable& target, app::EUpgradeType kind) {
    if (!_statEventsHolder.ContainsCachedStat(target, kind)) {
        RefreshTargetUpgrade(target, kind);
    }
    return _statEventsHolder.GetCachedStat(target, kind);
}

void StatsCacheRefreshService::RefreshAllPlayers() {
    for (app::PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
        RefreshOwner(owner);
    }
}

void StatsCacheRefreshService::RefreshOwner(app::PlayerType owner) {
    for (app::EUpgradeType kind : app::UpgradeTypeExtensions::USED_UPGRADES) {
        RefreshOwnerUpgrade(owner, kind);
    }
}

void StatsCacheRefreshService::RefreshOwnerUpgrade(app::PlayerType owner, app::EUpgradeType kind) {
    _statEventsHolder.UpdateValue(owner, kind, _statValueEvaluator.Evaluate(owner, kind));
    RefreshOwnedTargetsUpgrade(owner, kind);
}

void StatsCacheRefreshService::RefreshTargetUpgrade(IImpactable& target, app::EUpgradeType kind) {
    _statEventsHolder.UpdateValue(target, kind, _statValueEvaluator.Evaluate(target, kind));
}

void StatsCacheRefreshService::RefreshOwnedTargetsUpgrade(app::PlayerType owner, app::EUpgradeType kind) {
    // Nested refreshes share _targets as a stack: with 3 targets listed, an inner call appending 2
    // walks indices 3 and 4, then cuts back to 3. Indexing stays valid if that append reallocates
    // the vector.
    const std::size_t start = _targets.size();
    _statEventsHolder.GetImpactablesByOwner(owner, _targets);
    const std::size_t end = _targets.size();
    for (std::size_t i = start; i < end; ++i) {
        RefreshTargetUpgrade(*_targets[i], kind);
    }
    _targets.resize(start);
}

bool StatsCacheRefreshService::HasCachedStats(const IImpactable& target) const {
    return _statEventsHolder.ContainsCachedStats(target);
}

}  // namespace brevok::Gameplays
