/*
 * Keeps pointers to three live stat cells plus one copied base speed, and the getters choose
 * between them and the template's override on each call. Start binds the building and subscribes;
 * from then on UpdateOwner and OnUpgraded swap the pointers and raise Updated. When the building
 * raises Cleared the pointers become null and the getters that rely on them read 0 until
 * EnsureCells, UpdateOwner or an upgrade fetches cells again.
 */
#include "battle/population/PopulationStatsData.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "app/types/EUpgradeType.h"
#include "battle/core/FloatTruncation.h"
#include "battle/stats/CachedStat.h"
#include "battle/stats/IImpactable.h"
#include "battle/stats/IUpgradesController.h"
#include "battle/stats/StatsController.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays {

using app::EUpgradeType;

// The source is copied, so a later change to the template's record does not reach this object.
PopulationStatsData::PopulationStatsData(const PopulationStatsSource& source, StatsController& stats,
                                         IUpgradesController* upgrades)
    : _source(source), _statsController(stats), _upgradesController(upgrades) {}

PopulationStatsData::~PopulationStatsData() {
    // The handlers capture this, so they are detached before the members they touch go away.
    _subscriptions.Clear();
}

void PopulationStatsData::Start(IImpactable& building,
                                platform::Event<Building&, app::PlayerType, app::PlayerType>& ownerChanged) {
    _building = &building;
    _subscriptions.Add(_statsController.MetaStatsUpdated, [this] { UpdateOwner(); });
    if (_upgradesController) {
        _subscriptions.Add(_upgradesController->Upgraded,
                           [this](EUpgradeType kind) { OnUpgraded(static_cast<int>(kind)); });
    }
    _subscriptions.Add(ownerChanged, [this](Building&, app::PlayerType, app::PlayerType) { UpdateOwner(); });
    // The building's cells die with its Cleared; never read them after that.
    _subscriptions.Add(building.Cleared, [this](IImpactable&) {
        _cachedSpawnSpeed = nullptr;
        _cachedStartAmount = nullptr;
        _cachedLimitAmount = nullptr;
        // The flag lets EnsureCells tell dropped cells from a building not yet started.
        _cellsDropped = true;
    });
    // Runs last, so a listener added to Updated before Start gets the first values too.
    UpdateOwner();
}

float PopulationStatsData::HeldSpawnSpeed(float speed) {
    // std::clamp would hand NaN back, since every comparison with it is false, so it is caught
    // first. For example 1500 becomes 1000, -2 becomes 0 and NaN becomes 0.
    if (std::isnan(speed)) {
        return 0.0f;
    }
    return std::clamp(speed, 0.0f, MAX_SPAWN_SPEED);
}

void PopulationStatsData::CheckSpawnSpeed(float speed, const char* what) const {
    // NaN differs from every value, itself included, so it is reported here as well. _building
    // must be set, because the message names its owner.
    if (HeldSpawnSpeed(speed) != speed) {
        platform::Log::Warning(
            "PopulationStatsData", "UpdateOwner",
            fmt::format("{} {} of owner {} is outside [0, {}] units a second; {} used", what, speed,
                        static_cast<int>(_building->Owner()), MAX_SPAWN_SPEED, HeldSpawnSpeed(speed)));
    }
}

float PopulationStatsData::BaseSpawnSpeed() const {
    // An override of 0 counts and stops production; a negative one or NaN fails the test and falls
    // through to the stats.
    if (_source.IsOverride && _source.Override.SpawnSpeed >= 0.0f) {
        return HeldSpawnSpeed(_source.Override.SpawnSpeed);
    }
    return HeldSpawnSpeed(_baseSpawnSpeed);
}

float PopulationStatsData::CurrentSpawnSpeed() const {
    if (_source.IsOverride && _source.Override.SpawnSpeed >= 0.0f) {
        return HeldSpawnSpeed(_source.Override.SpawnSpeed);
    }
    return CachedSpawnSpeed();
}

float PopulationStatsData::CachedSpawnSpeed() const {
    // Clamped on every read, because an impact can move the live cell after the check in
    // UpdateOwner.
    return _cachedSpawnSpeed ? HeldSpawnSpeed(_cachedSpawnSpeed->Value()) : 0.0f;
}

int PopulationStatsData::CurrentLimitAmount() const {
    // A limit of 0 is a real override; only negative values fall back to the stat.
    if (_source.IsOverride && _source.Override.LimitAmount >= 0) {
        return _source.Override.LimitAmount;
    }
    return BaseLimitAmount();
}

int PopulationStatsData::BaseLimitAmount() const {
    return _cachedLimitAmount ? TruncateToInt(_cachedLimitAmount->Value()) : 0;
}

int PopulationStatsData::GetCurrentStartAmount() const {
    int start = 0;
    if (_source.IsOverride && _source.Override.StartAmount >= 0) {
        start = _source.Override.StartAmount;
    } else {
        start = _cachedStartAmount ? TruncateToInt(_cachedStartAmount->Value()) : 0;
    }
    // Truncation happens twice for a stat: 7.9 becomes 7, and with a multiplier of 1.5 the 10.5
    // becomes 10, not the 11 that 7.9 * 1.5 would give.
    return TruncateToInt(_source.StartUnitsMultiplier * static_cast<float>(start));
}

void PopulationStatsData::EnsureCells() {
    if (_cellsDropped && _building) {
        FetchCells();
    }
}

// Needs _building, which both callers check. Stores addresses rather than values, so later changes
// of a cell show without another fetch.
void PopulationStatsData::FetchCells() {
    _cellsDropped = false;
    _cachedSpawnSpeed = &_statsController.GetCachedStat(*_building, EUpgradeType::Spawn);
    _cachedStartAmount = &_statsController.GetCachedStat(*_building, EUpgradeType::Start);
    _cachedLimitAmount = &_statsController.GetCachedStat(*_building, EUpgradeType::Limit);
}

void PopulationStatsData::UpdateOwner() {
    if (!_building) {
        return;
    }
    // This is a copy, unlike the cells, so it goes stale unless it is read again here and on a
    // Spawn upgrade.
    _baseSpawnSpeed = _statsController.GetCachedMetaStats(_building->Owner(), EUpgradeType::Spawn);
    FetchCells();
    CheckSpawnSpeed(_baseSpawnSpeed, "the base spawn speed");
    // Checks the speed that is really in use. The cell pointer can be followed here only because
    // FetchCells has just set it.
    const bool overridden = _source.IsOverride && _source.Override.SpawnSpeed >= 0.0f;
    CheckSpawnSpeed(overridden ? _source.Override.SpawnSpeed : _cachedSpawnSpeed->Value(), "the spawn speed");
    // Raised after all values are in place, so listeners read the new owner's numbers.
    RaiseUpdated();
}

// Upgrades concern the human player's buildings alone; for other owners nothing is fetched or
// raised. Only the upgraded stat is fetched, and _cellsDropped stays as it was, so after a Cleared
// the next EnsureCells still restores all three cells.
void PopulationStatsData::OnUpgraded(int upgradeType) {
    if (!_building || _building->Owner() != app::PlayerType::Player) {
        return;
    }
    switch (static_cast<EUpgradeType>(upgradeType)) {
        case EUpgradeType::Limit:
            _cachedLimitAmount = &_statsController.GetCachedStat(*_building, EUpgradeType::Limit);
            break;
        case EUpgradeType::Spawn:
            _baseSpawnSpeed = _statsController.GetCachedMetaStats(_building->Owner(), EUpgradeType::Spawn);
            _cachedSpawnSpeed = &_statsController.GetCachedStat(*_building, EUpgradeType::Spawn);
            break;
        case EUpgradeType::Start:
            _cachedStartAmount = &_statsController.GetCachedStat(*_building, EUpgradeType::Start);
            break;
        default:
            break;
    }
    RaiseUpdated();
}

}  // namespace brevok::Gameplays
