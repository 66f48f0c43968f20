// The capital objective's verdict: the player's capital fallen is a loss no reinforcement can turn,
// reported in the step it falls, before the player's other buildings go neutral; otherwise the
// default rule (every bot gone: a win).
#pragma once

#include "battle/objectives/CombatObjectives.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays::CombatObjectives {

class CapitalObjectiveRuntime;

class CapitalObjectiveRule final : public BaseCombatObjectiveRule {
public:
    using Interfaces = platform::di::Interfaces<ICombatObjectiveRule>;
    using Inject = platform::di::Inject<ForcesBalance&, const CapitalObjectiveRuntime&>;
    CapitalObjectiveRule(ForcesBalance& forcesBalance, const CapitalObjectiveRuntime& runtime);

    [[nodiscard]] ECombatObjectiveType Type() const override { return ECombatObjectiveType::CAPITAL; }
    // A final loss once the player is eliminated; else the default rule.
    [[nodiscard]] CombatObjectiveResult Evaluate() override;

private:
    const CapitalObjectiveRuntime& _runtime;
};

}  // namespace brevok::Gameplays::CombatObjectives
