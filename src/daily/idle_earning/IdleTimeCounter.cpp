/*
 * Keeps the last claim time in memory with a copy in the settings store, and works out the idle
 * seconds from the clock at each call instead of counting them. After construction, the claim time
 * changes through a single write that updates both copies but leaves the store's commit to its
 * caller. The availability event, or the check at initialisation, supplies the first claim time
 * when none is stored.
 */
#include "daily/idle_earning/IdleTimeCounter.h"

#include "app/info/IDateTimeProvider.h"
#include "app/time/DateTimeExtensions.h"
#include "daily/idle_earning/IdleEarningAvailableStateProvider.h"
#include "daily/idle_earning/IdleEarningRewardsConfigs.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::IdleEarning {

IdleTimeCounter::IdleTimeCounter(platform::ISettingsStore& store,
                                 const Dravik::AppInfo::IDateTimeProvider& dateTime,
                                 const IdleEarningRewardsConfigs& configs,
                                 IdleEarningAvailableStateProvider& available)
    : _store(store), _dateTime(dateTime), _configs(configs), _available(available) {
    _lastClaimTime = app::DateTimeExtensions::ParseFromSerializableString(
        _store.GetString(LastClaimTimeKey, ""), app::DateTime());
}

void IdleTimeCounter::Initialize() {
    _capSeconds = static_cast<double>(_configs.IdleRewardConfig().MaxIdleTime()) * 60.0;
    _availableChanged =
        _available.AvailableStateChanged.Subscribe([this](bool available) { OnAvailable(available); });
    // The provider may have made its first evaluation before this subscription.
    OnAvailable(_available.IsAvailableState());
}

void IdleTimeCounter::Dispose() {
    _available.AvailableStateChanged.Unsubscribe(_availableChanged);
    _availableChanged = 0;
}

int IdleTimeCounter::GetIdleSeconds() const {
    return GetIdleSeconds(_dateTime.Now());
}

int IdleTimeCounter::GetIdleSeconds(const app::DateTime& at) const {
    double seconds = static_cast<double>(at.Ticks() - _lastClaimTime.Ticks()) /
                     static_cast<double>(app::DateTime::TicksPerSecond);
    if (seconds < 0.0) {
        seconds = 0.0;
    }
    // With a MaxIdleTime of 480 the cap is 28800 seconds, so ten hours away count as eight. A cap
    // of 0 means no limit, not zero idle time.
    if (_capSeconds > 0.0 && seconds > _capSeconds) {
        seconds = _capSeconds;
    }
    // Before Initialize there is no cap; an int still holds the span of the whole calendar in
    // seconds only up to about 68 years, so the uncapped value is clamped to it.
    if (seconds > 2147483647.0) {
        seconds = 2147483647.0;
    }
    return static_cast<int>(seconds);
}

void IdleTimeCounter::ResetIdle() {
    ResetIdleUncommitted();
    _store.Save();
}

void IdleTimeCounter::ResetIdleUncommitted() {
    Write(_dateTime.Now());
}

void IdleTimeCounter::RestoreLastClaimTime(const app::DateTime& time) {
    Write(time);
}

void IdleTimeCounter::OnAvailable(bool available) {
    // The stored key decides, so closing and reopening the feature does not replace an existing
    // claim time.
    if (!available || _store.HasKey(LastClaimTimeKey)) {
        return;
    }
    const app::DateTime now = _dateTime.Now();
    app::DateTime first = now;
    // Widened before multiplying so that the tick count is computed in 64 bits. A FirstRewardTime
    // of 30 moves the claim time back by 1800 seconds.
    const std::int64_t back = static_cast<std::int64_t>(_configs.IdleRewardConfig().FirstRewardTime) * 60 *
                              app::DateTime::TicksPerSecond;
    // If the clock cannot be moved back that far, the claim time falls back to the default
    // date-time.
    if (!now.TryAddTicks(-back, first)) {
        first = app::DateTime();
    }
    Write(first);
    _store.Save();
}

void IdleTimeCounter::Write(const app::DateTime& time) {
    _lastClaimTime = time;
    _store.SetString(LastClaimTimeKey, app::DateTimeExtensions::ToSerializableString(time));
}

}  // namespace brevok::IdleEarning
