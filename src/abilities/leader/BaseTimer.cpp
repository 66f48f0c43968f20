/*
 * Stores for each owner the moment a countdown ends and its full length, and works out time left
 * and progress from the clock when asked. Subclasses supply the length and may change the delay;
 * nothing fires when a timer runs out.
 */
#include "abilities/leader/BaseTimer.h"

#include <cmath>

#include "platform/core/Clock.h"

namespace brevok::Abilities {

namespace {

TimerProgressModel ProgressAt(const TimerModel& model, double now) {
    float left = static_cast<float>(model.TimeoutTime - now);
    if (std::isnan(left) || left < 0.0f) {
        left = 0.0f;
    }
    float progress = 1.0f - left / model.CooldownTime;
    // A timer of length 0 divides 0 by 0 here; the NaN becomes 1, which reads as expired.
    if (std::isnan(progress) || progress > 1.0f) {
        progress = 1.0f;
    }
    if (progress < 0.0f) {
        progress = 0.0f;
    }
    return {left, progress};
}

}  // namespace

void BaseTimer::StartTimer(app::PlayerType owner, bool isFirstStart) {
    float time = 0.0f;
    if (!TryGetTime(owner, time)) {
        return;
    }
    const float delay = GetStartDelay(owner, time, isFirstStart);
    // The delay sets the end, while the undelayed time stays the length that progress is measured
    // against. Storing comes before the event so that handlers already find the new timer.
    _timers[owner] = TimerModel{_clock.Time() + static_cast<double>(delay), time};
    TimerStarted.Invoke(owner);
}

bool BaseTimer::TryGetTimerProgress(app::PlayerType owner, TimerProgressModel& progress) const {
    const auto found = _timers.find(owner);
    if (found == _timers.end()) {
        progress = {};
        return false;
    }
    progress = ProgressAt(found->second, _clock.Time());
    return true;
}

bool BaseTimer::HasTimer(app::PlayerType owner, bool onlyIfActive) const {
    TimerProgressModel progress;
    if (!TryGetTimerProgress(owner, progress)) {
        return false;
    }
    return !onlyIfActive || progress.IsActive();
}

float BaseTimer::GetStartDelay(app::PlayerType, float time, bool) {
    return time;
}

}  // namespace brevok::Abilities
