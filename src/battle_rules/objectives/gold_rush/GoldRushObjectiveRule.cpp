/*
 * Combines the default rule's verdict with the runtime's last published snapshot, so it sees a
 * winner only once the runtime has published one.
 */
#include "battle_rules/objectives/gold_rush/GoldRushObjectiveRule.h"

#include "battle_rules/objectives/gold_rush/GoldRushObjectiveRuntime.h"

namespace brevok::Gameplays::CombatObjectives {

GoldRushObjectiveRule::GoldRushObjectiveRule(ForcesBalance& forcesBalance, GoldRushObjectiveRuntime& runtime)
    : BaseCombatObjectiveRule(forcesBalance), _runtime(runtime) {}

CombatObjectiveResult GoldRushObjectiveRule::Evaluate() {
    if (const CombatObjectiveResult byDefault = BaseCombatObjectiveRule::Evaluate();
        byDefault.IsCompleted()) {
        return byDefault;
    }
    const GoldRushObjectiveSnapshot& snapshot = _runtime.Snapshot();
    // An inactive snapshot carries no winner, so it is not completed either and ends up here.
    if (!snapshot.IsCompleted) {
        return CombatObjectiveResult::None();
    }
    // Completed means the winner is not Neutral, so anyone but Player is a rival.
    return snapshot.Winner == app::PlayerType::Player ? CombatObjectiveResult::Win()
                                                      : CombatObjectiveResult::FinalLose();
}

}  // namespace brevok::Gameplays::CombatObjectives
