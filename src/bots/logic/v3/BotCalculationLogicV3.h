// The V3 search of one bot: attack permission by how many buildings the player still holds, every
// candidate played forward from the snapshot and scored by the relative change of the bot's own
// forces and buildings, boosted for reaching the target early and doubled for attacks on neutral
// buildings; the pick is drawn among the best ranks with the search's own generator.
#pragma once

#include <vector>

#include "app/types/PlayerType.h"
#include "bots/commands/BotCommand.h"
#include "bots/commands/BotDecision.h"
#include "bots/logic/BotSearch.h"
#include "bots/logic/v3/BotPresetV3.h"
#include "bots/random/BotsRandom.h"
#include "bots/state/BotStateUtility.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace brevok::Bots {
class BotCommandInterestService;
struct BotSearchScratch;
struct BotSearchTiming;
}  // namespace brevok::Bots

namespace brevok::Bots::V3 {

class BotCalculationLogicV3 {
public:
    static constexpr bool USE_THREADS = true;
    static constexpr float NEUTRAL_ATTACK_FACTOR = 2.0f;

    BotCalculationLogicV3(const BotCommandInterestService& interest, const BotSearchTiming& timing)
        : _botCommandInterestService(interest), _timing(timing) {}

    [[nodiscard]] platform::Task<BotCalculationResult> Calculate(
        app::PlayerType owner, BotPresetV3Data settings, const BuildingStateInfos& infos,
        BotSimulationState startState, BotsRandom searchRandom, platform::CancellationToken token) const;
    [[nodiscard]] static BotCalculationResult Calculate(
        app::PlayerType owner, const BotPresetV3Data& settings, const BuildingStateInfos& infos,
        const BotSimulationState& startState, const BotCommandInterestService& interest, BotsRandom& random,
        BotSearchScratch& scratch, const platform::CancellationToken& token);

    [[nodiscard]] static ECommandType GetAvailableCommands(app::PlayerType owner,
                                                           const BotPresetV3Data& settings,
                                                           const BotSimulationState& state);
    [[nodiscard]] static bool CanAttack(const BotPresetV3Data& settings, const BotSimulationState& state);
    [[nodiscard]] static bool CanAttackPlayer(const BotPresetV3Data& settings,
                                              const BotSimulationState& state);
    [[nodiscard]] static bool CanDefence(app::PlayerType owner, const BotSimulationState& state);
    [[nodiscard]] static float CalculateCommandScore(app::PlayerType owner, const BotPresetV3Data& settings,
                                                     const BuildingStateInfos& infos,
                                                     const BotSimulationState& start,
                                                     const BotCommand& command, float duration, float step,
                                                     BotSimulationState& work);
    [[nodiscard]] static float CalculateStateScore(app::PlayerType owner, const BotPresetV3Data& settings,
                                                   const BotSimulationState& start,
                                                   const BotSimulationState& end, float reach);
    // The index into decisions of the pick; decisions must not be empty.
    [[nodiscard]] static int GetBestDecision(const std::vector<BotDecisionData>& decisions,
                                             std::vector<int>& order, glm::ivec2 commandInDecisionOrder,
                                             BotsRandom& random);

private:
    const BotCommandInterestService& _botCommandInterestService;
    const BotSearchTiming& _timing;
};

}  // namespace brevok::Bots::V3
