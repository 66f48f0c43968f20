// Decides a gold rush battle: the default rule first (no bot left wins, the player gone loses), then
// the first owner to reach the target score: a win for the player, for a rival a loss that no
// reinforcement can change.
#pragma once

#include "battle/objectives/CombatObjectives.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays::CombatObjectives {

class GoldRushObjectiveRuntime;

class GoldRushObjectiveRule final : public BaseCombatObjectiveRule {
public:
    using Interfaces = platform::di::Interfaces<ICombatObjectiveRule>;
    using Inject = platform::di::Inject<ForcesBalance&, GoldRushObjectiveRuntime&>;
    GoldRushObjectiveRule(ForcesBalance& forcesBalance, GoldRushObjectiveRuntime& runtime);

    [[nodiscard]] ECombatObjectiveType Type() const override { return ECombatObjectiveType::GOLD_RUSH; }
    [[nodiscard]] CombatObjectiveResult Evaluate() override;

private:
    GoldRushObjectiveRuntime& _runtime;
};

}  // namespace brevok::Gameplays::CombatObjectives
