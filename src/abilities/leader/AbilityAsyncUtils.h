// The cancellable wait in scaled game time that every ability flow uses.
#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace brevok::Abilities {

class AbilityAsyncUtils {
public:
    // True when the wait ran to its end, false when the token was cancelled (never throws for
    // that); 0 or fewer seconds complete at once, without yielding to the frame loop.
    static platform::Task<bool> DelayScaledSeconds(float seconds, platform::CancellationToken token);
};

}  // namespace brevok::Abilities
