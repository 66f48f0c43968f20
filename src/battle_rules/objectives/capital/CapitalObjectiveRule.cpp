/*
 * Turns the runtime's elimination flag for the player into a verdict and leaves every other case
 * to the base rule.
 */
#include "battle_rules/objectives/capital/CapitalObjectiveRule.h"

#include "battle_rules/objectives/capital/CapitalObjectiveRuntime.h"

namespace brevok::Gameplays::CombatObjectives {

CapitalObjectiveRule::CapitalObjectiveRule(ForcesBalance& forcesBalance,
                                           const CapitalObjectiveRuntime& runtime)
    : BaseCombatObjectiveRule(forcesBalance), _runtime(runtime) {}

CombatObjectiveResult CapitalObjectiveRule::Evaluate() {
    // Asked first, since the flag is set during the capture itself, before any clean-up.
    if (_runtime.IsEliminated(app::PlayerType::Player)) {
        return CombatObjectiveResult::FinalLose();
    }
    return BaseCombatObjectiveRule::Evaluate();
}

}  // namespace brevok::Gameplays::CombatObjectives
