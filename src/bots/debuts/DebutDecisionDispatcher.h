// Sends a debut's command through the bot logic: raises it as a generated command, pushes the next
// decision time back, then waits one frame.
#pragma once

#include <functional>

#include "bots/debuts/IDebutStepAction.h"

namespace brevok::Bots {

class DebutDecisionDispatcher final : public IBotDecisionDispatcher {
public:
    DebutDecisionDispatcher(std::function<void(const BotCommand&)> onCommandGenerated,
                            std::function<void()> updateNextDecisionTime)
        : _onCommandGenerated(std::move(onCommandGenerated)),
          _updateNextDecisionTime(std::move(updateNextDecisionTime)) {}

    // ABORTED when the token is cancelled by the end of the frame's wait, else SUCCESS.
    platform::Task<EDebutStepActionCompletion> ScheduleAsync(BotCommand command,
                                                             platform::CancellationToken token) override;

private:
    std::function<void(const BotCommand&)> _onCommandGenerated;
    std::function<void()> _updateNextDecisionTime;
};

}  // namespace brevok::Bots
