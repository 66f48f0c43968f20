#include "battle/stats/StatsController.h"

#include <stdexcept>
#include <string>

#include "app/types/PlayerTypeExtensions.h"
#include "battle/levels/ILevelSystem.h"
#include "battle/levels/IPvpLevelsSystem.h"
#include "battle/stats/IImpactable.h"
#include "battle/stats/IPlayerSkinsUpgradesController.h"
#include "battle/stats/ISkinsManager.h"
#include "battle/stats/IUpgradesController.h"
#include "battle/stats/MetaStatsCacheService.h"
#include "battle/stats/StatEventsHolder.h"
#include "battle/stats/StatImpactHandle.h"
#include "battle/stats/StatImpactStore.h"
#include "battle/stats/StatValueEvaluator.h"
#include "battle/stats/StatsCacheRefreshService.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays {

StatsController::StatsController(StatImpactStore& impactStore, MetaStatsCacheService& metaStats,
                                 StatValueEvaluator& evaluator, StatsCacheRefreshService& refresh,
                                 ILevelSystem* levelSystem, IUpgradesController* upgrades,
                                 IPlayerSkinsUpgradesController* skinUpgrades, ISkinsManager* skins,
                                 IPvpLevelsSystem* pvpLevels)
    : _impactStore(impactStore),
      _metaStatsCacheService(metaStats),
      _statValueEvaluator(evaluator),
      _refreshService(refresh),
      _levelSystem(levelSystem),
      _upgradesController(upgrades),
      _skinUpgradesController(skinUpgrades),
      _skinsManager(skins),
      _pvpLevelsSystem(pvpLevels) {}

void StatsController::Initialize() {
    if (_upgradesController) {
        _subscriptions.Add(_upgradesController->Upgraded, [this](app::EUpgradeType kind) {
            RefreshStats(EStatsRefreshScope::OwnerUpgrade, app::PlayerType::Player, kind);
            MetaStatUpdated.Invoke(kind);
            MetaStatsUpdated.Invoke();
        });
    }
    if (_skinUpgradesController) {
        _subscriptions.Add(_skinUpgradesController->Upgraded, [this](const std::string&, int) {
            RefreshStats(EStatsRefreshScope::Owner, app::PlayerType::Player);
            MetaStatsUpdated.Invoke();
        });
    }
    if (_levelSystem) {
        _subscriptions.Add(_levelSystem->LevelChanged, [this](const LevelConfig&) { FullRefresh(); });
    }
    if (_pvpLevelsSystem) {
        _subscriptions.Add(_pvpLevelsSystem->LevelChanged, [this] { FullRefresh(); });
    }
    if (_skinsManager) {
        _subscriptions.Add(_skinsManager->SkinsChanged, [this](app::PlayerType owner) {
            RefreshStats(EStatsRefreshScope::Owner, owner);
            MetaStatsUpdated.Invoke();
        });
    }
    if (!_skinsManager || _skinsManager->IsInitialized()) {
        FullRefresh();
    }
}

void StatsController::Dispose() {
    _subscriptions.Clear();
}

void StatsController::FullRefresh() {
    RefreshStats(EStatsRefreshScope::AllPlayers);
    _isInitialized = true;
    MetaStatsUpdated.Invoke();
}

float StatsController::GetStat(app::PlayerType owner, app::EUpgradeType kind) {
    return _statValueEvaluator.Evaluate(owner, kind);
}

float StatsController::GetStat(const IImpactable& target, app::EUpgradeType kind) {
    return _statValueEvaluator.Evaluate(target, kind);
}

CachedStat& StatsController::GetCachedStat(app::PlayerType owner, app::EUpgradeType kind) {
    return _refreshService.GetOrCreateCachedStat(owner, kind);
}

CachedStat& StatsController::GetCachedStat(IImpactable& target, app::EUpgradeType kind) {
    return _refreshService.GetOrCreateCachedStat(target, kind);
}

float StatsController::GetCachedMetaStats(app::PlayerType owner, app::EUpgradeType kind) {
    return _metaStatsCacheService.GetCachedMetaStat(owner, kind);
}

void StatsController::AddImpact(app::PlayerType owner, const StatImpact& impact) {
    _impactStore.AddImpact(owner, impact);
    _refreshService.RefreshOwnerUpgrade(owner, impact.UpgradeType);
}

void StatsController::AddCommonImpact(const StatImpact& impact) {
    for (app::PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
        AddImpact(owner, impact);
    }
}

void StatsController::AddTargetImpact(IImpactable& target, const StatImpact& impact) {
    _impactStore.AddTargetImpact(target, impact);
    _refreshService.RefreshTargetUpgrade(target, impact.UpgradeType);
}

StatImpactHandlePtr StatsController::ApplyImpact(app::PlayerType owner, const StatImpact& impact) {
    AddImpact(owner, impact);
    return std::make_unique<StatImpactHandle>([this, owner, impact] { RemoveImpact(owner, impact, false); });
}

StatImpactHandlePtr StatsController::ApplyCommonImpact(const StatImpact& impact) {
    AddCommonImpact(impact);
    return std::make_unique<StatImpactHandle>([this, impact] { RemoveCommonImpact(impact, false); });
}

StatImpactHandlePtr StatsController::ApplyTargetImpact(IImpactable& target, const StatImpact& impact) {
    AddTargetImpact(target, impact);
    return std::make_unique<StatImpactHandle>(
        [this, &target, impact] { RemoveTargetImpact(target, impact, false); });
}

void StatsController::RemoveImpact(app::PlayerType owner, const StatImpact& impact, bool logOnFailure) {
    if (_impactStore.TryRemoveImpact(owner, impact)) {
        _refreshService.RefreshOwnerUpgrade(owner, impact.UpgradeType);
        return;
    }
    if (logOnFailure) {
        platform::Log::Warning("StatsController", "RemoveImpact",
                               "Failed to remove impact from playerType: " +
                                   std::string(app::PlayerTypeExtensions::ALL_PLAYERS_NAMES.at(
                                       static_cast<std::size_t>(owner))));
    }
}

void StatsController::RemoveCommonImpact(const StatImpact& impact, bool logOnFailure) {
    for (app::PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
        RemoveImpact(owner, impact, logOnFailure);
    }
}

void StatsController::RemoveTargetImpact(IImpactable& target, const StatImpact& impact, bool logOnFailure) {
    if (_impactStore.TryRemoveTargetImpact(target, impact)) {
        if (_refreshService.HasCachedStats(target)) {
            _refreshService.RefreshTargetUpgrade(target, impact.UpgradeType);
        }
        return;
    }
    if (logOnFailure) {
        const std::string owner(
            app::PlayerTypeExtensions::ALL_PLAYERS_NAMES.at(static_cast<std::size_t>(target.Owner())));
        platform::Log::Warning("StatsController", "RemoveTargetImpact",
                               "Failed to remove impact from target: " + owner + " target");
    }
}

void StatsController::RefreshStats(EStatsRefreshScope scope, app::PlayerType owner, app::EUpgradeType kind) {
    switch (scope) {
        case EStatsRefreshScope::AllPlayers:
            _metaStatsCacheService.RefreshAll();
            _refreshService.RefreshAllPlayers();
            return;
        case EStatsRefreshScope::Owner:
            _metaStatsCacheService.RefreshOwner(owner);
            _refreshService.RefreshOwner(owner);
            return;
        case EStatsRefreshScope::OwnerUpgrade:
            _metaStatsCacheService.RefreshOwnerUpgrade(owner, kind);
            _refreshService.RefreshOwnerUpgrade(owner, kind);
            return;
    }
    throw std::out_of_range("scope");
}

}  // namespace brevok::Gameplays
