// One run of a debut step, and the path through which a step sends its command.
#pragma once

#include "bots/commands/BotCommand.h"
#include "bots/debuts/EDebutLifecycleState.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace brevok::Bots {

class DebutStepActionContext;

class IDebutStepAction {
public:
    virtual ~IDebutStepAction() = default;
    // Main thread; the context outlives the run.
    virtual platform::Task<EDebutStepActionCompletion> ExecuteAsync(const DebutStepActionContext& context,
                                                                    platform::CancellationToken token) = 0;
};

class IBotDecisionDispatcher {
public:
    virtual ~IBotDecisionDispatcher() = default;
    virtual platform::Task<EDebutStepActionCompletion> ScheduleAsync(BotCommand command,
                                                                     platform::CancellationToken token) = 0;
};

}  // namespace brevok::Bots
