// The V4 search of one bot: candidates from the common generator with attack permission by the
// player's and the neutral side's building counts, attacks on other owners dropped unless they
// bring the required fighter advantage, every remaining candidate played forward from the snapshot
// and scored by the relative change of the bot's own forces and buildings, less a geometric share
// per step it takes to reach its target. The best always wins (the earliest among equals). The
// worker draws nothing.
#pragma once

#include <vector>

#include "app/types/PlayerType.h"
#include "bots/commands/BotCommand.h"
#include "bots/commands/BotDecision.h"
#include "bots/logic/BotSearch.h"
#include "bots/logic/v4/BotPresetV4.h"
#include "bots/state/BotStateUtility.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace brevok::Bots {
class BotCommandInterestService;
struct BotSearchScratch;
struct BotSearchTiming;
}  // namespace brevok::Bots

namespace brevok::Bots::V4 {

class BotCalculationLogicV4 {
public:
    static constexpr bool USE_THREADS = true;

    BotCalculationLogicV4(const BotCommandInterestService& interest, const BotSearchTiming& timing)
        : _botCommandInterestService(interest), _timing(timing) {}

    [[nodiscard]] platform::Task<BotCalculationResult> Calculate(app::PlayerType owner,
                                                                 BotPresetV4Data settings,
                                                                 const BuildingStateInfos& infos,
                                                                 BotSimulationState startState,
                                                                 platform::CancellationToken token) const;
    [[nodiscard]] static BotCalculationResult Calculate(
        app::PlayerType owner, const BotPresetV4Data& settings, const BuildingStateInfos& infos,
        const BotSimulationState& startState, const BotCommandInterestService& interest,
        BotSearchScratch& scratch, const platform::CancellationToken& token);

    [[nodiscard]] static ECommandType GetAvailableCommands(app::PlayerType owner,
                                                           const BotPresetV4Data& settings,
                                                           const BotSimulationState& state);
    [[nodiscard]] static bool CanAttack(const BotPresetV4Data& settings, const BotSimulationState& state);
    [[nodiscard]] static bool CanAttack(const BotPresetV4Data& settings, const BotSimulationState& state,
                                        const BotCommand& command);
    [[nodiscard]] static bool CanAttackPlayer(const BotPresetV4Data& settings,
                                              const BotSimulationState& state);
    [[nodiscard]] static bool CanDefence(app::PlayerType owner, const BotSimulationState& state);
    static void ValidateCommands(std::vector<BotCommand>& commands, const BotPresetV4Data& settings,
                                 const BotSimulationState& state);
    [[nodiscard]] static float CalculateCommandScore(app::PlayerType owner, const BotPresetV4Data& settings,
                                                     const BuildingStateInfos& infos,
                                                     const BotSimulationState& start,
                                                     const BotCommand& command, float duration, float step,
                                                     BotSimulationState& work);
    [[nodiscard]] static float CalculateStateScore(app::PlayerType owner, const BotPresetV4Data& settings,
                                                   const BotSimulationState& start,
                                                   const BotSimulationState& end, float reachTime,
                                                   bool virtualCapture);
    // A score of 0 or more times kept; a negative one loses |score| x (1 - kept) more.
    [[nodiscard]] static float ApplyGoalReachPenalty(float score, float kept);
    [[nodiscard]] static int GetBestDecision(const std::vector<BotDecisionData>& decisions);

private:
    const BotCommandInterestService& _botCommandInterestService;
    const BotSearchTiming& _timing;
};

}  // namespace brevok::Bots::V4
