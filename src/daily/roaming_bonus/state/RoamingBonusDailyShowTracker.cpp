/*
 * Holds the day's count and its date in memory and writes both to the store together on each
 * change. The store is read only in Initialize, which must run before the count is used.
 */
#include "daily/roaming_bonus/state/RoamingBonusDailyShowTracker.h"

#include "app/info/IDateTimeProvider.h"
#include "daily/roaming_bonus/state/RoamingBonusSaveLoad.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::RoamingBonus {

RoamingBonusDailyShowTracker::RoamingBonusDailyShowTracker(platform::ISettingsStore& store,
                                                           const Dravik::AppInfo::IDateTimeProvider& dateTime)
    : _store(store), _dateTime(dateTime) {}

void RoamingBonusDailyShowTracker::Initialize() {
    // Both values are loaded before the day check, which compares the saved date and may overwrite
    // the count.
    _lastShownDate = RoamingBonusSaveLoad::LoadDateTime(_store, LastShownDateKey);
    _dailyShownCount = RoamingBonusSaveLoad::LoadInt(_store, DailyShownCountKey);
    ResetIfNewDay();
}

void RoamingBonusDailyShowTracker::Tick() {
    ResetIfNewDay();
}

void RoamingBonusDailyShowTracker::Increment() {
    _lastShownDate = _dateTime.Now();
    ++_dailyShownCount;
    Save();
}

void RoamingBonusDailyShowTracker::Clear() {
    _dailyShownCount = 0;
    // The minimum date counts as an earlier day, so the next tick moves it on to today's midnight
    // with the count still 0.
    _lastShownDate = app::DateTime::MinValue();
    Save();
}

void RoamingBonusDailyShowTracker::ResetIfNewDay() {
    const app::DateTime now = _dateTime.Now();
    const std::int64_t today = now.Ticks() / app::DateTime::TicksPerDay;
    // Compares whole day numbers: 100 against 101 resets, 101 against 101 does not. A clock set
    // back to an earlier day keeps the count too.
    if (_lastShownDate.Ticks() / app::DateTime::TicksPerDay >= today) {
        return;
    }
    _dailyShownCount = 0;
    // With today's date stored, the following ticks return early, so the store is not written on
    // every frame.
    _lastShownDate = app::DateTime(today * app::DateTime::TicksPerDay, now.Kind());
    Save();
}

void RoamingBonusDailyShowTracker::Save() {
    RoamingBonusSaveLoad::SaveDateTime(_store, LastShownDateKey, _lastShownDate);
    RoamingBonusSaveLoad::SaveInt(_store, DailyShownCountKey, _dailyShownCount);
    _store.Save();
}

}  // namespace brevok::RoamingBonus
