/*
 * Ties a level's data to the controller and the router for one bot. SetLevelInfo comes first and
 * ends any earlier opening, Start prepares the battle's debut, and RunPhaseAsync then plays it to
 * its result.
 */
#include "bots/debuts/BotDebutRuntimeSession.h"

#include <memory>

#include "bots/debuts/DebutStepActionContext.h"

namespace brevok::Bots {

void BotDebutRuntimeSession::SetLevelInfo(app::PlayerType owner,
                                          std::span<Gameplays::Building* const> buildings,
                                          const BotDebutProfileConfig* profile) {
    _owner = owner;
    // Copies the pointers, so the caller's array may go away; the buildings themselves are not
    // owned.
    _buildings.assign(buildings.begin(), buildings.end());
    _profile = profile;
    _isConfigured = true;
    _lifecycleTriggerRouter.Unbind();
    _controller.Stop();
}

void BotDebutRuntimeSession::Start() {
    _lifecycleTriggerRouter.Unbind();
    if (!_isConfigured) {
        _controller.Stop();
        return;
    }
    _controller.Initialize(_profile);
    // Bound after Initialize, since Abort acts just on a RUNNING or PAUSED controller. With no
    // debut picked the router is bound too, and its aborts do nothing.
    _lifecycleTriggerRouter.Bind(_controller, _owner);
}

platform::Task<EDebutRunResult> BotDebutRuntimeSession::RunPhaseAsync(IBotDecisionDispatcher& dispatcher,
                                                                      std::function<bool()> isPaused,
                                                                      platform::CancellationToken token) {
    // The context lives in this frame for the whole run.
    const DebutStepActionContext context(_owner, _buildings, dispatcher, std::move(isPaused));
    co_return co_await _controller.RunStepsAsync(context, token);
}

// The level data stays, so Start can prepare another battle without a new SetLevelInfo.
void BotDebutRuntimeSession::Stop() {
    _lifecycleTriggerRouter.Unbind();
    _controller.Stop();
}

}  // namespace brevok::Bots
