/*
 * Turns two slow modules on and off together around one delay. Start raises both flags, activates
 * the modules and launches a detached wait; the end of that wait, Stop and Dispose all go through
 * StopInternal, which undoes the run once. _isStarted stays set after the end while _isActive
 * drops, which is why a finished process refuses a second Start.
 */
#include "abilities/leader/LeaderFreezeProcess.h"

#include "abilities/leader/AbilityAsyncUtils.h"
#include "abilities/leader/LeaderFreezeProductionSlowModule.h"
#include "abilities/leader/LeaderFreezeUnitsSlowModule.h"
#include "battle/stats/StatImpact.h"
#include "platform/core/Log.h"

namespace brevok::Abilities {

LeaderFreezeProcess::LeaderFreezeProcess(app::PlayerType owner, float value, float duration,
                                         LeaderFreezeProductionSlowModule& productionSlowModule,
                                         LeaderFreezeUnitsSlowModule& unitsSlowModule,
                                         std::function<void(app::PlayerType)> onCompleted)
    : _owner(owner),
      _value(value),
      _duration(duration),
      _onCompleted(std::move(onCompleted)),
      _productionSlowModule(productionSlowModule),
      _unitsSlowModule(unitsSlowModule) {}

void LeaderFreezeProcess::Start(std::span<Gameplays::Building* const> buildings,
                                platform::CancellationToken token) {
    if (_isStarted) {
        platform::Log::Warning("LeaderFreezeProcess", "Start", "is already active.");
        return;
    }
    _isStarted = true;
    _isActive = true;
    _processCTS.emplace(platform::CancellationTokenSource::CreateLinkedTokenSource({token}));
    _productionSlowModule.Activate(
        {app::EUpgradeType::Spawn, Gameplays::EOperationType::MULTIPLY_CUMULATIVE, _value}, buildings);
    _unitsSlowModule.Activate(
        {app::EUpgradeType::Speed, Gameplays::EOperationType::MULTIPLY_CUMULATIVE, _value});
    // Launched last, so the source, the flags and both modules are in place for StopInternal
    // however soon the wait ends.
    ProcessDurationAsync(weak_from_this(), _duration, _processCTS->Token()).Forget();
}

platform::Task<void> LeaderFreezeProcess::ProcessDurationAsync(std::weak_ptr<LeaderFreezeProcess> process,
                                                               float duration,
                                                               platform::CancellationToken token) {
    const bool ranOut = co_await AbilityAsyncUtils::DelayScaledSeconds(duration, std::move(token));
    // The locked pointer keeps the process alive through StopInternal, even if the completion
    // callback drops the last other reference.
    if (const std::shared_ptr<LeaderFreezeProcess> alive = process.lock()) {
        alive->StopInternal(ranOut);
    }
}

void LeaderFreezeProcess::StopInternal(bool invokeCompletion) {
    if (!_isActive) {
        return;
    }
    // Cleared before Cancel: a wait resumed by the cancellation comes back here and returns at the
    // check above, so the modules are released once.
    _isActive = false;
    _processCTS->Cancel();
    _processCTS.reset();
    _productionSlowModule.Deactivate();
    _unitsSlowModule.Deactivate();
    if (invokeCompletion && _onCompleted) {
        // Called last, with both modules already inactive, so the callback can begin another run
        // on them.
        _onCompleted(_owner);
    }
}

}  // namespace brevok::Abilities
