/*
 * Ties impacts, timed effects and meta stats to the cached cells. A change to an impact goes to
 * StatImpactStore, whose table queues the touched stats; RefreshChanged then drains that queue
 * into the cells at once, or leaves it for Step when _refreshInStep is set. Upgrade, skin and
 * level events take another path, RefreshStats, which reloads the meta cache before the cells.
 * GetStat evaluates on the spot, while GetCachedStat returns a cell that may lag behind until the
 * queue is drained.
 */
#include "battle/stats/StatsController.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/types/PlayerTypeExtensions.h"
#include "battle/progress/ILevelSystem.h"
#include "battle/progress/IDailyOperationsLevelSystem.h"
#include "battle/progress/IPvpLevelsSystem.h"
#include "battle/stats/IImpactable.h"
#include "battle/stats/IPlayerSkinsUpgradesController.h"
#include "battle/stats/ISkinsManager.h"
#include "battle/stats/IUpgradesController.h"
#include "battle/stats/ImpactBucket.h"
#include "battle/stats/MetaStatsCacheService.h"
#include "battle/stats/StatEventsHolder.h"
#include "battle/stats/StatImpactStore.h"
#include "battle/stats/StatTargets.h"
#include "battle/stats/StatValueEvaluator.h"
#include "battle/stats/StatsCacheRefreshService.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays {

void StatImpactHandle::Dispose() {
    // Taken before the removal, so a removal that disposes again finds nothing.
    if (StatsController* stats = std::exchange(_stats, nullptr)) {
        // The result is ignored: the row may already be gone, removed by value, and its stale id
        // then changes nothing.
        stats->RemoveAppliedImpact(_id);
    }
}

StatsController::StatsController(StatImpactStore& impactStore, MetaStatsCacheService& metaStats,
                                 StatValueEvaluator& evaluator, StatsCacheRefreshService& refresh,
                                 StatTargets& targets, StatEventsHolder& cells, ILevelSystem* levelSystem,
                                 IUpgradesController* upgrades, IPlayerSkinsUpgradesController* skinUpgrades,
                                 ISkinsManager* skins, IPvpLevelsSystem* pvpLevels,
                                 IDailyOperationsLevelSystem* dailyLevels)
    : _impactStore(impactStore),
      _metaStatsCacheService(metaStats),
      _statValueEvaluator(evaluator),
      _refreshService(refresh),
      _targets(targets),
      _cells(cells),
      _levelSystem(levelSystem),
      _upgradesController(upgrades),
      _skinUpgradesController(skinUpgrades),
      _skinsManager(skins),
      _pvpLevelsSystem(pvpLevels),
      _dailyLevelsSystem(dailyLevels) {
    // A freed slot is handed to a later target, so effects left under it would pass to that
    // target. They are dropped here without TimedEffectEnded, which Step raises for expired
    // effects.
    _slotCleared = _targets.SlotCleared.Subscribe([this](std::uint32_t slot, IImpactable&) {
        _timedEffects.ClearTarget(StatImpactTable::SlotTarget(slot));
    });
}

StatsController::~StatsController() {
    _targets.SlotCleared.Unsubscribe(_slotCleared);
}

void StatsController::Reserve(std::size_t targets, std::size_t impacts, std::size_t timedEffects) {
    _targets.Reserve(targets);
    _cells.Reserve(targets);
    _impactStore.Reserve(targets, impacts);
    // Effects are indexed by target number, owners first, hence OWNERS on top of the slots; the
    // store takes the bare slot count.
    _timedEffects.Reserve(StatImpactTable::OWNERS + targets, timedEffects);
}

void StatsController::ReserveForBattle(std::size_t buildings, std::size_t fighters) {
    constexpr std::size_t ImpactsPerTarget = 2;
    // Rows of common impacts held at once (a stage's and the battle modifiers'), a group row each.
    constexpr std::size_t CommonImpactRows = 16 * (StatImpactTable::OWNERS + 1);
    const std::size_t targets = buildings + fighters;
    // For 40 buildings and 60 fighters this gives 100 targets, 100 timed effects and 200 + 16 *
    // (OWNERS + 1) impact rows.
    Reserve(targets, ImpactsPerTarget * targets + CommonImpactRows, targets);
}

std::size_t StatsController::ReservedTargets() const {
    return std::min(_targets.Capacity(), _cells.Capacity());
}

// Each handler refreshes before MetaStatsUpdated is raised, so listeners read the new values.
// Absent systems are skipped, and Dispose drops the subscriptions.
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
        _subscriptions.Add(_pvpLevelsSystem->LevelChanged, [this](const LevelConfig&) { FullRefresh(); });
    }
    if (_dailyLevelsSystem) {
        _subscriptions.Add(_dailyLevelsSystem->LevelChanged, [this](const LevelConfig&) { FullRefresh(); });
    }
    if (_skinsManager) {
        _subscriptions.Add(_skinsManager->SkinsChanged, [this](app::PlayerType owner) {
            RefreshStats(EStatsRefreshScope::Owner, owner);
            MetaStatsUpdated.Invoke();
        });
    }
    // A skins manager that is not ready yet postpones the first refresh to the events subscribed
    // above.
    if (!_skinsManager || _skinsManager->IsInitialized()) {
        FullRefresh();
    }
}

// The SlotCleared subscription stays until the destructor, so targets cleared after this still
// lose their timed effects.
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

// No id is kept, so the impact is taken back by value through RemoveImpact.
void StatsController::AddImpact(app::PlayerType owner, const StatImpact& impact) {
    (void)_impactStore.AddImpact(owner, impact);
    RefreshChanged();
}

void StatsController::AddCommonImpact(const StatImpact& impact) {
    for (app::PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
        AddImpact(owner, impact);
    }
}

void StatsController::AddTargetImpact(IImpactable& target, const StatImpact& impact) {
    (void)_impactStore.AddTargetImpact(target, impact);
    // Comes after the add, so a new cell already includes the impact, and before the refresh,
    // which skips a slot without cells.
    EnsureTargetCell(target, impact.UpgradeType);
    RefreshChanged();
}

void StatsController::EnsureTargetCell(IImpactable& target, app::EUpgradeType kind) {
    // A target without the kind's cell gets one with the new value.
    if (!_cells.HasCell(_targets.Find(target), StatImpactTable::FindKindIndex(kind))) {
        (void)_refreshService.GetOrCreateCachedStat(target, kind);
    }
}

StatImpactHandle StatsController::ApplyImpact(app::PlayerType owner, const StatImpact& impact) {
    // The last argument marks the row as held: a removal by value takes an equal row that is not
    // held first, leaving this one to its handle where possible.
    const StatImpactId id = _impactStore.AddImpact(owner, impact, {}, true);
    RefreshChanged();
    // The handle calls back into this controller, so it has to be disposed while the controller is
    // alive.
    return {*this, id};
}

StatImpactHandle StatsController::ApplyCommonImpact(const StatImpact& impact) {
    // Checked before the group takes a row.
    ImpactBucket::CheckOperation(impact.OperationType);
    (void)StatImpactTable::KindIndex(impact.UpgradeType);
    // The handle names the group, so a member removed by value leaves the rest to the handle.
    const StatImpactId group = _impactStore.AddGroup();
    for (app::PlayerType owner : app::PlayerTypeExtensions::ALL_PLAYERS) {
        (void)_impactStore.AddImpact(owner, impact, group);
        RefreshChanged();
    }
    // Removing the group id frees the rows of all owners in one call, and a single refresh then
    // covers them.
    return {*this, group};
}

StatImpactHandle StatsController::ApplyTargetImpact(IImpactable& target, const StatImpact& impact) {
    const StatImpactId id = _impactStore.AddTargetImpact(target, impact, true);
    EnsureTargetCell(target, impact.UpgradeType);
    RefreshChanged();
    return {*this, id};
}

// Takes away one equal impact per call: added twice, it needs two removals. The log needs an owner
// within ALL_PLAYERS_NAMES, since at() throws otherwise.
void StatsController::RemoveImpact(app::PlayerType owner, const StatImpact& impact, bool logOnFailure) {
    if (_impactStore.TryRemoveImpact(owner, impact)) {
        RefreshChanged();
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
        RefreshChanged();
        return;
    }
    if (logOnFailure) {
        const std::string owner(
            app::PlayerTypeExtensions::ALL_PLAYERS_NAMES.at(static_cast<std::size_t>(target.Owner())));
        platform::Log::Warning("StatsController", "RemoveTargetImpact",
                               "Failed to remove impact from target: " + owner + " target");
    }
}

// A stale id, such as that of a row removed earlier, returns false and triggers no refresh; the
// generation check keeps it from hitting the row's new user.
bool StatsController::RemoveAppliedImpact(StatImpactId id) {
    if (!_impactStore.Remove(id)) {
        return false;
    }
    RefreshChanged();
    return true;
}

TimedEffectId StatsController::ApplyTimedEffect(app::PlayerType owner, int kind, float magnitude,
                                                double endTime, const std::optional<StatImpact>& impact) {
    // Without an impact the id stays none, so a later Remove on it returns false and causes no
    // refresh.
    TimedEffect effect{kind, owner, nullptr, magnitude, endTime, {}};
    if (impact) {
        effect.Impact = _impactStore.AddImpact(owner, *impact, {}, true);
        RefreshChanged();
    }
    return AddTimedEffect(StatImpactTable::OwnerTarget(owner), effect);
}

TimedEffectId StatsController::ApplyTimedEffect(IImpactable& target, int kind, float magnitude,
                                                double endTime, const std::optional<StatImpact>& impact) {
    TimedEffect effect{kind, target.Owner(), &target, magnitude, endTime, {}};
    if (impact) {
        effect.Impact = _impactStore.AddTargetImpact(target, *impact, true);
        EnsureTargetCell(target, impact->UpgradeType);
        RefreshChanged();
    }
    // Acquire rather than Find: an effect without an impact may be the first thing aimed at this
    // target.
    return AddTimedEffect(StatImpactTable::SlotTarget(_targets.Acquire(target)), effect);
}

TimedEffectId StatsController::AddTimedEffect(std::uint32_t target, const TimedEffect& effect) {
    return _timedEffects.Add(target, effect);
}

// Ends an effect early, without raising TimedEffectEnded. The effect is copied out because its
// impact id is still needed once the entry is gone.
bool StatsController::RemoveTimedEffect(TimedEffectId id) {
    TimedEffect removed;
    if (!_timedEffects.Remove(id, &removed)) {
        platform::Log::Warning("StatsController", "RemoveTimedEffect",
                               "No live timed effect in slot " + std::to_string(id.Index));
        return false;
    }
    if (_impactStore.Remove(removed.Impact)) {
        RefreshChanged();
    }
    return true;
}

const TimedEffect* StatsController::FindTimedEffect(app::PlayerType owner, int kind) const {
    return _timedEffects.Find(StatImpactTable::OwnerTarget(owner), kind);
}

const TimedEffect* StatsController::FindTimedEffect(const IImpactable& target, int kind) const {
    // Find, not Acquire, so a lookup registers nothing. The NONE check matters:
    // SlotTarget(UINT32_MAX) wraps around to OWNERS - 1, an owner's index, and would search that
    // owner's effects.
    const std::uint32_t slot = _targets.Find(target);
    return slot == StatTargets::NONE ? nullptr : _timedEffects.Find(StatImpactTable::SlotTarget(slot), kind);
}

void StatsController::Step(double now) {
    _timedEffects.RemoveExpired(now, [this](const TimedEffect& effect) {
        // The impact leaves before TimedEffectEnded is raised. With immediate refresh the listener
        // already reads cells without it; with _refreshInStep the cells follow only in the drain
        // below, though GetStat is current.
        if (_impactStore.Remove(effect.Impact)) {
            RefreshChanged();
        }
        TimedEffectEnded.Invoke(effect);
    });
    RefreshDirtyStats();
}

// Switching to immediate refresh drains what has queued up; switching to stepped refresh leaves
// the queue for the next Step.
void StatsController::SetRefreshInStep(bool inStep) {
    _refreshInStep = inStep;
    RefreshChanged();
}

// In stepped mode several changes to one stat between two steps cost one cell update, as a stat is
// queued once until taken.
void StatsController::RefreshChanged() {
    if (!_refreshInStep) {
        RefreshDirtyStats();
    }
}

void StatsController::RefreshDirtyStats() {
    StatImpactTable& table = _impactStore.Table();
    std::uint32_t target = 0;
    std::size_t kindIndex = 0;
    // Taken one at a time, so stats that listeners change during an update join the queue and are
    // handled in this same loop.
    while (table.TryTakeDirty(target, kindIndex)) {
        const app::EUpgradeType kind = app::UpgradeTypeExtensions::USED_UPGRADES[kindIndex];
        if (target < StatImpactTable::OWNERS) {
            // Also rewrites this kind for the targets registered under the owner, since their
            // values build on the owner's.
            _refreshService.RefreshOwnerUpgrade(static_cast<app::PlayerType>(target), kind);
            continue;
        }
        // A target's impacts reach its cells only while it has any (its slot may be free by now).
        const std::uint32_t slot = target - StatImpactTable::OWNERS;
        IImpactable* impactable = _targets.At(slot);
        if (impactable && _cells.HasCells(slot)) {
            const float ownerValue = _statValueEvaluator.Evaluate(impactable->Owner(), kind);
            _cells.UpdateSlotValue(slot, kindIndex, table.ApplyKind(target, kindIndex, ownerValue));
        }
    }
}

// The meta cache goes first in every case because the evaluator reads it; cells refreshed earlier
// would be written from old meta values. AllPlayers ignores owner and kind, Owner ignores kind.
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
