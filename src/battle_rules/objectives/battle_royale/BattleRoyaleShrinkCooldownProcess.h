// The wait before each shrink of the safe zone, counted in battle time and published as the
// objective's countdown. The countdown stays on screen at 0 after the wait until the next one starts
// or the timer is hidden. Main thread only.
#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class BattleClock;
class ObjectiveTimerService;
}  // namespace brevok::Gameplays

namespace brevok::Gameplays::CombatObjectives {

struct BattleRoyaleObjectiveConfig;

class BattleRoyaleShrinkCooldownProcess final {
public:
    using Inject =
        platform::di::Inject<const BattleRoyaleObjectiveConfig&, ObjectiveTimerService&, BattleClock&>;
    BattleRoyaleShrinkCooldownProcess(const BattleRoyaleObjectiveConfig& config, ObjectiveTimerService& timer,
                                      BattleClock& clock);
    BattleRoyaleShrinkCooldownProcess(const BattleRoyaleShrinkCooldownProcess&) = delete;
    BattleRoyaleShrinkCooldownProcess& operator=(const BattleRoyaleShrinkCooldownProcess&) = delete;

    // Counts the cooldown from 0, publishing the countdown every frame (the timer passes on whole
    // seconds); ends with how far the last frame overshot the cooldown, in seconds.
    platform::Task<float> WaitForCooldownAsync(platform::CancellationToken token);
    // Hides the countdown when it is shown.
    void HideTimer();
    void Reset();
    // HideTimer, then Reset.
    void Stop();

    [[nodiscard]] float ElapsedCooldown() const { return _elapsedCooldown; }
    [[nodiscard]] bool IsTimerHidden() const { return _isTimerHidden; }

private:
    void Publish(float remaining);

    const BattleRoyaleObjectiveConfig& _config;
    ObjectiveTimerService& _objectiveTimerService;
    BattleClock& _clock;
    float _elapsedCooldown = 0.0f;
    bool _isTimerHidden = true;
};

}  // namespace brevok::Gameplays::CombatObjectives
