/*
 * Finds a bot's next command by playing each sampled candidate forward and comparing the outcomes.
 * The public Calculate hands a worker its own copies of the inputs; the static one generates and
 * thins the commands, advances a shared base state by one step, then scores each command on a work
 * state reset from that base. A score joins the weighted change of the camps' power, a penalty for
 * late arrival and the command's own factors. A capture that the trace only approached can be
 * credited in advance. The shuffle comes before the pick on the same generator, so changing the
 * number or order of draws changes which command a given seed yields.
 */
#include "bots/logic/v5/BotCalculationLogicV5.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "bots/commands/BotAggressionUtility.h"
#include "bots/commands/BotCommandInterestService.h"
#include "bots/commands/BotCommandsGenerator.h"
#include "bots/logic/BotSearchRunner.h"
#include "bots/logic/BotSearchScratch.h"
#include "bots/simulation/BotStateSimulator.h"
#include "bots/state/StatePlayerPowerData.h"

namespace brevok::Bots::BotV5 {

// Weights {1, 3, 3} give the order 1, 2, 0. The position tie-break makes the result independent of
// how std::sort treats equals, which a repeatable search needs.
void SortDecisionsByWeight(const std::vector<BotDecisionData>& decisions, std::vector<int>& order) {
    order.clear();
    // Exactly what the decisions need: a search's budget counts one place per candidate.
    order.reserve(decisions.size());
    for (int i = 0; i < static_cast<int>(decisions.size()); ++i) {
        order.push_back(i);
    }
    // Ties broken by list position: the stable order without stable_sort's buffer.
    std::sort(order.begin(), order.end(), [&decisions](int a, int b) {
        const float wa = decisions[static_cast<std::size_t>(a)].Weight;
        const float wb = decisions[static_cast<std::size_t>(b)].Weight;
        return wa > wb || (!(wb > wa) && a < b);
    });
}

platform::Task<BotCalculationResult> BotCalculationLogicV5::Calculate(
    app::PlayerType owner, BotPresetV5Data settings, const BuildingStateInfos& infos,
    BotSimulationState startState, BotsRandom searchRandom, platform::CancellationToken token) const {
    // Has to be read here, before startState is moved into the lambda below.
    const app::PlayerType mainEnemy = BotAggressionUtility::GetStrongestEnemyOwner(owner, startState);
    // Captured as a pointer, so the service must outlive the search; settings, infos and the start
    // state are held by the lambda itself.
    const BotCommandInterestService* interest = &_botCommandInterestService;
    // The lambda is mutable because the draws change its own copy of the generator; the caller's
    // copy is not affected.
    return BotSearchRunner::Run(
        _timing,
        [owner, mainEnemy, settings = std::move(settings), infos, start = std::move(startState), interest,
         random = searchRandom, token](BotSearchScratch& scratch) mutable {
            return Calculate(owner, mainEnemy, settings, infos, start, *interest, random, scratch, token);
        },
        token);
}

BotCalculationResult BotCalculationLogicV5::Calculate(app::PlayerType owner, app::PlayerType mainEnemy,
                                                      const BotPresetV5Data& settings,
                                                      const BuildingStateInfos& infos,
                                                      const BotSimulationState& startState,
                                                      const BotCommandInterestService& interest,
                                                      BotsRandom& random, BotSearchScratch& scratch,
                                                      const platform::CancellationToken& token) {
    std::vector<BotCommand>& commands = scratch.Commands;
    scratch.LimitCandidates(startState, owner, settings.MaxBuildingsMove);
    const ECommandType mask = GetAvailableCommands(owner, startState);
    BotCommandsGenerator::GeneratePossibleCommands(commands, startState, owner, settings.MaxBuildingsMove,
                                                   interest, mask, settings.IsPartialMoveEnabled,
                                                   scratch.Generator);
    scratch.ChargeCandidates("BotCalculationLogicV5");
    // Thinning comes before scoring because each remaining command costs a full trace.
    ValidateCommands(commands, settings.MaxCommandsCombinations, random);
    token.ThrowIfCancellationRequested();
    // The snapshot is moved on by one step once, here, and each candidate then starts from that
    // same later state. Commands were generated from the snapshot itself, while the score measures
    // change against this base.
    scratch.Base.CopyFrom(startState);
    BotStateSimulator::TraceState(owner, infos, scratch.Base, settings.SimulationPreset,
                                  settings.StepDuration, settings.StepDuration);
    scratch.Decisions.reserve(commands.size());
    for (int i = 0; i < static_cast<int>(commands.size()); ++i) {
        // Checked per candidate, so a cancelled search ends after at most one more trace.
        token.ThrowIfCancellationRequested();
        const float score = CalculateCommandScore(
            owner, infos, scratch.Base, commands[static_cast<std::size_t>(i)], mainEnemy, settings,
            settings.TraceDuration, settings.StepDuration, scratch.Work);
        // Stores the command's position, which stays valid only while commands is neither
        // reordered nor shortened.
        scratch.Decisions.push_back({i, score});
    }
    if (scratch.Decisions.empty()) {
        return {0.0f, BotCommand::WAIT};
    }
    // best is an index into Decisions, not into commands; CommandIndex makes the second hop.
    const int best =
        GetBestDecision(scratch.Decisions, scratch.Order, settings.CommandInDecisionOrder, random);
    const BotDecisionData& decision = scratch.Decisions[static_cast<std::size_t>(best)];
    scratch.Charge();
    if (decision.CommandIndex < 0 || decision.CommandIndex >= static_cast<int>(commands.size())) {
        return {0.0f, BotCommand::WAIT};
    }
    return {decision.Weight, commands[static_cast<std::size_t>(decision.CommandIndex)].Detached()};
}

// Wait is in the mask in every case, even when the bot can neither attack nor defend. Once the
// groups reach the limit, it is the only type left.
ECommandType BotCalculationLogicV5::GetAvailableCommands(app::PlayerType owner,
                                                         const BotSimulationState& state) {
    if (state.GroupsCount >= MAX_GROUPS_FOR_COMMANDS) {
        return ECommandType::Wait;
    }
    ECommandType mask = ECommandType::Wait;
    if (CanAttack(owner, state)) {
        mask = mask | ECommandType::Attack;
    }
    if (CanDefence(owner, state)) {
        mask = mask | ECommandType::Defence;
    }
    return mask;
}

bool BotCalculationLogicV5::CanAttack(app::PlayerType owner, const BotSimulationState& state) {
    return state.GetMyBuildingsCount(owner) > 0 && state.GetMyForces(owner, true, false) > 0.0f;
}

// Defence needs a second building to send from, and at least one group of another owner heading
// for a building of this bot.
bool BotCalculationLogicV5::CanDefence(app::PlayerType owner, const BotSimulationState& state) {
    if (state.GetMyBuildingsCount(owner) <= 1) {
        return false;
    }
    for (int i = 0; i < state.GroupsCount; ++i) {
        const GroupModel& group = state.Groups[static_cast<std::size_t>(i)];
        // The range test also protects the Buildings lookup below.
        if (group.Owner == owner || group.Target < 0 || group.Target >= state.BuildingsCount) {
            continue;
        }
        if (state.Buildings[static_cast<std::size_t>(group.Target)].Owner == owner) {
            return true;
        }
    }
    return false;
}

void BotCalculationLogicV5::ValidateCommands(std::vector<BotCommand>& commands, int maxCombinations,
                                             BotsRandom& random) {
    // Fisher-Yates from the back: each round draws one of the first n places and swaps it into the
    // last of them, which is then settled. It takes one draw fewer than there are commands.
    for (int n = static_cast<int>(commands.size()); n > 1;) {
        const int k = random.NextInt(n);
        --n;
        std::swap(commands[static_cast<std::size_t>(k)], commands[static_cast<std::size_t>(n)]);
    }
    const int n = static_cast<int>(commands.size());
    // With 10 commands and a limit of 3, places 3 to 8 go and 0, 1, 2 and 9 stay, so four are
    // scored. A limit of 0 leaves one command, and a negative limit keeps them all.
    if (maxCombinations >= 0 && maxCombinations < n) {
        commands.erase(commands.begin() + maxCombinations, commands.begin() + (n - 1));
    }
}

// Plays one command on s and rates the result against base. The state score loses the arrival
// penalty first; the factor of the command type and the interest multiplier are applied to what
// remains.
float BotCalculationLogicV5::CalculateCommandScore(app::PlayerType owner, const BuildingStateInfos& infos,
                                                   const BotSimulationState& base, const BotCommand& command,
                                                   app::PlayerType mainEnemy, const BotPresetV5Data& settings,
                                                   float duration, float step, BotSimulationState& s) {
    s.CopyFrom(base);
    const bool isWait = command.Type == ECommandType::Wait;
    // Set only when Target is a valid building index, and TraceCommand relies on that when it
    // reads the target's population and owner.
    bool hostile = false;
    VirtualCapture capture;
    if (!isWait) {
        if (command.Target >= 0 && command.Target < base.BuildingsCount) {
            // The former owner and spawn rate are taken from base, since in s the building may
            // change hands during the trace.
            const BuildingModel& target = base.Buildings[static_cast<std::size_t>(command.Target)];
            if (target.Owner != owner) {
                hostile = true;
                capture.FormerOwner = target.Owner;
                capture.SpawnRate = target.StateInfo.SpawnRate;
            }
        }
        BotStateSimulator::ExecuteCommand(s, command);
    }
    const CommandTrace trace =
        TraceCommand(owner, infos, settings.SimulationPreset, command, hostile, !isWait, duration, step, s);
    capture.Applies = IsVirtualCapture(trace, hostile, duration, settings.CaptureExtrapolationDuration);
    const float stateScore = CalculateStateScore(base, s, owner, mainEnemy, settings, capture);
    // No contact counts as arriving at the very end, so a wait, which never has a contact, pays
    // the full penalty. With a duration of 10 and a factor of 0.5, contact at 4 costs 0.2 and a
    // wait costs 0.5. The factor's sign does not matter.
    const float reach = trace.FirstContact >= 0.0f ? trace.FirstContact : duration;
    const float penalty = duration > 0.0f ? std::abs(reach / duration * settings.CommandExecuteTimeFactors)
                                          : std::abs(settings.CommandExecuteTimeFactors);
    return BotCommandInterestService::ApplyInterestToScore(
        stateScore - penalty, settings.GetCommandFactor(command.Type), command.InterestMultiplier);
}

// Events are stamped with the time at which their step began, so 0 is a real time and only
// negative values mean that nothing happened.
CommandTrace BotCalculationLogicV5::TraceCommand(app::PlayerType owner, const BuildingStateInfos& infos,
                                                 const SimulationBotPresetData& preset,
                                                 const BotCommand& command, bool hostile, bool reaches,
                                                 float duration, float step, BotSimulationState& s) {
    CommandTrace trace;
    // A negative or NaN duration traces nothing.
    if (!(duration >= 0.0f)) {
        return trace;
    }
    float elapsed = 0.0f;
    // Runs at least one step, even for a duration of 0, and includes the end: duration 1 with step
    // 0.5 gives steps stamped 0, 0.5 and 1. step must be positive, or elapsed would never pass
    // duration.
    do {
        const float t = BotStateSimulator::TraceState(owner, infos, s, preset, step);
        if (hostile) {
            // After a single step Previous is still -1, which IsTargetDecreasingAtEnd reads as no
            // decline.
            trace.Previous = trace.Last;
            trace.Last = s.Buildings[static_cast<std::size_t>(command.Target)].CurrentPopulation;
        }
        if (reaches) {
            // Tested only until the first contact, so later arrivals do not move the time or the
            // population noted with it.
            if (trace.FirstContact < 0.0f && BotStateSimulator::IsTargetReached(owner, s, t, command)) {
                trace.FirstContact = elapsed;
                if (hostile) {
                    trace.PopulationAtContact =
                        s.Buildings[static_cast<std::size_t>(command.Target)].CurrentPopulation;
                }
            }
            // Keeps the first capture even if the building is lost again later; such a target no
            // longer qualifies for a virtual capture.
            if (hostile && trace.Captured < 0.0f &&
                s.Buildings[static_cast<std::size_t>(command.Target)].Owner == owner) {
                trace.Captured = elapsed;
            }
        }
        elapsed += step;
    } while (elapsed <= duration);
    return trace;
}

// The contact must exist before the estimate is made, because the rate of fall is measured from
// it. An extrapolation of 0 or less switches the whole credit off.
bool BotCalculationLogicV5::IsVirtualCapture(const CommandTrace& trace, bool hostile, float duration,
                                             float extrapolation) {
    if (!hostile || trace.Captured >= 0.0f || extrapolation <= 0.0f ||
        !IsTargetDecreasingAtEnd(trace.Previous, trace.Last) || trace.FirstContact < 0.0f) {
        return false;
    }
    const float expected =
        EstimateExpectedCaptureTime(duration, trace.FirstContact, trace.PopulationAtContact, trace.Last);
    return IsExpectedCaptureInRange(expected, duration, extrapolation);
}

// Works on changes from start to end, so power a camp already had earns nothing by itself.
float BotCalculationLogicV5::CalculateStateScore(const BotSimulationState& start,
                                                 const BotSimulationState& end, app::PlayerType owner,
                                                 app::PlayerType mainEnemy, const BotPresetV5Data& settings,
                                                 const VirtualCapture& capture) {
    using Power = StatePlayerPowerData;
    Power mine = Power::GetPlayerPowerData(end, owner) - Power::GetPlayerPowerData(start, owner);
    Power neutral = Power::GetPlayerPowerData(end, app::PlayerType::Neutral) -
                    Power::GetPlayerPowerData(start, app::PlayerType::Neutral);
    Power main = Power::GetPlayerPowerData(end, mainEnemy) - Power::GetPlayerPowerData(start, mainEnemy);
    const Power all = Power::GetNotPlayerPowerData(end, app::PlayerType::Neutral) -
                      Power::GetNotPlayerPowerData(start, app::PlayerType::Neutral);
    // The other bots are what remains of the non-neutral total once the bot and its main rival are
    // taken out.
    Power enemyBots = all - mine - main;
    // Moves one building and its production from the former owner's camp to the bot's; forces stay
    // as traced. A neutral building with spawn rate 2 gives mine +1 and +2, and neutral -1 and -2.
    if (capture.Applies && capture.FormerOwner != owner) {
        mine.Buildings += 1;
        mine.Spawn += capture.SpawnRate;
        Power& loser = capture.FormerOwner == app::PlayerType::Neutral ? neutral
                       : capture.FormerOwner == mainEnemy              ? main
                                                                       : enemyBots;
        loser.Buildings -= 1;
        loser.Spawn -= capture.SpawnRate;
    }
    // An empty battlefield would make the relative terms infinite; they count as relative to 1.
    const float allForces = start.GetAllForces(true, true);
    const float forces = allForces > 0.0f ? allForces : 1.0f;
    const float buildings = start.BuildingsCount > 0 ? static_cast<float>(start.BuildingsCount) : 1.0f;
    // Forces and buildings count as shares of the starting totals, production as an absolute
    // change. With factors of 1, +0.5 spawn, +30 forces of 300 and +1 building of 10 give 0.5 +
    // 0.1 + 0.1 = 0.7.
    const auto camp = [forces, buildings](const Power& diff, const BotPresetV5Data::BalanceFactors& factors) {
        return diff.Spawn * factors.SpawnBalanceFactor + diff.Forces * factors.ForcesBalanceFactor / forces +
               static_cast<float>(diff.Buildings) * factors.BuildingsBalanceFactor / buildings;
    };
    // The camps are simply added, so whether a rival's gain lowers the score depends on the sign
    // of that camp's factors.
    return camp(mine, settings.MyBalanceFactors) + camp(main, settings.MainEnemyBalanceFactors) +
           camp(enemyBots, settings.EnemyBotBalanceFactors) + camp(neutral, settings.NeutralBalanceFactors);
}

// Extends the average fall between contact and the end of the trace in a straight line to zero.
// With duration 10, contact at 4, and population 20 falling to 5, the rate is 15 / 6 = 2.5 and the
// expected time 20 / 2.5 + 4 = 12.
float BotCalculationLogicV5::EstimateExpectedCaptureTime(float duration, float f, float p0, float p1) {
    // Written as negated comparisons so that NaN is turned away as well.
    if (!(p0 > 0.0f) || f < 0.0f || !(duration - f > 0.0f) || !(p0 - p1 > 0.0f)) {
        return -1.0f;
    }
    const float rate = (p0 - p1) / (duration - f);
    if (!(rate > 0.0f)) {
        return -1.0f;
    }
    const float expected = p0 / rate + f;
    // A tiny rate can make the quotient overflow to infinity, which counts as no forecast.
    return std::isfinite(expected) ? expected : -1.0f;
}

bool BotCalculationLogicV5::IsTargetDecreasingAtEnd(float previous, float last) {
    // The margin of 0.001 keeps rounding noise from passing as a decline.
    return previous >= 0.0f && last >= 0.0f && last < previous - 0.001f;
}

// The upper bound is inclusive: an expected time of 12 passes with duration 10 and extrapolation
// 2. A forecast of -1 fails the first test.
bool BotCalculationLogicV5::IsExpectedCaptureInRange(float expected, float duration, float extrapolation) {
    return expected >= 0.0f && expected <= duration + extrapolation;
}

int BotCalculationLogicV5::GetBestDecision(const std::vector<BotDecisionData>& decisions,
                                           std::vector<int>& order, int commandInDecisionOrder,
                                           BotsRandom& random) {
    const int n = static_cast<int>(decisions.size());
    int rank = 0;
    // With a single decision or an order below 2 nothing is drawn and the top weight wins.
    if (n >= 2 && commandInDecisionOrder >= 2) {
        const int a = random.NextInt(commandInDecisionOrder);
        // The first draw limits how deep the second may reach, which favours the better ranks. For
        // an order of 3, a is at most 2, so rank is 0 or 1. The cap at n keeps rank inside a
        // shorter list.
        const int bound = std::min(a, n);
        rank = random.NextInt(0, bound);
    }
    SortDecisionsByWeight(decisions, order);
    return order[static_cast<std::size_t>(rank)];
}

}  // namespace brevok::Bots::BotV5
