// One shrink of the safe zone: the radius moves from where it is to one step (a fixed share of the
// full radius) smaller, never below 0, over the configured duration in battle time, with a
// continuous vibration while it moves. A duration of 0 or less jumps. Main thread only.
#pragma once

#include <functional>

#include "battle_rules/objectives/battle_royale/BattleRoyaleZoneSnapshot.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"

namespace Dravik::Vibrations {
class VibrationsController;
}

namespace brevok::Gameplays {
class BattleClock;
}

namespace brevok::Gameplays::CombatObjectives {

struct BattleRoyaleObjectiveConfig;

class BattleRoyaleShrinkProcess final {
public:
    using Inject = platform::di::Inject<const BattleRoyaleObjectiveConfig&, BattleClock&,
                                        Dravik::Vibrations::VibrationsController*>;
    // vibrations may be null: the shrink runs without haptics.
    BattleRoyaleShrinkProcess(const BattleRoyaleObjectiveConfig& config, BattleClock& clock,
                              Dravik::Vibrations::VibrationsController* vibrations);
    BattleRoyaleShrinkProcess(const BattleRoyaleShrinkProcess&) = delete;
    BattleRoyaleShrinkProcess& operator=(const BattleRoyaleShrinkProcess&) = delete;

    // The radius after one shrink from start: one step of the full radius less, 0 when that is
    // negative or not a number.
    [[nodiscard]] float TargetRadius(const BattleRoyaleZoneSnapshot& start) const;

    // Calls setRadius with the interpolated radius now (initialElapsed seconds in; negative or NaN
    // counts as 0) and each frame after, the last call exactly the target; ends when the shrink is
    // over. A cancel stops the vibration at once; the task then ends canceled at its wait.
    platform::Task<void> RunShrinkAsync(BattleRoyaleZoneSnapshot start, float initialElapsed,
                                        std::function<void(float)> setRadius,
                                        platform::CancellationToken token);

private:
    const BattleRoyaleObjectiveConfig& _config;
    BattleClock& _clock;
    Dravik::Vibrations::VibrationsController* _vibrationsController = nullptr;
};

}  // namespace brevok::Gameplays::CombatObjectives
