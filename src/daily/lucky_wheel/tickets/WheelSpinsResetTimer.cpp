/*
 * Waits for a moment by comparing it with the clock at intervals, so a changed clock is noticed at
 * the next check. LoadTimer stores the moment and decides whether it lies ahead; StartTimer then
 * launches the polling routine. Both stop the previous routine first, so one timer never polls
 * twice.
 */
#include "daily/lucky_wheel/tickets/WheelSpinsResetTimer.h"

#include "app/info/IDateTimeProvider.h"
#include "app/project/IRoutinesRunner.h"
#include "platform/async/FrameAwaitables.h"

namespace brevok::App::LuckyWheel {

WheelSpinsResetTimer::WheelSpinsResetTimer(app::IRoutinesRunner& runner,
                                           const Dravik::AppInfo::IDateTimeProvider& clock,
                                           float tickDelaySeconds)
    : _runner(runner), _clock(clock), _tickDelaySeconds(tickDelaySeconds) {}

WheelSpinsResetTimer::~WheelSpinsResetTimer() {
    // The routine reads this object's fields, so it must not outlive it.
    StopTimer();
}

void WheelSpinsResetTimer::LoadTimer(const app::DateTime& timeoutTime) {
    StopTimer();
    _timeoutTime = timeoutTime;
    TimeoutChanged.Invoke(_timeoutTime);
    _isTimerActive = _timeoutTime > _clock.Now();
    if (!_isTimerActive) {
        TimeExpired.Invoke();
    }
}

void WheelSpinsResetTimer::StartTimer() {
    StopTimer();
    _isTimerActive = true;
    TimeoutChanged.Invoke(_timeoutTime);
    _routine = _runner.StartRoutine(Tick());
}

void WheelSpinsResetTimer::StopTimer() {
    _isTimerActive = false;
    if (_routine) {
        const platform::RoutineHandle routine = _routine;
        _routine = {};
        _runner.StopRoutine(routine);
    }
}

platform::Routine WheelSpinsResetTimer::Tick() {
    while (_timeoutTime > _clock.Now()) {
        co_await platform::Delay(_tickDelaySeconds, platform::DelayType::Unscaled);
    }
    _isTimerActive = false;
    // The handle is dropped before the event because a handler may call StopTimer, which would
    // otherwise stop the routine that is still raising it.
    _routine = {};
    TimeExpired.Invoke();
}

}  // namespace brevok::App::LuckyWheel
