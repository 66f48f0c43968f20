// The debut steps' frame-by-frame waits, in battle time (BattleClock). A wait returns false when it finds
// its token cancelled at a check; a cancel inside a one-frame wait ends it with
// OperationCanceledError instead, which callers treat alike. Main thread.
#pragma once

#include <functional>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace brevok::Gameplays {
class BattleClock;
}

namespace brevok::Bots {

class DebutStepActionExecutor {
public:
    // Each frame: true as soon as condition holds; the condition is evaluated while paused too.
    static platform::Task<bool> WaitUntilAsync(std::function<bool()> condition,
                                               std::function<bool()> isPaused,
                                               platform::CancellationToken token);
    // seconds of battle time that are not paused: each paused frame pushes the end back by the battle
    // time it brought.
    static platform::Task<bool> WaitSecondsAsync(const Gameplays::BattleClock& clock, float seconds,
                                                 std::function<bool()> isPaused,
                                                 platform::CancellationToken token);
};

}  // namespace brevok::Bots
