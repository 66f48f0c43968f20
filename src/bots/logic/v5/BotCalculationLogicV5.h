// The V5 search of one bot. On the main thread it picks the bot's strongest rival and starts the
// search on a worker; the worker generates the candidates, keeps a shuffled sample of them, plays
// each forward on the snapshot and scores the outcome by weighted changes of production, buildings
// and forces of four camps (the bot, its strongest rival, the other bots, the neutral side), then
// draws among the best. The worker uses its thread's scratch set and the search's own generator
// (shuffle and pick), so a search is fixed by its snapshot, its settings and its seed.
#pragma once

#include <vector>

#include "app/types/PlayerType.h"
#include "bots/commands/BotCommand.h"
#include "bots/commands/BotDecision.h"
#include "bots/logic/BotSearch.h"
#include "bots/logic/v5/BotPresetV5Data.h"
#include "bots/random/BotsRandom.h"
#include "bots/state/BotStateUtility.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace brevok::Bots {
class BotCommandInterestService;
struct BotSearchScratch;
struct BotSearchTiming;
}  // namespace brevok::Bots

namespace brevok::Bots::BotV5 {

// A capture the trace did not reach but the target's fall makes likely soon after.
struct VirtualCapture {
    bool Applies = false;
    app::PlayerType FormerOwner = app::PlayerType::Neutral;
    float SpawnRate = 0.0f;
};

// What a command's trace saw of its target, in seconds from the send; -1 where it never happened.
struct CommandTrace {
    float FirstContact = -1.0f;
    float PopulationAtContact = -1.0f;
    float Captured = -1.0f;
    // The target's population one step before the end and at the end (hostile targets only).
    float Previous = -1.0f;
    float Last = -1.0f;
};

class BotCalculationLogicV5 {
public:
    static constexpr bool USE_THREADS = true;
    // One group slot stays free for a send.
    static constexpr int MAX_GROUPS_FOR_COMMANDS = BotSimulationState::GROUPS_CAPACITY - 1;

    BotCalculationLogicV5(const BotCommandInterestService& interest, const BotSearchTiming& timing)
        : _botCommandInterestService(interest), _timing(timing) {}

    // Main thread: starts the search and returns at once.
    [[nodiscard]] platform::Task<BotCalculationResult> Calculate(
        app::PlayerType owner, BotPresetV5Data settings, const BuildingStateInfos& infos,
        BotSimulationState startState, BotsRandom searchRandom, platform::CancellationToken token) const;

    // The worker body. Throws OperationCanceledError once token is cancelled.
    [[nodiscard]] static BotCalculationResult Calculate(app::PlayerType owner, app::PlayerType mainEnemy,
                                                        const BotPresetV5Data& settings,
                                                        const BuildingStateInfos& infos,
                                                        const BotSimulationState& startState,
                                                        const BotCommandInterestService& interest,
                                                        BotsRandom& random, BotSearchScratch& scratch,
                                                        const platform::CancellationToken& token);

    [[nodiscard]] static ECommandType GetAvailableCommands(app::PlayerType owner,
                                                           const BotSimulationState& state);
    [[nodiscard]] static bool CanAttack(app::PlayerType owner, const BotSimulationState& state);
    [[nodiscard]] static bool CanDefence(app::PlayerType owner, const BotSimulationState& state);
    // Shuffles commands and keeps the first maxCombinations of them and the last one.
    static void ValidateCommands(std::vector<BotCommand>& commands, int maxCombinations, BotsRandom& random);
    // work is the state the command is played on (overwritten).
    [[nodiscard]] static float CalculateCommandScore(app::PlayerType owner, const BuildingStateInfos& infos,
                                                     const BotSimulationState& base,
                                                     const BotCommand& command, app::PlayerType mainEnemy,
                                                     const BotPresetV5Data& settings, float duration,
                                                     float step, BotSimulationState& work);
    [[nodiscard]] static float CalculateStateScore(const BotSimulationState& start,
                                                   const BotSimulationState& end, app::PlayerType owner,
                                                   app::PlayerType mainEnemy, const BotPresetV5Data& settings,
                                                   const VirtualCapture& capture);
    // Traces work, where command was just played, in steps of step for duration. hostile: its target
    // is not owner's; reaches: the command sends fighters whose arrival counts (not a wait).
    [[nodiscard]] static CommandTrace TraceCommand(app::PlayerType owner, const BuildingStateInfos& infos,
                                                   const SimulationBotPresetData& preset,
                                                   const BotCommand& command, bool hostile, bool reaches,
                                                   float duration, float step, BotSimulationState& work);
    // A hostile target the trace reached but did not take counts as taken when it is falling at the
    // end and its expected capture lies within extrapolation after the trace.
    [[nodiscard]] static bool IsVirtualCapture(const CommandTrace& trace, bool hostile, float duration,
                                               float extrapolation);
    // -1 when no capture can be foreseen.
    [[nodiscard]] static float EstimateExpectedCaptureTime(float duration, float firstContact,
                                                           float populationAtContact, float lastPopulation);
    [[nodiscard]] static bool IsTargetDecreasingAtEnd(float previous, float last);
    [[nodiscard]] static bool IsExpectedCaptureInRange(float expected, float duration, float extrapolation);
    // The index into decisions of the pick; decisions must not be empty. order is scratch.
    [[nodiscard]] static int GetBestDecision(const std::vector<BotDecisionData>& decisions,
                                             std::vector<int>& order, int commandInDecisionOrder,
                                             BotsRandom& random);
    [[nodiscard]] static bool IsValidCommand(const BotCommand&) { return true; }

private:
    const BotCommandInterestService& _botCommandInterestService;
    const BotSearchTiming& _timing;
};

// Decision indices sorted by weight, highest first, list order among equals.
void SortDecisionsByWeight(const std::vector<BotDecisionData>& decisions, std::vector<int>& order);

}  // namespace brevok::Bots::BotV5
