/*
 * Takes the step length and the rounding tolerance from the frame loop once, at construction, and
 * tests spans with them.
 */
#include "battle/state/BattleClock.h"

#include "platform/loop/FrameLoop.h"

namespace brevok::Gameplays {

BattleClock::BattleClock(platform::FrameLoop& loop)
    : _stepLength(loop.FixedDeltaTime()), _slack(loop.FixedDeltaTime() * 5e-6) {}

// With a step of 0.02 s the slack is 1e-7 s, so 0.09999999 s elapsed already satisfies 0.1.
bool BattleClock::HasElapsed(double since, double seconds) const {
    return Time() - since + _slack >= seconds;
}

}  // namespace brevok::Gameplays
