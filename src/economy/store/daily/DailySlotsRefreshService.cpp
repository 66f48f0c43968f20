/*
 * Sells one redraw of the slots per local day. Initialize loads the saved claim and starts a
 * watcher that renews it when the date changes; Refresh checks availability and payment, has the
 * group service redraw, then records the claim and commits. _state holds the claim and its day,
 * and its CycleDate must be loaded before the watcher compares it with today.
 */
#include "economy/store/daily/DailySlotsRefreshService.h"

#include <stdexcept>
#include <string>

#include "platform/store/ISettingsStore.h"

namespace brevok::Store {
namespace {

bool HasBit(app::ECostType type, app::ECostType bit) {
    return (static_cast<int>(type) & static_cast<int>(bit)) != 0;
}

}  // namespace

DailySlotsRefreshService::DailySlotsRefreshService(DailySlotsStoreGroupConfig& config,
                                                   DailySlotsStoreGroupService& groupService,
                                                   app::IRoutinesRunner& routines, platform::ISettingsStore& store,
                                                   Dravik::AppInfo::IDateTimeProvider& dateTime)
    : _config(config),
      _groupService(groupService),
      _routines(routines),
      _store(store),
      _dateTime(dateTime),
      _state(store) {}

void DailySlotsRefreshService::Initialize() {
    const app::DateTime today = Today();
    // Load can return a record of an earlier day as it stands, so the date is compared here before
    // the watcher starts.
    _state.Load(today);
    if (_state.CycleDate() != today) {
        _state.Reset(today);
    }
    _watcher = _routines.StartRoutine(WatchMidnight());
}

void DailySlotsRefreshService::Dispose() {
    _routines.StopRoutine(_watcher);
    _watcher = {};
}

platform::Routine DailySlotsRefreshService::WatchMidnight() {
    for (;;) {
        const app::DateTime today = Today();
        // The test is inequality, not "later than", so a clock set back to another date renews the
        // refresh too.
        if (_state.CycleDate() != today) {
            _state.Reset(today);
            StateChanged.Invoke();
        }
        co_await platform::Delay(1.0, platform::DelayType::Unscaled);
    }
}

// At 18:30 on 2026-03-05 this gives 2026-03-06 00:00: the time of day is dropped first, then one
// day of ticks is added.
app::DateTime DailySlotsRefreshService::ResetAt() const {
    const app::DateTime now = _dateTime.Now();
    const app::DateTime midnight =
        app::DateTime::FromParts(now.Year(), now.Month(), now.Day(), 0, 0, 0, 0, app::DateTimeKind::Local);
    app::DateTime next = midnight;
    (void)midnight.TryAddTicks(app::DateTime::TicksPerDay, next);
    return next;
}

bool DailySlotsRefreshService::IsAcceptedPayment(app::ECostType configured, app::ECostType actualCostType,
                                                 int actualCost) {
    // A skip token stands in for an ad, so it tests the ADS bit and needs none of its own. With
    // only ADS configured, SKIPIT at cost 0 passes, while ADS at cost 0 and FREE at cost 0 are
    // refused.
    switch (actualCostType) {
        case app::ECostType::ADS:
            return HasBit(configured, app::ECostType::ADS) && actualCost == 1;
        case app::ECostType::SKIPIT:
            return HasBit(configured, app::ECostType::ADS) && actualCost >= 0;
        case app::ECostType::FREE:
            return HasBit(configured, app::ECostType::FREE) && actualCost == 0;
        default:
            return false;
    }
}

void DailySlotsRefreshService::Refresh(app::ECostType actualCostType, int actualCost, std::string_view) {
    if (!IsAvailable()) {
        throw std::logic_error("Daily slots refresh is not available");
    }
    if (!IsAcceptedPayment(CostType(), actualCostType, actualCost)) {
        throw std::logic_error("Actual daily slots refresh cost " + app::CostTypeExtensions::MemberName(actualCostType) +
                               "/" + std::to_string(actualCost) + " is invalid");
    }
    // The redraw precedes the claim, so an exception in it leaves the refresh unused. The group
    // service raises its own StateChanged inside this call, when IsAvailable is still true; this
    // class's event follows the save.
    _groupService.ForceRefresh();
    _state.Claim();
    // The new draws and the claim survive a crash together.
    _store.Save();
    StateChanged.Invoke();
}

void DailySlotsRefreshService::ResetAvailability() {
    _state.Reset(Today());
    StateChanged.Invoke();
}

// Dropping the time of day lets the result be compared with CycleDate, which is also kept at
// 00:00.
app::DateTime DailySlotsRefreshService::Today() const {
    const app::DateTime now = _dateTime.Now();
    return app::DateTime::FromParts(now.Year(), now.Month(), now.Day());
}

}  // namespace brevok::Store
