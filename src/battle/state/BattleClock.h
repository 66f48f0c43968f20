// The battle's time: fixed steps counted since the battle started, times the step length
// (FrameLoop::FixedDeltaTime). The fixed steps follow the app's scaled time, so a time scale of 0
// stops the battle's time too; GameplayStateController restarts the count together with the frame
// loop's fixed steps, so every timestamp a battle keeps means the same whatever the menus and loads
// before it took, and a battle repeats for its seed at any frame rate. The time is a product, never
// a running sum: a span of whole steps reads the same on every step of a long battle. Before the
// first start it counts from the app's first fixed step. Main thread only.
#pragma once

#include <cstdint>

#include "platform/async/FrameAwaitables.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class FrameLoop;
}

namespace brevok::Gameplays {

class BattleClock final {
public:
    using Inject = platform::di::Inject<platform::FrameLoop&>;
    explicit BattleClock(platform::FrameLoop& loop);
    BattleClock(const BattleClock&) = delete;
    BattleClock& operator=(const BattleClock&) = delete;

    // Seconds of battle time since the start: Steps() x StepLength().
    [[nodiscard]] double Time() const { return static_cast<double>(_steps) * _stepLength; }
    // Fixed steps since the start.
    [[nodiscard]] std::int64_t Steps() const { return _steps; }
    [[nodiscard]] double StepLength() const { return _stepLength; }
    // True once seconds of battle time have passed since the battle time since. A span that ends
    // within rounding error of a step counts as reached on that step, as the frame loop runs a step
    // due within rounding error.
    [[nodiscard]] bool HasElapsed(double since, double seconds) const;
    // True once the battle time is at time, within the same rounding error.
    [[nodiscard]] bool HasReached(double time) const { return Time() + _slack >= time; }

    // One fixed step more. Called first in the battle's fixed work.
    void Advance() { ++_steps; }
    // The battle's step 0 is now.
    void Restart() { _steps = 0; }


    // Waits seconds of battle time (0, negative or NaN: no wait). Like platform::Delay it is checked
    // in the task scheduler's step and a wait of more than 0 lasts at least until the next one, so a
    // caller looping on a float time it has not yet reached gives the frame back.
    [[nodiscard]] auto Delay(double seconds, platform::CancellationToken token = {}) {
        const double since = Time();
        const double wait = seconds > 0.0 ? seconds : 0.0;
        return platform::WaitUntil(
            [this, since, wait, atAwait = wait > 0.0]() mutable {
                if (atAwait) {
                    atAwait = false;
                    return false;
                }
                return HasElapsed(since, wait);
            },
            std::move(token));
    }

private:
    const double _stepLength;
    // Rounding error allowed at a span's end, the frame loop's own.
    const double _slack;
    std::int64_t _steps = 0;
};

}  // namespace brevok::Gameplays
