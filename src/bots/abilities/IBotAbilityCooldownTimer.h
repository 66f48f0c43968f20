// The owners' leader ability cooldowns as the bots read them. Bound by the composition over the
// abilities' cooldown timer; faked in tests. Main thread only.
#pragma once

#include "app/types/PlayerType.h"
#include "platform/core/Event.h"

namespace brevok::Bots {

class IBotAbilityCooldownTimer {
public:
    virtual ~IBotAbilityCooldownTimer() = default;
    // False (zeros, expired) when the owner has no timer; expired = not (time left > 0 and
    // progress < 1).
    virtual bool TryGetTimerProgress(app::PlayerType owner, float& timeLeft, bool& isExpired) const = 0;

    // A cooldown was (re)started for the owner.
    platform::Event<app::PlayerType> TimerStarted;
};

}  // namespace brevok::Bots
