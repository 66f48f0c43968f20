// The numbers a building's population grows by: spawn speed, limit and start amount, from the
// building's own stat cells (its owner's stats refined for the building) unless the template
// overrides them. The cells are live, so impacts show at once; they are fetched again on every
// owner change, meta update and player upgrade, and after the building raised Cleared (which drops
// its cells) at the next EnsureCells. Spawn speeds are held to [0, MAX_SPAWN_SPEED] (a value that is
// not a number reads as 0), and one outside is logged when the stats are read. Main thread only.
#pragma once

#include "app/types/PlayerType.h"
#include "battle/population/PopulationStatsSource.h"
#include "platform/core/Event.h"

namespace brevok::Gameplays {

class Building;
class CachedStat;
class IImpactable;
class IUpgradesController;
class StatsController;

class PopulationStatsData {
public:
    // Units per second a building may produce: far above any legal speed, low enough that a step's
    // production always fits its per-step cap and every count it feeds stays an int.
    static constexpr float MAX_SPAWN_SPEED = 1000.0f;

    PopulationStatsData(const PopulationStatsSource& source, StatsController& stats,
                        IUpgradesController* upgrades);
    ~PopulationStatsData();
    PopulationStatsData(const PopulationStatsData&) = delete;
    PopulationStatsData& operator=(const PopulationStatsData&) = delete;

    // Subscribes to the stats, the upgrades and the building's owner and Cleared events, then
    // refreshes once. The building must outlive this object. It comes as its stat target and its
    // owner event, so the population does not need the building's definition.
    void Start(IImpactable& building,
               platform::Event<Building&, app::PlayerType, app::PlayerType>& ownerChanged);

    // The override's speed when overriding and not negative, else the owner's meta Spawn value.
    [[nodiscard]] float BaseSpawnSpeed() const;
    // The override's speed when overriding and not negative, else the building's Spawn stat.
    [[nodiscard]] float CurrentSpawnSpeed() const;
    [[nodiscard]] float CachedSpawnSpeed() const;
    // The override's limit when overriding and not negative, else the Limit stat truncated.
    [[nodiscard]] int CurrentLimitAmount() const;
    // The Limit stat truncated, without the override.
    [[nodiscard]] int BaseLimitAmount() const;
    [[nodiscard]] int CachedLimitAmount() const { return BaseLimitAmount(); }
    // The start amount (override or Start stat, truncated) times the start multiplier, truncated.
    [[nodiscard]] int GetCurrentStartAmount() const;

    // Fetches the cells again when the building dropped them; does nothing otherwise.
    void EnsureCells();
    // Re-reads every value and raises Updated.
    void UpdateOwner();
    void RaiseUpdated() { Updated.Invoke(); }

    platform::Event<> Updated;

private:
    void FetchCells();
    void OnUpgraded(int upgradeType);

    PopulationStatsSource _source;
    StatsController& _statsController;
    IUpgradesController* _upgradesController = nullptr;
    IImpactable* _building = nullptr;
    // speed held to [0, MAX_SPAWN_SPEED]; 0 for NaN.
    [[nodiscard]] static float HeldSpawnSpeed(float speed);
    // Logs a spawn speed of the owner's stats that HeldSpawnSpeed changes.
    void CheckSpawnSpeed(float speed, const char* what) const;

    float _baseSpawnSpeed = 0.0f;
    CachedStat* _cachedSpawnSpeed = nullptr;
    CachedStat* _cachedStartAmount = nullptr;
    CachedStat* _cachedLimitAmount = nullptr;
    bool _cellsDropped = false;
    platform::SubscriptionBag _subscriptions;
};

}  // namespace brevok::Gameplays
