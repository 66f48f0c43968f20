// Steers the bots to the gold mines while the gold rush runs: a mine the asking bot does not own
// (neutral or a rival's) weighs the target multiplier, one it owns the defence multiplier. Other
// buildings, and every building outside the gold rush, are left to the other modifiers. Main thread.
#pragma once

#include "bots/commands/IBotCommandInterestModifier.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays::CombatObjectives {

class GoldRushObjectiveConfig;
class GoldRushObjectiveRuntime;

class GoldRushBotInterestModifier final : public Bots::BaseBotCommandInterestModifier {
public:
    using Interfaces = platform::di::Interfaces<Bots::IBotCommandInterestModifier>;
    using Inject = platform::di::Inject<GoldRushObjectiveRuntime&, const GoldRushObjectiveConfig&>;
    GoldRushBotInterestModifier(GoldRushObjectiveRuntime& runtime, const GoldRushObjectiveConfig& config);

    // True with the mine's weight while the gold rush runs and the building is a mine; else false, 0.
    bool TryCalculateBuildingWeight(app::PlayerType botOwner, const Gameplays::Building& building,
                                    float& weight) override;

private:
    GoldRushObjectiveRuntime& _runtime;
    const GoldRushObjectiveConfig& _config;
};

}  // namespace brevok::Gameplays::CombatObjectives
