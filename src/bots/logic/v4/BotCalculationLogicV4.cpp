/*
 * Picks one command for a bot by trying candidates on a simulated copy of the battle. The member
 * Calculate packs its inputs into a job for BotSearchRunner, and the static Calculate does the
 * work there: it generates commands allowed by a mask, removes weak attacks, scores the rest and
 * takes the highest. Tracing and virtual capture are shared with the V5 search. The lists and the
 * work state live in the scratch object, so one scratch must not serve two searches at once.
 */
#include "bots/logic/v4/BotCalculationLogicV4.h"

#include <cmath>
#include <utility>

#include "bots/commands/BotCommandInterestService.h"
#include "bots/commands/BotCommandsGenerator.h"
#include "bots/logic/BotSearchRunner.h"
#include "bots/logic/BotSearchScratch.h"
#include "bots/logic/v5/BotCalculationLogicV5.h"
#include "bots/simulation/BotStateSimulator.h"

namespace brevok::Bots::V4 {

using BotV5::BotCalculationLogicV5;

// The job holds its own copies of the settings, infos and start state, so the caller may change or
// drop its own once this returns. The interest service is not copied and must outlive the search.
platform::Task<BotCalculationResult> BotCalculationLogicV4::Calculate(
    app::PlayerType owner, BotPresetV4Data settings, const BuildingStateInfos& infos,
    BotSimulationState startState, platform::CancellationToken token) const {
    // A local pointer is captured because naming the member inside the lambda would capture this
    // and tie the job to the lifetime of the logic object.
    const BotCommandInterestService* interest = &_botCommandInterestService;
    return BotSearchRunner::Run(
        _timing,
        [owner, settings, infos, start = std::move(startState), interest, token](BotSearchScratch& scratch) {
            return Calculate(owner, settings, infos, start, *interest, scratch, token);
        },
        token);
}

BotCalculationResult BotCalculationLogicV4::Calculate(app::PlayerType owner, const BotPresetV4Data& settings,
                                                      const BuildingStateInfos& infos,
                                                      const BotSimulationState& startState,
                                                      const BotCommandInterestService& interest,
                                                      BotSearchScratch& scratch,
                                                      const platform::CancellationToken& token) {
    std::vector<BotCommand>& commands = scratch.Commands;
    scratch.LimitCandidates(startState, owner, settings.MaxBuildingsMove);
    // The mask depends on the start state alone, so it is worked out once and holds for all
    // candidates.
    const ECommandType mask = GetAvailableCommands(owner, settings, startState);
    BotCommandsGenerator::GeneratePossibleCommands(commands, startState, owner, settings.MaxBuildingsMove,
                                                   interest, mask, settings.IsPartialMoveEnabled,
                                                   scratch.Generator);
    scratch.ChargeCandidates("BotCalculationLogicV4");
    // Must finish before scoring starts: each decision stores an index into commands, and removing
    // or moving a command later would make those indexes point at the wrong ones.
    ValidateCommands(commands, settings, startState);
    // Decisions is appended to and not cleared here, so it has to be empty on entry.
    scratch.Decisions.reserve(commands.size());
    for (int i = 0; i < static_cast<int>(commands.size()); ++i) {
        // Checked before each candidate, so a cancelled search plays out at most the current one
        // and then leaves by exception without a result.
        token.ThrowIfCancellationRequested();
        const float score =
            CalculateCommandScore(owner, settings, infos, startState, commands[static_cast<std::size_t>(i)],
                                  settings.TraceDuration, settings.StepDuration, scratch.Work);
        scratch.Decisions.push_back({i, score});
    }
    // Has to come before the choice of the best, since GetBestDecision returns 0 even for an empty
    // list and that index would not exist. Waiting with weight 0 is the result when no candidate
    // is left.
    if (scratch.Decisions.empty()) {
        return {0.0f, BotCommand::WAIT};
    }
    const BotDecisionData& best =
        scratch.Decisions[static_cast<std::size_t>(GetBestDecision(scratch.Decisions))];
    scratch.Charge();
    return {best.Weight, commands[static_cast<std::size_t>(best.CommandIndex)].Detached()};
}

// Wait is in every mask returned; attack and defence are added to it independently of each other.
ECommandType BotCalculationLogicV4::GetAvailableCommands(app::PlayerType owner,
                                                         const BotPresetV4Data& settings,
                                                         const BotSimulationState& state) {
    // At this many groups the bot may only wait, whatever the building counts say.
    if (state.GroupsCount >= BotCalculationLogicV5::MAX_GROUPS_FOR_COMMANDS) {
        return ECommandType::Wait;
    }
    ECommandType mask = ECommandType::Wait;
    if (CanAttack(settings, state)) {
        // With the limit on, AliveBuildingsLimit 3 and AlivePlayerBuildingsLimit 1, one player
        // building and three neutral ones pass the first test (4 > 3) but not the second (1 > 1 is
        // false), so only neutral attacks are allowed.
        mask = CanAttackPlayer(settings, state) ? mask | ECommandType::Attack
                                                : mask | ECommandType::Attack_Neutral;
    }
    if (CanDefence(owner, state)) {
        mask = mask | ECommandType::Defence;
    }
    return mask;
}

// Counts the player's and the neutral buildings together; buildings of other bots do not count.
// The comparison is strict, so a total equal to the limit already forbids attacks.
bool BotCalculationLogicV4::CanAttack(const BotPresetV4Data& settings, const BotSimulationState& state) {
    if (!settings.UseCapturedBuildingsLimit) {
        return true;
    }
    const int alive = state.GetMyBuildingsCount(app::PlayerType::Player) +
                      state.GetMyBuildingsCount(app::PlayerType::Neutral);
    return alive > settings.AliveBuildingsLimit;
}

bool BotCalculationLogicV4::CanAttackPlayer(const BotPresetV4Data& settings,
                                            const BotSimulationState& state) {
    return !settings.UseCapturedBuildingsLimit ||
           state.GetMyBuildingsCount(app::PlayerType::Player) > settings.AlivePlayerBuildingsLimit;
}

// With fewer than two buildings there is no second one of its own to send to.
bool BotCalculationLogicV4::CanDefence(app::PlayerType owner, const BotSimulationState& state) {
    return state.GetMyBuildingsCount(owner) >= 2;
}

// Compares the summed send of all sources with the target's population at the start, not at
// arrival. Source ids and Target are used as indexes unchecked, so they must be valid.
bool BotCalculationLogicV4::CanAttack(const BotPresetV4Data& settings, const BotSimulationState& state,
                                      const BotCommand& command) {
    float send = 0.0f;
    for (int id : command.SourceIds()) {
        // The source population is cut to a whole number before the send is worked out, while the
        // target's stays fractional.
        const int population =
            static_cast<int>(state.Buildings[static_cast<std::size_t>(id)].CurrentPopulation);
        send +=
            static_cast<float>(BotStateSimulator::CalculateSendPopulation(population, command.IsPartialMove));
    }
    const float p = state.Buildings[static_cast<std::size_t>(command.Target)].CurrentPopulation;
    // The advantage is used as a fraction: a target of 10.5 with 0.2 needs 12.6, so 12 fighters
    // fail and 13 pass.
    return send >= p + p * settings.FightersAdvantagePercent;
}

// Tests only attacks on the player and on enemy bots; neutral attacks, defence and waiting pass
// through. The relative order is kept, which matters because the earliest of equal scores wins.
void BotCalculationLogicV4::ValidateCommands(std::vector<BotCommand>& commands,
                                             const BotPresetV4Data& settings,
                                             const BotSimulationState& state) {
    // One pass that keeps the order, as removing from the back one by one would.
    std::size_t kept = 0;
    for (std::size_t i = 0; i < commands.size(); ++i) {
        const BotCommand& command = commands[i];
        const bool checked =
            command.Type == ECommandType::Attack_Player || command.Type == ECommandType::Attack_EnemyBot;
        if (checked && !CanAttack(settings, state, command)) {
            continue;
        }
        // Skips the move while nothing has been dropped, as moving a command onto itself could
        // leave it in an unspecified state.
        if (kept != i) {
            commands[kept] = std::move(commands[i]);
        }
        ++kept;
    }
    commands.resize(kept);
}

// s is working memory reused for all candidates and holds the played-out end state on return;
// start stays untouched for the comparison.
float BotCalculationLogicV4::CalculateCommandScore(app::PlayerType owner, const BotPresetV4Data& settings,
                                                   const BuildingStateInfos& infos,
                                                   const BotSimulationState& start, const BotCommand& command,
                                                   float duration, float step, BotSimulationState& s) {
    // Wipes out what the previous candidate left behind; without it scores would depend on the
    // order of the candidates.
    s.CopyFrom(start);
    bool hostile = false;
    // The range test covers commands whose target is no building. Ownership is read from the start
    // state, and a neutral target counts as hostile too.
    if (command.Target >= 0 && command.Target < start.BuildingsCount &&
        start.Buildings[static_cast<std::size_t>(command.Target)].Owner != owner) {
        hostile = true;
    }
    // The command has to be applied before the trace, so that the trace plays forward a state that
    // already contains it.
    BotStateSimulator::ExecuteCommand(s, command);
    const BotV5::CommandTrace trace = BotCalculationLogicV5::TraceCommand(
        owner, infos, settings.SimulationPreset, command, hostile, true, duration, step, s);
    const bool virtualCapture = BotCalculationLogicV5::IsVirtualCapture(
        trace, hostile, duration, settings.CaptureExtrapolationDuration);
    // Interest is applied last, to a score that already includes the penalty for the time to reach
    // the target.
    return BotCommandInterestService::ApplyInterestToScore(
        CalculateStateScore(owner, settings, start, s, trace.FirstContact, virtualCapture), 1.0f,
        command.InterestMultiplier);
}

// With both factors 1, forces going from 100 to 120 and buildings from 4 to 5 give 0.2 + 0.25 =
// 0.45 before the penalty.
float BotCalculationLogicV4::CalculateStateScore(app::PlayerType owner, const BotPresetV4Data& settings,
                                                 const BotSimulationState& start,
                                                 const BotSimulationState& end, float reachTime,
                                                 bool virtualCapture) {
    const float f0 = start.GetMyForces(owner, true, true);
    const float f1 = end.GetMyForces(owner, true, true);
    // Having no forces at the start would divide by zero, so the plain difference is used then.
    float score = settings.ForcesBalanceFactor * (f1 - f0) / (f0 == 0.0f ? 1.0f : f0);
    const int c0 = start.GetMyBuildingsCount(owner);
    // A virtual capture counts as exactly one building more than at the start and replaces the
    // simulated end count.
    const int c1 = virtualCapture ? c0 + 1 : end.GetMyBuildingsCount(owner);
    score +=
        settings.BuildingsBalanceFactor * static_cast<float>(c1 - c0) / static_cast<float>(c0 == 0 ? 1 : c0);
    // A negative time means there was no contact, so no penalty applies.
    if (reachTime < 0.0f) {
        return score;
    }
    // With a penalty of 10 percent, a reach time of 2 and a step of 0.5, four steps leave 0.9^4 =
    // 0.6561 of the score. StepDuration is the divisor and must not be 0.
    const float kept =
        std::pow(1.0f - settings.GoalReachPenaltyPercent / 100.0f, reachTime / settings.StepDuration);
    return ApplyGoalReachPenalty(score, kept);
}

// Plain multiplication would lift a negative score toward 0 and reward slowness. Here -0.4 with
// kept 0.75 becomes -0.4 - 0.4 x 0.25 = -0.5.
float BotCalculationLogicV4::ApplyGoalReachPenalty(float score, float kept) {
    return score >= 0.0f ? score * kept : score - std::abs(score) * (1.0f - kept);
}

// The strict comparison keeps the first of equal weights, so the choice depends on candidate order
// but not on chance.
int BotCalculationLogicV4::GetBestDecision(const std::vector<BotDecisionData>& decisions) {
    int best = 0;
    for (int i = 1; i < static_cast<int>(decisions.size()); ++i) {
        if (decisions[static_cast<std::size_t>(i)].Weight >
            decisions[static_cast<std::size_t>(best)].Weight) {
            best = i;
        }
    }
    return best;
}

}  // namespace brevok::Bots::V4
