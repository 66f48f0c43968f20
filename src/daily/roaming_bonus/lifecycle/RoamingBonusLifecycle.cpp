/*
 * Runs one detached coroutine per activation and steers it through a cancellation token, a stop
 * flag and a run number. The token ends a loop at once, the stop flag is noticed only between
 * steps, and the run number tells a late loop that a newer one owns the flags. TryActivate starts
 * a run, Run clears the flags when it ends by itself, and Deactivate clears them when it is ended
 * from outside.
 */
#include "daily/roaming_bonus/lifecycle/RoamingBonusLifecycle.h"

#include "daily/roaming_bonus/lifecycle/RoamingBonusEligibility.h"
#include "daily/roaming_bonus/show/RoamingBonusAnalytics.h"
#include "daily/roaming_bonus/show/RoamingBonusDisplayController.h"
#include "daily/roaming_bonus/show/RoamingBonusSoundController.h"
#include "daily/roaming_bonus/state/RoamingBonusDefinitionSelector.h"
#include "daily/roaming_bonus/state/RoamingBonusTimeService.h"
#include "platform/async/OperationCanceledError.h"

namespace brevok::RoamingBonus {

RoamingBonusLifecycle::RoamingBonusLifecycle(const RoamingBonusEligibility& eligibility,
                                             RoamingBonusTimeService& time,
                                             RoamingBonusDefinitionSelector& selector,
                                             RoamingBonusDisplayController& display,
                                             RoamingBonusAnalytics& analytics,
                                             RoamingBonusSoundController& sound)
    : _eligibility(eligibility),
      _time(time),
      _selector(selector),
      _display(display),
      _analytics(analytics),
      _sound(sound) {}

void RoamingBonusLifecycle::Dispose() {
    if (_cts) {
        _cts->Cancel();
        _cts.reset();
    }
    _isActive = false;
}

void RoamingBonusLifecycle::TryActivate() {
    // Done before the active check, so that a loop asked to stop by a tab change carries on if the
    // menu is shown again in time.
    _isStopRequested = false;
    if (_isActive) {
        return;
    }
    _cts = std::make_unique<platform::CancellationTokenSource>();
    // Set before Run is called, because Run clears it on ending and a later assignment could
    // overwrite that.
    _isActive = true;
    Run(++_run, _cts->Token()).Forget();
}

void RoamingBonusLifecycle::Deactivate() {
    if (!_isActive) {
        return;
    }
    // Handled before the cancel, while the flag still tells whether a show is in flight; a loop
    // that is only waiting sends no "disappear".
    if (_isShowing) {
        _isShowing = false;
        _analytics.TrackRoamingBonusDisappear();
        _sound.TryStopAllSounds();
    }
    if (_cts) {
        _cts->Cancel();
        _cts.reset();
    }
    _isActive = false;
    _isStopRequested = false;
}

void RoamingBonusLifecycle::DisplayContextActivated() {
    // Restores the sound only. The stop request stays, so the loop still ends after this show
    // unless TryActivate clears it.
    if (_isActive && _isShowing) {
        _sound.StartPlayingDroneSound();
    }
}

void RoamingBonusLifecycle::DisplayContextDeactivated() {
    if (!_isActive) {
        return;
    }
    if (_isShowing) {
        _sound.TryStopAllSounds();
    }
    _isStopRequested = true;
}

// Checked both before and after the cooldown, since a battle, a tab change or a new day's count
// may alter the answer during the wait.
bool RoamingBonusLifecycle::CanGoOn(const platform::CancellationToken& token) const {
    return !token.IsCancellationRequested() && _eligibility.IsEligibleToShow() && !_isStopRequested;
}

// The token is taken by value, so the coroutine holds its own after Deactivate resets _cts.
platform::Task<void> RoamingBonusLifecycle::Run(std::uint64_t run, platform::CancellationToken token) {
    try {
        while (CanGoOn(token)) {
            co_await _time.WaitForCooldown(token);
            // Comes before Take, so that a loop which must stop does not use up a definition.
            if (!CanGoOn(token)) {
                break;
            }
            std::optional<RoamingBonusDefinition> definition = _selector.Take();
            if (!definition) {
                break;
            }
            _isShowing = true;
            co_await _display.ShowEvent(std::move(*definition), token);
            // If run 1 is deactivated during its show and run 2 has started by the time it
            // returns, 1 differs from 2 and run 2's flag is left alone.
            if (run == _run) {
                _isShowing = false;
            }
        }
    } catch (const platform::OperationCanceledError&) {
        // Deactivate has already reset the flags.
        co_return;
    }
    // Reached when the loop ends by itself, through a failed check or an empty selector. Clearing
    // _isActive lets the next TryActivate start a new run; a canceled or replaced run must not do
    // this.
    if (run == _run && !token.IsCancellationRequested()) {
        _isShowing = false;
        _isActive = false;
        _isStopRequested = false;
    }
}

}  // namespace brevok::RoamingBonus
