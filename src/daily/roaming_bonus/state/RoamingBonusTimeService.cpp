/*
 * Works out when the next show is due from two saved moments and a random cooldown, and lets a
 * caller wait for it. Both moments are read once at construction, so a cooldown goes on across
 * restarts; each change goes to the members first and then, through Save, to the store.
 */
#include "daily/roaming_bonus/state/RoamingBonusTimeService.h"

#include <algorithm>
#include <cmath>

#include "app/info/IDateTimeProvider.h"
#include "app/random/RandomExtensions.h"
#include "daily/roaming_bonus/config/RoamingBonusConfigs.h"
#include "daily/roaming_bonus/state/RoamingBonusSaveLoad.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::RoamingBonus {

namespace {

app::DateTime AddSeconds(const app::DateTime& moment, double seconds) {
    // The sum is clamped while still a double, because casting a double that does not fit
    // std::int64_t is undefined.
    const double ticks =
        std::clamp(static_cast<double>(moment.Ticks()) + seconds * app::DateTime::TicksPerSecond, 0.0,
                   static_cast<double>(app::DateTime::MaxTicks));
    return app::DateTime(static_cast<std::int64_t>(ticks), moment.Kind());
}

}  // namespace

RoamingBonusTimeService::RoamingBonusTimeService(platform::ISettingsStore& store,
                                                 const Dravik::AppInfo::IDateTimeProvider& dateTime,
                                                 const RoamingBonusCommonDataConfig& config)
    : _store(store), _dateTime(dateTime), _config(config) {
    _lastStartShowTime = RoamingBonusSaveLoad::LoadDateTime(_store, LastStartShowTimeKey);
    _lastShownTime = RoamingBonusSaveLoad::LoadDateTime(_store, LastShownTimeKey);
}

void RoamingBonusTimeService::SetCurrentTimeAsLastShowTime() {
    _lastStartShowTime = _dateTime.Now();
    Save();
}

void RoamingBonusTimeService::SetCurrentTimeAsShownTime() {
    _lastShownTime = _dateTime.Now();
    Save();
}

app::DateTime RoamingBonusTimeService::GetStartTimePoint() const {
    // With a start at 100 s, an end at 115 s and 20 s on screen the point is 115 s; with no later
    // end it is 120 s, which becomes 110 s if now is 110 s.
    const app::DateTime point = _lastShownTime > _lastStartShowTime
                                    ? _lastShownTime
                                    : AddSeconds(_lastStartShowTime, _config.MoveTimeSeconds());
    const app::DateTime now = _dateTime.Now();
    return point > now ? now : point;
}

app::DateTime RoamingBonusTimeService::GetNextShowTime() const {
    const int cooldown =
        app::RandomExtensions::Range(_config.MinCooldownSeconds(), _config.MaxCooldownSeconds());
    return AddSeconds(GetStartTimePoint(), cooldown);
}

platform::Task<void> RoamingBonusTimeService::WaitForCooldown(platform::CancellationToken token) {
    // Taken once and kept, since another call would draw another cooldown.
    const app::DateTime next = GetNextShowTime();
    const app::DateTime now = _dateTime.Now();
    if (now < next) {
        const std::int64_t milliseconds = (next.Ticks() - now.Ticks()) / app::DateTime::TicksPerMillisecond;
        co_await platform::Delay(static_cast<double>(milliseconds) / 1000.0, platform::DelayType::Scaled,
                                 token);
        // Should the delay return normally after a cancel, the throw keeps the caller from taking
        // that for the end of the cooldown.
        if (token.IsCancellationRequested()) {
            throw platform::OperationCanceledError();
        }
    }
}

void RoamingBonusTimeService::Clear() {
    // Counted from the minimum date-time, any ordinary cooldown ended long ago, so the next wait
    // ends at once.
    _lastStartShowTime = app::DateTime::MinValue();
    _lastShownTime = app::DateTime::MinValue();
    Save();
}

void RoamingBonusTimeService::Save() {
    RoamingBonusSaveLoad::SaveDateTime(_store, LastStartShowTimeKey, _lastStartShowTime);
    RoamingBonusSaveLoad::SaveDateTime(_store, LastShownTimeKey, _lastShownTime);
    _store.Save();
}

}  // namespace brevok::RoamingBonus
