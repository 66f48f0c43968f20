// Sends the bots after the dominator: while a battle runs under domination and someone dominates,
// every other owner weighs the dominator's buildings by the config's leader multiplier.
#pragma once

#include "bots/commands/IBotCommandInterestModifier.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays::CombatObjectives {

class DominationObjectiveConfig;
class DominationObjectiveRuntime;

class DominationBotInterestModifier final : public Bots::BaseBotCommandInterestModifier {
public:
    using Interfaces = platform::di::Interfaces<Bots::IBotCommandInterestModifier>;
    using Inject = platform::di::Inject<DominationObjectiveRuntime&, const DominationObjectiveConfig&>;
    DominationBotInterestModifier(DominationObjectiveRuntime& runtime,
                                  const DominationObjectiveConfig& config);

    // True, with the leader multiplier, for a building of the dominator asked about by another owner;
    // false with weight 0 otherwise (also while the objective is not active).
    bool TryCalculateBuildingWeight(app::PlayerType botOwner, const Building& building,
                                    float& weight) override;

private:
    DominationObjectiveRuntime& _runtime;
    const DominationObjectiveConfig& _config;
};

}  // namespace brevok::Gameplays::CombatObjectives
