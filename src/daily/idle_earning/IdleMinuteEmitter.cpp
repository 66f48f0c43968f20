/*
 * Polls the idle counter from a routine and compares whole minutes with the last value seen.
 */
#include "daily/idle_earning/IdleMinuteEmitter.h"

#include "app/project/IRoutinesRunner.h"
#include "daily/idle_earning/IdleTimeCounter.h"

namespace brevok::IdleEarning {

void IdleMinuteEmitter::Initialize() {
    // Starting from the current minute keeps time that had already passed from being announced as
    // a tick.
    _minutes = _counter.GetIdleSeconds() / 60;
    _routine = _routines.StartRoutine(Run());
}

void IdleMinuteEmitter::Dispose() {
    _routines.StopRoutine(_routine);
    _routine = {};
}

void IdleMinuteEmitter::Check() {
    const int seconds = _counter.GetIdleSeconds();
    // Any difference counts, so a claim that drops 45 minutes to 0 is announced too.
    if (seconds / 60 != _minutes) {
        _minutes = seconds / 60;
        MinuteTicked.Invoke(seconds);
    }
}

platform::Routine IdleMinuteEmitter::Run() {
    for (;;) {
        co_await platform::Delay(1.0, platform::DelayType::Unscaled);
        Check();
    }
}

}  // namespace brevok::IdleEarning
