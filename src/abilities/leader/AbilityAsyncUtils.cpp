/*
 * Wraps the platform delay so that cancellation comes back as a result; other errors still reach
 * the awaiting caller.
 */
#include "abilities/leader/AbilityAsyncUtils.h"

#include "platform/async/DelayType.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"

namespace brevok::Abilities {

platform::Task<bool> AbilityAsyncUtils::DelayScaledSeconds(float seconds, platform::CancellationToken token) {
    // The negated test also catches NaN. The token is not consulted here, so even a cancelled one
    // yields true.
    if (!(seconds > 0.0f)) {
        co_return true;
    }
    try {
        co_await platform::Delay(static_cast<double>(seconds), platform::DelayType::Scaled, token);
    } catch (const platform::OperationCanceledError&) {
        co_return false;
    }
    co_return true;
}

}  // namespace brevok::Abilities
