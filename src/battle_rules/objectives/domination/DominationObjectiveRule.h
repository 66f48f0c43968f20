// Decides a battle under domination: the default rule first (no bot left: a win; the player gone:
// a loss), then the dominator's completed hold: a win when the player holds, a final loss when a
// rival does (no reinforcement takes territory back in time).
#pragma once

#include "battle/objectives/CombatObjectives.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class BattleClock;
}

namespace brevok::Gameplays::CombatObjectives {

class DominationObjectiveRuntime;

class DominationObjectiveRule final : public BaseCombatObjectiveRule {
public:
    using Interfaces = platform::di::Interfaces<ICombatObjectiveRule>;
    using Inject = platform::di::Inject<ForcesBalance&, DominationObjectiveRuntime&, BattleClock&>;
    DominationObjectiveRule(ForcesBalance& forcesBalance, DominationObjectiveRuntime& runtime,
                            BattleClock& clock);

    [[nodiscard]] ECombatObjectiveType Type() const override { return ECombatObjectiveType::DOMINATION; }
    // None while no hold has completed; asked every frame of a battle.
    [[nodiscard]] CombatObjectiveResult Evaluate() override;

private:
    DominationObjectiveRuntime& _runtime;
    BattleClock& _clock;
    // The completed hold was logged; cleared while no hold is complete, so each is logged once.
    bool _isReported = false;
};

}  // namespace brevok::Gameplays::CombatObjectives
