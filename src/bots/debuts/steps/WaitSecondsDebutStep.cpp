/*
 * Pauses the debut for a random time drawn from the config's range. CreateLogic wires the action
 * to its config, and ExecuteAsync draws the length once, then leaves the counting to
 * DebutStepActionExecutor on the battle clock.
 */
#include "bots/debuts/steps/WaitSecondsDebutStep.h"

#include "battle/events/BuildingsEventsBus.h"
#include "battle/state/BattleClock.h"
#include "bots/debuts/DebutStepActionContext.h"
#include "bots/debuts/toolkit/DebutStepActionExecutor.h"
#include "bots/debuts/toolkit/DebutStepAttackAbortScope.h"
#include "bots/random/BotsRandom.h"
#include "platform/di/Container.h"

namespace brevok::Bots {

std::unique_ptr<IDebutStepAction> WaitSecondsDebutStepActionConfig::CreateLogic(
    platform::di::Container& instantiator) const {
    auto action = instantiator.Instantiate<WaitSecondsDebutStepAction>();
    action->Setup(*this);
    return action;
}

platform::Task<EDebutStepActionCompletion> WaitSecondsDebutStepAction::ExecuteAsync(
    const DebutStepActionContext& context, platform::CancellationToken token) {
    // Has to stay alive across the co_await, because the wait runs on its token. With
    // AbortWhenAttacked off, that token is simply the caller's.
    DebutStepAttackAbortScope guard(_config->AbortWhenAttacked(), _buildingsEvents, context.Owner(), token);
    const float seconds = _botsRandom.NextFloat(_config->WaitSeconds());
    const bool elapsed = co_await DebutStepActionExecutor::WaitSecondsAsync(
        _clock, seconds, context.IsPaused(), guard.Token());
    // A cancel during a one-frame wait leaves as OperationCanceledError and does not reach this
    // line.
    co_return elapsed ? EDebutStepActionCompletion::SUCCESS : EDebutStepActionCompletion::ABORTED;
}

}  // namespace brevok::Bots
