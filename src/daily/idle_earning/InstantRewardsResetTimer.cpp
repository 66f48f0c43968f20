#include "daily/idle_earning/InstantRewardsResetTimer.h"

#include "app/info/IDateTimeProvider.h"
#include "app/project/IRoutinesRunner.h"

namespace brevok::IdleEarning {

void InstantRewardsResetTimer::LoadTimer(const app::DateTime& timeOut) {
    StopTimer();
    _timeOut = timeOut;
    TimeoutChanged.Invoke(_timeOut);
    _isActive = _timeOut > _dateTime.Now();
    if (!_isActive) {
        TimeExpired.Invoke();
        return;
    }
    StartTimer();
}

void InstantRewardsResetTimer::StartTimer() {
    StopTimer();
    TimeoutChanged.Invoke(_timeOut);
    _routine = _routines.StartRoutine(Run());
}

void InstantRewardsResetTimer::StopTimer() {
    // An empty handle asks nothing of the runner, which may be gone when the timer goes.
    if (_routine) {
        _routines.StopRoutine(_routine);
    }
    _routine = {};
}

void InstantRewardsResetTimer::Check() {
    if (!_isActive || _timeOut > _dateTime.Now()) {
        return;
    }
    _isActive = false;
    StopTimer();
    TimeExpired.Invoke();
}

platform::Routine InstantRewardsResetTimer::Run() {
    while (_isActive) {
        co_await platform::Delay(_tickSeconds, platform::DelayType::Unscaled);
        if (_isActive && !(_timeOut > _dateTime.Now())) {
            _isActive = false;
            // Handlers may stop or restart the timer; this routine must not be stopped from inside.
            _routine = {};
            TimeExpired.Invoke();
            co_return;
        }
    }
}

}  // namespace brevok::IdleEarning
