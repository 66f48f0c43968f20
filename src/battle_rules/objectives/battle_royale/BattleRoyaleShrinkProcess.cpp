/*
 * Moves a radius in a straight line from its start to TargetRadius and hands each value to the
 * setRadius callback. The progress lives in the running task, not in the object. RunShrinkAsync
 * sets the first radius before it waits, starts the vibration for the time left, then reads the
 * battle clock again each frame until the duration is reached. One shared routine stops the
 * vibration, reached from the token's cancel or from the normal end.
 */
#include "battle_rules/objectives/battle_royale/BattleRoyaleShrinkProcess.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "battle/state/BattleClock.h"
#include "battle_rules/objectives/battle_royale/BattleRoyaleObjectiveConfig.h"
#include "platform/async/CancellationRegistration.h"
#include "platform/async/FrameAwaitables.h"
#include "services/vibrations/VibrationsController.h"

namespace brevok::Gameplays::CombatObjectives {

BattleRoyaleShrinkProcess::BattleRoyaleShrinkProcess(const BattleRoyaleObjectiveConfig& config,
                                                     BattleClock& clock,
                                                     Dravik::Vibrations::VibrationsController* vibrations)
    : _config(config), _clock(clock), _vibrationsController(vibrations) {}

float BattleRoyaleShrinkProcess::TargetRadius(const BattleRoyaleZoneSnapshot& start) const {
    // ShrinkStep is a percentage of FullRadius, not of the current radius: with a full radius of
    // 50 and a step of 20, a zone at 30 goes to 20 and one at 6 goes to 0.
    const float target = start.Radius - start.FullRadius * _config.ShrinkStep / 100.0f;
    return std::isnan(target) || target < 0.0f ? 0.0f : target;
}

platform::Task<void> BattleRoyaleShrinkProcess::RunShrinkAsync(BattleRoyaleZoneSnapshot start,
                                                               float initialElapsed,
                                                               std::function<void(float)> setRadius,
                                                               platform::CancellationToken token) {
    const float from = start.Radius;
    const float to = TargetRadius(start);
    const float duration = _config.ShrinkDuration;
    // The negated test also catches a NaN duration, and it keeps radiusAt from dividing by 0.
    if (!(duration > 0.0f)) {
        setRadius(to);
        co_return;
    }
    float elapsed = std::isnan(initialElapsed) || initialElapsed < 0.0f ? 0.0f : initialElapsed;
    const auto radiusAt = [&](float seconds) {
        const float t = seconds / duration;
        // From 30 to 20 over 4 s, 1 s in gives t = 0.25 and a radius of 27.5.
        return from + (std::isnan(t) ? 1.0f : std::clamp(t, 0.0f, 1.0f)) * (to - from);
    };
    setRadius(radiusAt(elapsed));

    // Shared with the cancel callback, which stops the vibration inside the cancel, before the task
    // sees it at its next wait.
    auto vibrating = std::make_shared<bool>(false);
    if (_vibrationsController != nullptr && duration - elapsed > 0.0f) {
        *vibrating = _vibrationsController->VibrateContinuous(
            _config.ShrinkVibrationAmplitude, _config.ShrinkVibrationFrequency, duration - elapsed);
    }
    Dravik::Vibrations::VibrationsController* vibrations = _vibrationsController;
    // Captures copies, not this or the task's locals. Clearing the flag first means a second call
    // does nothing, so StopContinuous runs at most once per shrink.
    const auto stopVibration = [vibrations, vibrating] {
        if (*vibrating) {
            *vibrating = false;
            vibrations->StopContinuous();
        }
    };
    platform::CancellationRegistration onCancel = token.Register(stopVibration);
    const double startTime = _clock.Time();
    const float startElapsed = elapsed;
    while (elapsed < duration) {
        co_await platform::NextFrame(token);
        elapsed = startElapsed + static_cast<float>(_clock.Time() - startTime);
        // The target is passed as it is, since from + (to - from) can miss it by a rounding error.
        setRadius(elapsed >= duration ? to : radiusAt(elapsed));
    }
    onCancel.Dispose();
    stopVibration();
}

}  // namespace brevok::Gameplays::CombatObjectives
