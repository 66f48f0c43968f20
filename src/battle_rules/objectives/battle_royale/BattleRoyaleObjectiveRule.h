// The battle royale's win and loss: the default rule (no bot left wins, the player gone loses); the
// zone only forces the fight.
#pragma once

#include "battle/objectives/CombatObjectives.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays::CombatObjectives {

class BattleRoyaleObjectiveRule final : public BaseCombatObjectiveRule {
public:
    using Interfaces = platform::di::Interfaces<ICombatObjectiveRule>;
    using Inject = platform::di::Inject<ForcesBalance&>;
    explicit BattleRoyaleObjectiveRule(ForcesBalance& forcesBalance)
        : BaseCombatObjectiveRule(forcesBalance) {}
    [[nodiscard]] ECombatObjectiveType Type() const override { return ECombatObjectiveType::BATTLE_ROYAL; }
};

}  // namespace brevok::Gameplays::CombatObjectives
