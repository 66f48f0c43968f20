/*
 * Advances all totals by one frame: real time grows by the full wall time, game time by the capped
 * delta.
 */
#include "platform/core/Clock.h"

#include <algorithm>

namespace platform {

void Clock::Advance(double realSeconds) {
    realSeconds = std::max(0.0, realSeconds);
    _realtime += realSeconds;
    _unscaledDeltaTime = std::min(realSeconds, MaximumDeltaTime);
    _deltaTime = _unscaledDeltaTime * _timeScale;
    _unscaledTime += _unscaledDeltaTime;
    _time += _deltaTime;
    ++_frameCount;
}

}  // namespace platform
