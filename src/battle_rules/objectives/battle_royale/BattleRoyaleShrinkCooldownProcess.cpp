/*
 * Runs one wait on the battle clock and mirrors it into the shared timer service as a countdown.
 * WaitForCooldownAsync publishes the remaining seconds, waits a frame and measures again. Publish
 * marks the timer as shown, and HideTimer relies on that mark to skip a timer that is already
 * hidden. Stop has to hide before it resets, because Reset only forgets that the timer is shown.
 */
#include "battle_rules/objectives/battle_royale/BattleRoyaleShrinkCooldownProcess.h"

#include "battle/objectives/ObjectiveTimerService.h"
#include "battle/state/BattleClock.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleObjectiveConfig.h"
#include "platform/async/FrameAwaitables.h"

namespace brevok::Gameplays::CombatObjectives {

BattleRoyaleShrinkCooldownProcess::BattleRoyaleShrinkCooldownProcess(
    const BattleRoyaleObjectiveConfig& config, ObjectiveTimerService& timer, BattleClock& clock)
    : _config(config), _objectiveTimerService(timer), _clock(clock) {}

platform::Task<float> BattleRoyaleShrinkCooldownProcess::WaitForCooldownAsync(
    platform::CancellationToken token) {
    _elapsedCooldown = 0.0f;
    _isTimerHidden = true;
    const float cooldown = _config.ShrinkCooldown;
    // Elapsed time is read off the battle clock, so the wait follows the time scale and repeats for
    // a seed at any frame rate.
    const double start = _clock.Time();
    while (true) {
        Publish(cooldown - _elapsedCooldown);
        // Tested before the wait, so a cooldown of 0 returns in the same frame with an overshoot
        // of 0.
        if (_elapsedCooldown >= cooldown) {
            break;
        }
        co_await platform::NextFrame(token);
        _elapsedCooldown = static_cast<float>(_clock.Time() - start);
    }
    // The last pass of the loop may have published a value below 0, such as -0.03; this leaves the
    // countdown at exactly 0.
    Publish(0.0f);
    co_return _elapsedCooldown - cooldown;
}

void BattleRoyaleShrinkCooldownProcess::Publish(float remaining) {
    _objectiveTimerService.PublishSnapshot(
        {true, ECombatObjectiveType::BATTLE_ROYAL, EObjectiveTimerDisplayMode::COUNTDOWN,
         _config.ShrinkCooldown, remaining},
        false);
    _isTimerHidden = false;
}

void BattleRoyaleShrinkCooldownProcess::HideTimer() {
    if (_isTimerHidden) {
        return;
    }
    _objectiveTimerService.Hide(ECombatObjectiveType::BATTLE_ROYAL);
    _isTimerHidden = true;
}

void BattleRoyaleShrinkCooldownProcess::Reset() {
    _elapsedCooldown = 0.0f;
    _isTimerHidden = true;
}

void BattleRoyaleShrinkCooldownProcess::Stop() {
    HideTimer();
    Reset();
}

}  // namespace brevok::Gameplays::CombatObjectives
