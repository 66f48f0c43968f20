/*
 * Chooses a bot's next command by generating candidates, simulating each from the same snapshot
 * and drawing one from the ranked scores. The member Calculate packs its inputs into a job for
 * BotSearchRunner, and the job calls the static Calculate with a scratch set. There
 * GetAvailableCommands narrows the kinds to generate, CalculateCommandScore rates each candidate
 * and GetBestDecision picks. The static methods keep nothing between calls: what changes lives in
 * the scratch and the random generator passed in.
 */
#include "bots/logic/v3/BotCalculationLogicV3.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "bots/commands/BotCommandInterestService.h"
#include "bots/commands/BotCommandsGenerator.h"
#include "bots/logic/BotSearchRunner.h"
#include "bots/logic/BotSearchScratch.h"
#include "bots/logic/v5/BotCalculationLogicV5.h"
#include "bots/simulation/BotStateSimulator.h"

namespace brevok::Bots::V3 {

platform::Task<BotCalculationResult> BotCalculationLogicV3::Calculate(
    app::PlayerType owner, BotPresetV3Data settings, const BuildingStateInfos& infos,
    BotSimulationState startState, BotsRandom searchRandom, platform::CancellationToken token) const {
    // Taken as a pointer so the job does not capture this; the service has to live until the
    // search ends. Settings, infos and the snapshot are captured by value.
    const BotCommandInterestService* interest = &_botCommandInterestService;
    return BotSearchRunner::Run(
        _timing,
        [owner, settings, infos, start = std::move(startState), interest, random = searchRandom,
         token](BotSearchScratch& scratch) mutable {
            // The lambda is mutable because the draw advances its own copy of random.
            return Calculate(owner, settings, infos, start, *interest, random, scratch, token);
        },
        token);
}

BotCalculationResult BotCalculationLogicV3::Calculate(app::PlayerType owner, const BotPresetV3Data& settings,
                                                      const BuildingStateInfos& infos,
                                                      const BotSimulationState& startState,
                                                      const BotCommandInterestService& interest,
                                                      BotsRandom& random, BotSearchScratch& scratch,
                                                      const platform::CancellationToken& token) {
    std::vector<BotCommand>& commands = scratch.Commands;
    // Must come before generating, which takes its cap from scratch.Generator.
    scratch.LimitCandidates(startState, owner, settings.MaxBuildingsMove);
    BotCommandsGenerator::GeneratePossibleCommands(
        commands, startState, owner, settings.MaxBuildingsMove, interest,
        GetAvailableCommands(owner, settings, startState), settings.IsPartialMoveEnabled, scratch.Generator);
    scratch.ChargeCandidates("BotCalculationLogicV3");
    token.ThrowIfCancellationRequested();
    // One reservation for all decisions avoids repeated growth, which could take more than the one
    // entry per candidate the budget allowed for.
    scratch.Decisions.reserve(commands.size());
    for (int i = 0; i < static_cast<int>(commands.size()); ++i) {
        token.ThrowIfCancellationRequested();
        const float score =
            CalculateCommandScore(owner, settings, infos, startState, commands[static_cast<std::size_t>(i)],
                                  settings.TraceDuration, settings.StepDuration, scratch.Work);
        // The index ties a score to its command. Entries are only appended, so the scratch must
        // arrive with Decisions emptied, as Reset does.
        scratch.Decisions.push_back({i, score});
    }
    // GetBestDecision needs at least one entry, so an empty list ends in a wait with weight 0.
    if (scratch.Decisions.empty()) {
        return {0.0f, BotCommand::WAIT};
    }
    const int pick =
        GetBestDecision(scratch.Decisions, scratch.Order, settings.CommandInDecisionOrder, random);
    const BotDecisionData& decision = scratch.Decisions[static_cast<std::size_t>(pick)];
    // Scoring and ranking may have grown Work and Order since the last charge.
    scratch.Charge();
    // The next search on this thread reuses the scratch lists, so the command leaves through
    // Detached instead of as a reference into them.
    return {decision.Weight, commands[static_cast<std::size_t>(decision.CommandIndex)].Detached()};
}

ECommandType BotCalculationLogicV3::GetAvailableCommands(app::PlayerType owner,
                                                         const BotPresetV3Data& settings,
                                                         const BotSimulationState& state) {
    if (state.GroupsCount >= BotV5::BotCalculationLogicV5::MAX_GROUPS_FOR_COMMANDS) {
        return ECommandType::Wait;
    }
    ECommandType mask = ECommandType::Wait;
    // With AlivePlayerBuildingsLimit = 2, a player holding 1 building rules out attacks, 2 allows
    // attacks on neutral buildings only, and 3 allows Attack. Wait stays in the mask in each case.
    if (CanAttack(settings, state)) {
        mask = CanAttackPlayer(settings, state) ? mask | ECommandType::Attack
                                                : mask | ECommandType::Attack_Neutral;
    }
    if (CanDefence(owner, state)) {
        mask = mask | ECommandType::Defence;
    }
    return mask;
}

bool BotCalculationLogicV3::CanAttack(const BotPresetV3Data& settings, const BotSimulationState& state) {
    return state.GetMyBuildingsCount(app::PlayerType::Player) >= settings.AlivePlayerBuildingsLimit;
}

bool BotCalculationLogicV3::CanAttackPlayer(const BotPresetV3Data& settings,
                                            const BotSimulationState& state) {
    // Means "above the limit" only after CanAttack has passed; taken alone it is also true below
    // the limit.
    return state.GetMyBuildingsCount(app::PlayerType::Player) != settings.AlivePlayerBuildingsLimit;
}

bool BotCalculationLogicV3::CanDefence(app::PlayerType owner, const BotSimulationState& state) {
    return state.GetMyBuildingsCount(owner) >= 2;
}

float BotCalculationLogicV3::CalculateCommandScore(app::PlayerType owner, const BotPresetV3Data& settings,
                                                   const BuildingStateInfos& infos,
                                                   const BotSimulationState& start, const BotCommand& command,
                                                   float duration, float step, BotSimulationState& s) {
    // Overwrites what the previous candidate left in the work state, so each one starts from the
    // same position.
    s.CopyFrom(start);
    BotStateSimulator::ExecuteCommand(s, command);
    float reach = -1.0f;
    // Both ends are included: a duration of 1 with a step of 0.25 traces five steps, not four.
    // step must be above zero for the loop to end.
    for (float elapsed = 0.0f; elapsed <= duration; elapsed += step) {
        const float t = BotStateSimulator::TraceState(owner, infos, s, settings.SimulationPreset, step);
        // Only the first hit counts, and it is stamped with the time at the start of its step, so
        // a hit in the first step gives 0. The simulation still runs to the end, as the score
        // needs the final state.
        if (reach < 0.0f && BotStateSimulator::IsTargetReached(owner, s, t, command)) {
            reach = elapsed;
        }
    }
    float score = CalculateStateScore(owner, settings, start, s, reach);
    if (command.Type == ECommandType::Attack_Neutral) {
        // The factor widens the score in both directions: 0.3 becomes 0.6, but -0.1 becomes -0.2
        // and ranks lower.
        score *= NEUTRAL_ATTACK_FACTOR;
    }
    return BotCommandInterestService::ApplyInterestToScore(score, 1.0f, command.InterestMultiplier);
}

float BotCalculationLogicV3::CalculateStateScore(app::PlayerType owner, const BotPresetV3Data& settings,
                                                 const BotSimulationState& start,
                                                 const BotSimulationState& end, float reach) {
    const float f0 = start.GetMyForces(owner, true, true);
    const float f1 = end.GetMyForces(owner, true, true);
    const int b0 = start.GetMyBuildingsCount(owner);
    const int b1 = end.GetMyBuildingsCount(owner);
    // With both factors at 1, forces going from 40 to 50 add 0.25 and buildings from 2 to 3 add
    // 0.5, giving 0.75. A start value of zero is divided by 1, so the plain change counts.
    float score =
        settings.ForcesBalanceFactor * (f1 - f0) / (f0 == 0.0f ? 1.0f : f0) +
        settings.BuildingsBalanceFactor * static_cast<float>(b1 - b0) / static_cast<float>(b0 == 0 ? 1 : b0);
    if (reach >= 0.0f && end.Timestamp != 0.0f) {
        const float r = reach / end.Timestamp;
        // A score of 0.75 with reach 2, end time 10 and boost 0.5 gains 0.8 * 0.75 * 0.5 = 0.3.
        // The absolute value lets an early hit raise a negative score too.
        score += (1.0f - r) * std::abs(score) * settings.TargetReachedTimeBoost;
    }
    return score;
}

int BotCalculationLogicV3::GetBestDecision(const std::vector<BotDecisionData>& decisions,
                                           std::vector<int>& order, glm::ivec2 commandInDecisionOrder,
                                           BotsRandom& random) {
    const int n = static_cast<int>(decisions.size());
    // Both bounds shrink with short lists: an order of {4, 6} with 3 decisions draws with bounds 2
    // and 3.
    const int rank =
        random.NextInt(std::min(commandInDecisionOrder.x, n - 1), std::min(commandInDecisionOrder.y, n));
    if (rank < 0 || rank >= n) {
        throw std::out_of_range("BotCalculationLogicV3->GetBestDecision: rank outside the decisions");
    }
    // Sorting fills order with indices and leaves decisions in place, so the returned value still
    // indexes the caller's list.
    BotV5::SortDecisionsByWeight(decisions, order);
    return order[static_cast<std::size_t>(rank)];
}

}  // namespace brevok::Bots::V3
