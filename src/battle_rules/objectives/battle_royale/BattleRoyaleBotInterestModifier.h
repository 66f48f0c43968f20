// What the battle royale tells the bots while its zone runs: a building outside the zone is worth
// the unsafe weight, one inside it the safe weight. With no zone running it has no view.
#pragma once

#include "bots/commands/IBotCommandInterestModifier.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays::CombatObjectives {

class BattleRoyaleObjectiveRuntime;
struct BattleRoyaleObjectiveConfig;

class BattleRoyaleBotInterestModifier final : public Bots::BaseBotCommandInterestModifier {
public:
    using Interfaces = platform::di::Interfaces<Bots::IBotCommandInterestModifier>;
    using Inject = platform::di::Inject<BattleRoyaleObjectiveRuntime&, const BattleRoyaleObjectiveConfig&>;
    BattleRoyaleBotInterestModifier(BattleRoyaleObjectiveRuntime& runtime,
                                    const BattleRoyaleObjectiveConfig& config)
        : _runtime(runtime), _config(config) {}

    // False (weight 0) while no zone runs.
    bool TryCalculateBuildingWeight(app::PlayerType botOwner, const Gameplays::Building& building,
                                    float& weight) override;

private:
    BattleRoyaleObjectiveRuntime& _runtime;
    const BattleRoyaleObjectiveConfig& _config;
};

}  // namespace brevok::Gameplays::CombatObjectives
