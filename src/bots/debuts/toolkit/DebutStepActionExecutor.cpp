/*
 * Provides the waits of the debut steps as loops that check once, then yield a frame. The token is
 * looked at before each frame wait, and the clock is read only by the timed wait.
 */
#include "bots/debuts/toolkit/DebutStepActionExecutor.h"

#include "battle/state/BattleClock.h"
#include "platform/async/FrameAwaitables.h"

namespace brevok::Bots {

platform::Task<bool> DebutStepActionExecutor::WaitUntilAsync(std::function<bool()> condition,
                                                             std::function<bool()>,
                                                             platform::CancellationToken token) {
    while (true) {
        // A cancelled wait ends false either way; checking first keeps the condition off a gone stage.
        if (token.IsCancellationRequested()) {
            co_return false;
        }
        // Checked before the first yield, so a condition that already holds ends the wait without
        // losing a frame.
        if (condition()) {
            co_return true;
        }
        co_await platform::NextFrame(token);
    }
}

platform::Task<bool> DebutStepActionExecutor::WaitSecondsAsync(const Gameplays::BattleClock& clock,
                                                               float seconds, std::function<bool()> isPaused,
                                                               platform::CancellationToken token) {
    // Written as a negated comparison so that NaN ends here as well; otherwise it would make
    // endTime NaN.
    if (!(seconds > 0.0f)) {
        co_return !token.IsCancellationRequested();
    }
    double endTime = clock.Time() + static_cast<double>(seconds);
    double seen = clock.Time();
    while (true) {
        if (clock.HasReached(endTime)) {
            co_return !token.IsCancellationRequested();
        }
        if (token.IsCancellationRequested()) {
            co_return false;
        }
        const double now = clock.Time();
        if (isPaused && isPaused()) {
            // From a start at 10.0 with 3 seconds, endTime is 13.0; a paused frame that brought
            // 0.5 moves it to 13.5.
            endTime += now - seen;
        }
        // Updated on unpaused frames too, or the next pause would also add the time that ran
        // before it.
        seen = now;
        co_await platform::NextFrame(token);
    }
}

}  // namespace brevok::Bots
