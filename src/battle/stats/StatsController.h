// The battle's stats facade. Every battle number that upgrades, skins and battle rules bend is a
// stat per owner and kind, optionally refined for one building or fighter: the owner's meta value
// through the owner's impacts, then through the target's own. Consumers keep the cached cells
// (GetCachedStat) and read them each frame; impacts are applied and removed at any time and the
// affected cells update at once, or at the battle step's stats phase (Step) while RefreshInStep is
// on. Timed effects (kind, magnitude, end time, an optional impact) end in that phase. Impacts and
// effects live in tables reserved at battle start: applying and removing allocate nothing. Meta
// values are re-read when the campaign or PvP level changes, when an owner's skins change and when
// the player upgrades. Main thread only.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "app/types/EUpgradeType.h"
#include "app/types/PlayerType.h"
#include "battle/stats/StatImpact.h"
#include "battle/stats/StatImpactHandle.h"
#include "battle/stats/TimedEffectTable.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class CachedStat;
class IImpactable;
class ILevelSystem;
class IPlayerSkinsUpgradesController;
class IDailyOperationsLevelSystem;
class IPvpLevelsSystem;
class ISkinsManager;
class IUpgradesController;
class MetaStatsCacheService;
class StatEventsHolder;
class StatImpactStore;
class StatTargets;
class StatsCacheRefreshService;
class StatValueEvaluator;

class StatsController final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    enum class EStatsRefreshScope { AllPlayers = 0, Owner = 1, OwnerUpgrade = 2 };

    using Inject = platform::di::Inject<StatImpactStore&, MetaStatsCacheService&, StatValueEvaluator&,
                                        StatsCacheRefreshService&, StatTargets&, StatEventsHolder&,
                                        ILevelSystem*, IUpgradesController*, IPlayerSkinsUpgradesController*,
                                        ISkinsManager*, IPvpLevelsSystem*, IDailyOperationsLevelSystem*>;
    StatsController(StatImpactStore& impactStore, MetaStatsCacheService& metaStats,
                    StatValueEvaluator& evaluator, StatsCacheRefreshService& refresh, StatTargets& targets,
                    StatEventsHolder& cells, ILevelSystem* levelSystem, IUpgradesController* upgrades,
                    IPlayerSkinsUpgradesController* skinUpgrades, ISkinsManager* skins,
                    IPvpLevelsSystem* pvpLevels, IDailyOperationsLevelSystem* dailyLevels = nullptr);
    ~StatsController() override;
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

    // Room, from battle start, for that many stat targets (buildings and pooled fighters), live
    // impacts and timed effects without allocating.
    void Reserve(std::size_t targets, std::size_t impacts, std::size_t timedEffects);
    // Reserve for a battle of that many buildings and at most that many fighters in play at once,
    // with room for a few impacts and a timed effect on each and for the stages' common impacts.
    void ReserveForBattle(std::size_t buildings, std::size_t fighters);
    // Targets the tables hold without growing.
    [[nodiscard]] std::size_t ReservedTargets() const;

    // Impacts take effect at once (see RefreshInStep); an equal impact already applied takes effect
    // again. An unknown operation throws std::out_of_range naming "operationType".
    void AddImpact(app::PlayerType owner, const StatImpact& impact);
    void AddCommonImpact(const StatImpact& impact);
    void AddTargetImpact(IImpactable& target, const StatImpact& impact);
    // As the Add forms; disposing the handle removes the impact once, silently. The common form is
    // one handle for the impact on every owner.
    [[nodiscard]] StatImpactHandle ApplyImpact(app::PlayerType owner, const StatImpact& impact);
    [[nodiscard]] StatImpactHandle ApplyCommonImpact(const StatImpact& impact);
    [[nodiscard]] StatImpactHandle ApplyTargetImpact(IImpactable& target, const StatImpact& impact);
    // Removes one occurrence; an impact not applied logs a warning and changes nothing.
    void RemoveImpact(app::PlayerType owner, const StatImpact& impact, bool logOnFailure = true);
    void RemoveCommonImpact(const StatImpact& impact, bool logOnFailure = true);
    void RemoveTargetImpact(IImpactable& target, const StatImpact& impact, bool logOnFailure = true);
    // Removes an applied impact by its row (what a handle's Dispose does): O(1); false and silent
    // when the row is stale (removed already, or its target cleared).
    bool RemoveAppliedImpact(StatImpactId id);

    // An effect on the owner (or on one target) until battle time endTime; with an impact, the
    // impact is applied to the same owner or target and removed when the effect ends.
    TimedEffectId ApplyTimedEffect(app::PlayerType owner, int kind, float magnitude, double endTime,
                                   const std::optional<StatImpact>& impact = std::nullopt);
    TimedEffectId ApplyTimedEffect(IImpactable& target, int kind, float magnitude, double endTime,
                                   const std::optional<StatImpact>& impact = std::nullopt);
    // Ends the effect now, with its impact, without TimedEffectEnded; a stale id logs a warning.
    bool RemoveTimedEffect(TimedEffectId id);
    // The owner's (target's) earliest-applied live effect of kind, or null; the pointer is valid
    // until effects are next applied, removed or ended.
    [[nodiscard]] const TimedEffect* FindTimedEffect(app::PlayerType owner, int kind) const;
    [[nodiscard]] const TimedEffect* FindTimedEffect(const IImpactable& target, int kind) const;
    [[nodiscard]] std::size_t TimedEffectsCount() const { return _timedEffects.Count(); }

    // The battle step's stats phase: ends the timed effects due at battle time now (their impacts
    // removed, TimedEffectEnded raised for each), then writes every changed stat into its cells.
    void Step(double now);
    // While on, applying and removing impacts only marks their stats dirty and Step writes the
    // cells, once per stat; GetStat evaluates the live impacts at once either way. Turning it off
    // writes what is pending.
    void SetRefreshInStep(bool inStep);
    [[nodiscard]] bool RefreshInStep() const { return _refreshInStep; }

    // Raised after a player upgrade of the kind re-read the meta values.
    platform::Event<app::EUpgradeType> MetaStatUpdated;
    // Raised after any re-read of meta values.
    platform::Event<> MetaStatsUpdated;
    // Raised by Step for each timed effect that ran out, after it and its impact are gone.
    platform::Event<const TimedEffect&> TimedEffectEnded;

private:
    void RefreshStats(EStatsRefreshScope scope, app::PlayerType owner = app::PlayerType::Neutral,
                      app::EUpgradeType kind = app::EUpgradeType::None);
    void FullRefresh();
    // Writes the changed stats into their cells unless that waits for Step.
    void RefreshChanged();
    void RefreshDirtyStats();
    TimedEffectId AddTimedEffect(std::uint32_t target, const TimedEffect& effect);
    void EnsureTargetCell(IImpactable& target, app::EUpgradeType kind);

    StatImpactStore& _impactStore;
    MetaStatsCacheService& _metaStatsCacheService;
    StatValueEvaluator& _statValueEvaluator;
    StatsCacheRefreshService& _refreshService;
    StatTargets& _targets;
    StatEventsHolder& _cells;
    TimedEffectTable _timedEffects;
    platform::SubscriptionId _slotCleared = 0;
    ILevelSystem* _levelSystem = nullptr;
    IUpgradesController* _upgradesController = nullptr;
    IPlayerSkinsUpgradesController* _skinUpgradesController = nullptr;
    ISkinsManager* _skinsManager = nullptr;
    IPvpLevelsSystem* _pvpLevelsSystem = nullptr;
    IDailyOperationsLevelSystem* _dailyLevelsSystem = nullptr;
    platform::SubscriptionBag _subscriptions;
    bool _isInitialized = false;
    bool _refreshInStep = false;
};

}  // namespace brevok::Gameplays
