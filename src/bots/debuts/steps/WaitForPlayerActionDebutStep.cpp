/*
 * Implements two steps that wait for another owner's action and send nothing. Both open an attack
 * guard and wait through WaitAsync; they differ in what follows, since one lets the opening
 * continue once the action is seen and the other ends it.
 */
#include "bots/debuts/steps/WaitForPlayerActionDebutStep.h"

#include "battle/events/BuildingsEventsBus.h"
#include "bots/debuts/DebutStepActionContext.h"
#include "bots/debuts/toolkit/DebutPlayerActionWaitExecutor.h"
#include "bots/debuts/toolkit/DebutStepAttackAbortScope.h"
#include "platform/di/Container.h"

namespace brevok::Bots {

std::unique_ptr<IDebutStepAction> WaitForPlayerActionDebutStepActionConfig::CreateLogic(
    platform::di::Container& instantiator) const {
    auto action = instantiator.Instantiate<WaitForPlayerActionDebutStepAction>();
    action->Setup(*this);
    return action;
}

std::unique_ptr<IDebutStepAction> WaitAndAbortDebutStepActionConfig::CreateLogic(
    platform::di::Container& instantiator) const {
    auto action = instantiator.Instantiate<WaitAndAbortDebutStepAction>();
    action->Setup(*this);
    return action;
}

// Takes the token as a parameter so that each caller can pass its guard's token, which makes a
// tripped guard end the wait as well.
platform::Task<bool> WaitForPlayerActionDebutStepAction::WaitAsync(const DebutStepActionContext& context,
                                                                   platform::CancellationToken token) {
    co_return co_await DebutPlayerActionWaitExecutor::WaitUntilPlayerActionAsync(
        _config->WaitForAction(), _config->ReactToPlayer(), _config->ReactToEnemyBots(), context.Owner(),
        _buildingsEvents, token);
}

platform::Task<EDebutStepActionCompletion> WaitForPlayerActionDebutStepAction::ExecuteAsync(
    const DebutStepActionContext& context, platform::CancellationToken token) {
    DebutStepAttackAbortScope guard(_config->AbortWhenAttacked(), _buildingsEvents, context.Owner(), token);
    const bool happened = co_await WaitAsync(context, guard.Token());
    // A wait that ends without the action stops the whole opening, not just this step.
    co_return happened ? EDebutStepActionCompletion::SUCCESS : EDebutStepActionCompletion::ABORTED;
}

platform::Task<EDebutStepActionCompletion> WaitAndAbortDebutStepAction::ExecuteAsync(
    const DebutStepActionContext& context, platform::CancellationToken token) {
    DebutStepAttackAbortScope guard(_config->AbortWhenAttacked(), _buildingsEvents, context.Owner(), token);
    const bool happened = co_await WaitAsync(context, guard.Token());
    // The outcome makes no difference, as the step ends the opening either way. A cancelled run is
    // still reported as CANCELED, because the controller checks its own token before it looks at
    // the step's completion.
    static_cast<void>(happened);
    co_return EDebutStepActionCompletion::ABORTED;
}

}  // namespace brevok::Bots
