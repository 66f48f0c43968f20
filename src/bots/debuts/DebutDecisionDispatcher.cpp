/*
 * Raises the command before the first suspension, so a cancellation during the frame's wait
 * changes how the step ends but cannot take the command back.
 */
#include "bots/debuts/DebutDecisionDispatcher.h"

#include "platform/async/FrameAwaitables.h"

namespace brevok::Bots {

platform::Task<EDebutStepActionCompletion> DebutDecisionDispatcher::ScheduleAsync(
    BotCommand command, platform::CancellationToken token) {
    _onCommandGenerated(command);
    _updateNextDecisionTime();
    co_await platform::NextFrame(token);
    co_return token.IsCancellationRequested() ? EDebutStepActionCompletion::ABORTED
                                              : EDebutStepActionCompletion::SUCCESS;
}

}  // namespace brevok::Bots
