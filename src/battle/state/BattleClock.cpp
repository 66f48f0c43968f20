#include "battle/state/BattleClock.h"

#include "platform/core/Clock.h"

namespace brevok::Gameplays {

BattleClock::BattleClock(platform::Clock& clock) : _clock(clock) {}

float BattleClock::Time() const {
    return ToBattleTime(_clock.Time());
}

float BattleClock::ToBattleTime(double appTime) const {
    // The difference in double, then the float: a float of the app's whole running time would round
    // with how long the start-up took.
    return static_cast<float>(appTime - _startTime);
}

void BattleClock::Restart() {
    _startTime = _clock.Time();
}

}  // namespace brevok::Gameplays
