/*
 * Combines the base rule's verdict with the runtime's snapshot and the battle clock. The hold's
 * end time comes ready-made in the snapshot; the only state kept here serves the log.
 */
#include "battle_rules/objectives/domination/DominationObjectiveRule.h"

#include <fmt/format.h>

#include "app/types/PlayerTypeExtensions.h"
#include "battle/state/BattleClock.h"
#include "battle_rules/objectives/domination/DominationObjectiveRuntime.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays::CombatObjectives {

DominationObjectiveRule::DominationObjectiveRule(ForcesBalance& forcesBalance,
                                                 DominationObjectiveRuntime& runtime, BattleClock& clock)
    : BaseCombatObjectiveRule(forcesBalance), _runtime(runtime), _clock(clock) {}

CombatObjectiveResult DominationObjectiveRule::Evaluate() {
    const CombatObjectiveResult byDefault = BaseCombatObjectiveRule::Evaluate();
    if (byDefault.IsCompleted()) {
        return byDefault;
    }
    const DominationObjectiveSnapshot& snapshot = _runtime.Snapshot();
    // With a hold ending at 75, a clock at 74 still gives None. The end time is consulted only
    // when there is a dominator.
    if (!snapshot.IsActive || !snapshot.HasDominator || !_clock.HasReached(snapshot.HoldEndGameTime)) {
        _isReported = false;
        return CombatObjectiveResult::None();
    }
    // The flag limits the logging alone; the verdict is returned on each call while the hold stays
    // complete.
    if (!_isReported) {
        _isReported = true;
        platform::Log::Info(
            "DominationObjectiveRule", "Evaluate",
            fmt::format("{} completed its hold", app::PlayerTypeExtensions::Name(snapshot.Dominator)));
    }
    return snapshot.Dominator == app::PlayerType::Player ? CombatObjectiveResult::Win()
                                                         : CombatObjectiveResult::FinalLose();
}

}  // namespace brevok::Gameplays::CombatObjectives
