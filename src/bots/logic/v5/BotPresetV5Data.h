// One drawn set of V5 search settings, handed by value to a search.
#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "bots/commands/ECommandType.h"
#include "bots/state/SimulationBotPresetData.h"

namespace brevok::Bots::BotV5 {

// Holds single drawn numbers where the preset has ranges, so a search works with fixed settings
// and needs no further draws for them.
struct BotPresetV5Data {
    struct BalanceFactors {
        float ForcesBalanceFactor = 0.0f;
        float BuildingsBalanceFactor = 0.0f;
        float SpawnBalanceFactor = 0.0f;
    };
    struct CommandFactor {
        ECommandType CommandType = ECommandType::None;
        float Factor = 1.0f;
    };

    int MaxBuildingsMove = 1;
    int CommandInDecisionOrder = 0;
    int MaxCommandsCombinations = 10;
    // The one setting still kept as a range, because the pause is drawn later, by
    // GetNextDecisionDelay.
    glm::vec2 WaitTimeBetweenDecisions{2.0f, 3.0f};
    float TraceDuration = 5.0f;
    float StepDuration = 0.5f;
    float CaptureExtrapolationDuration = 0.0f;
    float CommandExecuteTimeFactors = 0.0f;
    BalanceFactors MyBalanceFactors;
    // Drawn from the preset's player balance ranges.
    BalanceFactors MainEnemyBalanceFactors;
    BalanceFactors EnemyBotBalanceFactors;
    BalanceFactors NeutralBalanceFactors;
    std::vector<CommandFactor> CommandsFactors;
    bool IsPartialMoveEnabled = false;
    SimulationBotPresetData SimulationPreset;

    // The factor of the first entry of exactly type; 1 without one.
    [[nodiscard]] float GetCommandFactor(ECommandType type) const {
        // For entries Attack-like 2, then the same type 5, the result is 2: a later duplicate is
        // never reached.
        for (const CommandFactor& entry : CommandsFactors) {
            if (entry.CommandType == type) {
                return entry.Factor;
            }
        }
        return 1.0f;
    }
};

}  // namespace brevok::Bots::BotV5
