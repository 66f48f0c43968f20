// The battle's stats facade. Every battle number that upgrades, skins and battle rules bend is a
// stat per owner and kind, optionally refined for one building or fighter: the owner's meta value
// through the owner's impacts, then through the target's own. Consumers keep the cached cells
// (GetCachedStat) and read them each frame; impacts are applied and removed at any time and the
// affected cells update at once. Meta values are re-read when the campaign or PvP level changes,
// when an owner's skins change and when the player upgrades. Main thread only.
#pragma once

#include "app/types/EUpgradeType.h"
#include "app/types/PlayerType.h"
#include "battle/stats/IStatImpactHandle.h"
#include "battle/stats/StatImpact.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class CachedStat;
class IImpactable;
class ILevelSystem;
class IPlayerSkinsUpgradesController;
class IPvpLevelsSystem;
class ISkinsManager;
class IUpgradesController;
class MetaStatsCacheService;
class StatImpactStore;
class StatsCacheRefreshService;
class StatValueEvaluator;

class StatsController final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    enum class EStatsRefreshScope { AllPlayers = 0, Owner = 1, OwnerUpgrade = 2 };

    using Inject = platform::di::Inject<StatImpactStore&, MetaStatsCacheService&, StatValueEvaluator&,
                                        StatsCacheRefreshService&, ILevelSystem*, IUpgradesController*,
                                        IPlayerSkinsUpgradesController*, ISkinsManager*, IPvpLevelsSystem*>;
    StatsController(StatImpactStore& impactStore, MetaStatsCacheService& metaStats,
                    StatValueEvaluator& evaluator, StatsCacheRefreshService& refresh,
                    ILevelSystem* levelSystem, IUpgradesController* upgrades,
                    IPlayerSkinsUpgradesController* skinUpgrades, ISkinsManager* skins,
                    IPvpLevelsSystem* pvpLevels);
    StatsController(const StatsController&) = delete;
    StatsController& operator=(const StatsController&) = delete;

    // Subscribes to the meta sources and refreshes every stat when the skins are ready (or absent).
    void Initialize() override;
    void Dispose() override;

    // True after the first full refresh; never false again.
    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }

    [[nodiscard]] float GetStat(app::PlayerType owner, app::EUpgradeType kind);
    [[nodiscard]] float GetStat(const IImpactable& target, app::EUpgradeType kind);
    // The owner's cell; it lives as long as the container. Throws std::out_of_range for None.
    [[nodiscard]] CachedStat& GetCachedStat(app::PlayerType owner, app::EUpgradeType kind);
    // The target's cell, evaluated first when missing; it lives until the target raises Cleared.
    [[nodiscard]] CachedStat& GetCachedStat(IImpactable& target, app::EUpgradeType kind);
    // The owner's meta value, without impacts.
    [[nodiscard]] float GetCachedMetaStats(app::PlayerType owner, app::EUpgradeType kind);

    // Impacts take effect at once; an equal impact already applied takes effect again. An unknown
    // operation throws std::out_of_range naming "operationType".
    void AddImpact(app::PlayerType owner, const StatImpact& impact);
    void AddCommonImpact(const StatImpact& impact);
    void AddTargetImpact(IImpactable& target, const StatImpact& impact);
    // As the Add forms; disposing the handle removes the impact once, silently.
    [[nodiscard]] StatImpactHandlePtr ApplyImpact(app::PlayerType owner, const StatImpact& impact);
    [[nodiscard]] StatImpactHandlePtr ApplyCommonImpact(const StatImpact& impact);
    [[nodiscard]] StatImpactHandlePtr ApplyTargetImpact(IImpactable& target, const StatImpact& impact);
    // Removes one occurrence; an impact not applied logs a warning and changes nothing.
    void RemoveImpact(app::PlayerType owner, const StatImpact& impact, bool logOnFailure = true);
    void RemoveCommonImpact(const StatImpact& impact, bool logOnFailure = true);
    void RemoveTargetImpact(IImpactable& target, const StatImpact& impact, bool logOnFailure = true);

    // Raised after a player upgrade of the kind re-read the meta values.
    platform::Event<app::EUpgradeType> MetaStatUpdated;
    // Raised after any re-read of meta values.
    platform::Event<> MetaStatsUpdated;

private:
    void RefreshStats(EStatsRefreshScope scope, app::PlayerType owner = app::PlayerType::Neutral,
                      app::EUpgradeType kind = app::EUpgradeType::None);
    void FullRefresh();

    StatImpactStore& _impactStore;
    MetaStatsCacheService& _metaStatsCacheService;
    StatValueEvaluator& _statValueEvaluator;
    StatsCacheRefreshService& _refreshService;
    ILevelSystem* _levelSystem = nullptr;
    IUpgradesController* _upgradesController = nullptr;
    IPlayerSkinsUpgradesController* _skinUpgradesController = nullptr;
    ISkinsManager* _skinsManager = nullptr;
    IPvpLevelsSystem* _pvpLevelsSystem = nullptr;
    platform::SubscriptionBag _subscriptions;
    bool _isInitialized = false;
};

}  // namespace brevok::Gameplays
