/*
 * Keeps the time of the next slot renewal in the settings store and waits for it in a routine.
 * LoadTimer resumes a saved timeout, StartTimer sets one for the coming midnight, and both stop
 * the previous routine so that only one waits.
 */
#include "economy/store/daily/DailySlotsStoreGroupTimer.h"

#include "app/prefs/PrefsExtensions.h"
#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::Store {
namespace {

app::DateTime LocalMidnight(const app::DateTime& now) {
    return app::DateTime::FromParts(now.Year(), now.Month(), now.Day(), 0, 0, 0, 0, app::DateTimeKind::Local);
}

}  // namespace

void DailySlotsStoreGroupTimer::LoadTimer() {
    StopRoutine();
    const app::DateTime now = _dateTime.Now();
    // With nothing saved the default is today's midnight, which is not later than now. The timer
    // then stays inactive and TimeExpired is not raised, so the caller has to look at the active
    // state.
    _timeoutTime = app::PrefsExtensions::GetDateTime(_store, TIMEOUT_KEY, LocalMidnight(now));
    if (_store.HasKey(TIMEOUT_KEY) && _timeoutTime == app::DateTime::MinValue()) {
        platform::Log::Error("DailySlotsStoreGroupTimer", "LoadTimer",
                             std::string(TIMEOUT_KEY) + " holds no date-time; the slots renew now");
    }
    TimeoutChanged.Invoke(_timeoutTime);
    _isTimerActive = _timeoutTime > now;
    if (_isTimerActive) {
        _tick = _routines.StartRoutine(Tick());
    }
}

void DailySlotsStoreGroupTimer::StartTimer() {
    StopRoutine();
    const app::DateTime midnight = LocalMidnight(_dateTime.Now());
    _timeoutTime = midnight;
    (void)midnight.TryAddTicks(app::DateTime::TicksPerDay, _timeoutTime);
    app::PrefsExtensions::SetDateTime(_store, TIMEOUT_KEY, _timeoutTime);
    _isTimerActive = true;
    TimeoutChanged.Invoke(_timeoutTime);
    _tick = _routines.StartRoutine(Tick());
}

void DailySlotsStoreGroupTimer::StopTimer() {
    _isTimerActive = false;
    StopRoutine();
}

void DailySlotsStoreGroupTimer::StopRoutine() {
    _routines.StopRoutine(_tick);
    _tick = {};
}

platform::Routine DailySlotsStoreGroupTimer::Tick() {
    // Ticks become seconds: at 23:58:30 with a midnight timeout, the wait is 90.
    const double remaining = static_cast<double>(_timeoutTime.Ticks() - _dateTime.Now().Ticks()) /
                             static_cast<double>(app::DateTime::TicksPerSecond);
    if (remaining > 0.0) {
        co_await platform::Delay(remaining);
    }
    _isTimerActive = false;
    // The handle is cleared before the event, so a handler may call StartTimer: it will not stop
    // this running routine, and its new handle is not overwritten.
    _tick = {};
    TimeExpired.Invoke();
}

}  // namespace brevok::Store
