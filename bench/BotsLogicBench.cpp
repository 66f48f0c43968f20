// Search wall time of each shipped bot preset on one worker, on the largest campaign stage that
// preset meets (the tutorial's level 1, the easy group's level 7, the normal group's level 18 and
// the hard group's level 30 for preset_hard, preset_v4 and preset_v3), with the bot holding an even
// share of the stage (dominant:0) or half of it (dominant:1). The search settings are drawn by the
// game's own factories from the shipped preset, with the aggression the stage's forces give, so the
// sources per command, trace, step, sample size and partial moves are those a player meets.
//
// ours: the game's search on the worker's reused scratch set under the search's memory budget
// (peak_bytes is the budget's peak, cut 1 when the candidates were cut).
// reference: the same search written plainly: a fresh candidate list with a list of ids per subset
// (PlainCandidates), a fresh copy of the state for every candidate scored, the decisions ranked by a
// stable sort. It draws the same numbers in the same order, so it must pick the same command with
// the same weight; the benchmark stops with an error when it does not.
#include <benchmark/benchmark.h>

#include <BrevokSourceDir.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "bots/commands/BotAggressionUtility.h"
#include "bots/commands/BotCommandInterestService.h"
#include "bots/configs/BotsContent.h"
#include "bots/logic/BotSearchRunner.h"
#include "bots/logic/BotSearchScratch.h"
#include "bots/logic/v3/BotCalculationLogicV3.h"
#include "bots/logic/v3/BotPresetV3DataFactory.h"
#include "bots/logic/v4/BotCalculationLogicV4.h"
#include "bots/logic/v4/BotPresetV4DataFactory.h"
#include "bots/logic/v5/BotCalculationLogicV5.h"
#include "bots/logic/v5/BotPresetV5DataFactory.h"
#include "bots/random/BotsRandom.h"
#include "bots/simulation/BotStateSimulator.h"
#include "platform/async/CancellationToken.h"
#include "platform/jobs/MemoryBudget.h"
#include "support/CampaignBotStages.h"

namespace {

using app::PlayerType;
using bench_support::BOT;
using namespace brevok::Bots;

// Search builds a new BotsRandom from this seed on each call, so both searches see the same number
// sequence and each timed iteration repeats the same work.
constexpr std::uint64_t SEARCH_SEED = 7;

// Preset is an id looked up in the shipped configs; Level and Stage go to CampaignStage. The
// benchmark lambdas copy the struct, so the pointers must outlive registration, which string
// literals do.
struct PresetCase {
    const char* Preset;
    const char* Level;
    int Stage;
};

// The largest campaign stage each preset plays on.
constexpr PresetCase TUTORIAL{"preset_tutorial", "level_01", 0};
constexpr PresetCase EASY{"preset_easy", "level_07", 2};
constexpr PresetCase NORMAL{"preset_normal", "level_18", 3};
constexpr PresetCase HARD{"preset_hard", "level_30", 3};
// The two older presets run on the same stage as preset_hard, so the three timings are taken on
// the same board.
constexpr PresetCase V4_PRESET{"preset_v4", "level_30", 3};
constexpr PresetCase V3_PRESET{"preset_v3", "level_30", 3};

// Loaded on the first call and kept until the program exits, so the references handed out by
// Preset stay valid. If loading throws, the static stays uninitialised and the next call tries
// again.
const BotsContent& Content() {
    static const BotsContent content = [] {
        BotsContent c;
        if (!c.TryLoadShipped(std::filesystem::path(BREVOK_SOURCE_DIR) / "assets")) {
            throw std::runtime_error("the shipped bot configs did not load cleanly");
        }
        return c;
    }();
    return content;
}

const BaseBotPreset& Preset(const char* id) {
    const BaseBotPreset* preset = Content().Presets.GetBotPreset(id);
    if (preset == nullptr) {
        throw std::runtime_error(std::string("no shipped preset ") + id);
    }
    return *preset;
}

// The building count is needed before half of it can be asked for, so the stage is first fetched
// with a share of 1 just to read BuildingsCount. The division drops the remainder: 15 buildings
// give a dominant share of 7.
const bench_support::CampaignBotStage& StageOf(const PresetCase& c, bool dominant) {
    const int n = bench_support::CampaignStage(c.Level, c.Stage, 1).State.BuildingsCount;
    return bench_support::CampaignStage(c.Level, c.Stage,
                                        dominant ? n / 2 : bench_support::EvenShare(c.Level, c.Stage));
}

// The settings a search of the preset draws on the stage, as the bot logics draw them.
template <int Version>
auto DrawSettings(const BaseBotPreset& preset, const BotSimulationState& start) {
    // A fixed seed, apart from SEARCH_SEED, gives the ours and reference runs of a case identical
    // settings. Drawing settings takes no numbers from the search's own sequence.
    BotsRandom random(11);
    // The difference comes from the stage's forces, so dominant:0 and dominant:1 may search with
    // different settings as well as from different positions.
    const float d = BotAggressionUtility::CalculateStrongestEnemyDiffPercent(BOT, start);
    // Each factory returns its own type. The branches not chosen by if constexpr are discarded and
    // take no part in deducing the auto return type; a plain if would not compile.
    if constexpr (Version == 5) {
        return BotV5::BotPresetV5DataFactory(random).CreateData(BotV5::BotPresetV5::Load(preset), d,
                                                                preset.IsPartialMoveEnabled());
    } else if constexpr (Version == 4) {
        return V4::BotPresetV4DataFactory(random).CreateData(V4::BotPresetV4::Load(preset), BOT, d,
                                                             preset.IsPartialMoveEnabled());
    } else {
        return V3::BotPresetV3DataFactory().CreateData(V3::BotPresetV3::Load(preset), d,
                                                       preset.IsPartialMoveEnabled());
    }
}

// Decision indices by weight, highest first, list order among equals.
std::vector<BotDecisionData> Ranked(std::vector<BotDecisionData> decisions) {
    // Stability matters for the match with ours: weights 2, 5, 5 at indices 0, 1, 2 rank as 1, 2,
    // 0, so the earlier of two equal commands wins.
    std::stable_sort(decisions.begin(), decisions.end(),
                     [](const BotDecisionData& a, const BotDecisionData& b) { return a.Weight > b.Weight; });
    return decisions;
}

// Trims the candidates, advances the state by one step, scores each command from there and picks
// by a drawn rank. The comparison holds only while random is used in the same order as in
// BotCalculationLogicV5::Calculate.
BotCalculationResult PlainV5(PlayerType enemy, const BotV5::BotPresetV5Data& settings, const BuildingStateInfos& infos,
                             const BotSimulationState& start, const BotCommandInterestService& interest,
                             BotsRandom& random) {
    using BotV5::BotCalculationLogicV5;
    std::vector<BotCommand> commands;
    bench_support::PlainCandidates(commands, start, BOT, settings.MaxBuildingsMove, interest,
                                   BotCalculationLogicV5::GetAvailableCommands(BOT, start),
                                   settings.IsPartialMoveEnabled);
    // This gets random before the rank is drawn, so moving it below would change the sequence both
    // steps see. It must also come before scoring, because decisions store indices into the list
    // it leaves.
    BotCalculationLogicV5::ValidateCommands(commands, settings.MaxCommandsCombinations, random);
    // The trace changes its state, and start is shared with later iterations, so it works on a
    // clone. Candidates are then scored from base, not from start.
    BotSimulationState base = start.Clone();
    BotStateSimulator::TraceState(BOT, infos, base, settings.SimulationPreset, settings.StepDuration,
                                  settings.StepDuration);
    std::vector<BotDecisionData> decisions;
    for (int i = 0; i < static_cast<int>(commands.size()); ++i) {
        // Declared inside the loop on purpose: each candidate starts with a new state and reuses
        // nothing from the one before, which is the cost the reference is meant to show.
        BotSimulationState work;
        decisions.push_back({i, BotCalculationLogicV5::CalculateCommandScore(
                                    BOT, infos, base, commands[static_cast<std::size_t>(i)], enemy, settings,
                                    settings.TraceDuration, settings.StepDuration, work)});
    }
    if (decisions.empty()) {
        return {0.0f, BotCommand::WAIT};
    }
    const int n = static_cast<int>(decisions.size());
    int rank = 0;
    // With a single decision or an order below 2 the rank stays 0 and no number is drawn.
    // Otherwise the first draw bounds the second: order 5, a = 3 and 10 decisions give a bound of
    // 3, while a = 4 with 2 decisions is cut to 2.
    if (n >= 2 && settings.CommandInDecisionOrder >= 2) {
        const int a = random.NextInt(settings.CommandInDecisionOrder);
        rank = random.NextInt(0, std::min(a, n));
    }
    // Ranked returns a temporary that dies with this statement, so the pick is copied out rather
    // than bound by reference. The size was read earlier because decisions is moved from here.
    const BotDecisionData pick = Ranked(std::move(decisions))[static_cast<std::size_t>(rank)];
    return {pick.Weight, commands[static_cast<std::size_t>(pick.CommandIndex)].Detached()};
}

// Needs no random numbers: it filters the attacks, scores from start itself without a step ahead,
// and keeps the best command in one pass.
BotCalculationResult PlainV4(const V4::BotPresetV4Data& settings, const BuildingStateInfos& infos,
                             const BotSimulationState& start, const BotCommandInterestService& interest) {
    using V4::BotCalculationLogicV4;
    std::vector<BotCommand> commands;
    bench_support::PlainCandidates(commands, start, BOT, settings.MaxBuildingsMove, interest,
                                   BotCalculationLogicV4::GetAvailableCommands(BOT, settings, start),
                                   settings.IsPartialMoveEnabled);
    // Only the two attack types are put to CanAttack; other commands stay. The survivors keep
    // their order, which decides ties below.
    std::erase_if(commands, [&](const BotCommand& command) {
        const bool checked =
            command.Type == ECommandType::Attack_Player || command.Type == ECommandType::Attack_EnemyBot;
        return checked && !BotCalculationLogicV4::CanAttack(settings, start, command);
    });
    BotCalculationResult best{0.0f, BotCommand::WAIT};
    // Makes the first candidate win over the initial WAIT whatever its score, so the 0 weight is
    // no floor. Scores -3, -1, -1 end with the second command: -1 beats -3, and the last -1 is not
    // strictly greater.
    bool any = false;
    for (const BotCommand& command : commands) {
        BotSimulationState work;
        const float score = BotCalculationLogicV4::CalculateCommandScore(
            BOT, settings, infos, start, command, settings.TraceDuration, settings.StepDuration, work);
        if (!any || score > best.Weight) {
            best = {score, command};
            any = true;
        }
    }
    best.Command = best.Command.Detached();
    return best;
}

// Scores the whole candidate list from start, with neither the trimming of PlainV5 nor the attack
// filter of PlainV4, then draws one rank from a range given by the preset.
BotCalculationResult PlainV3(const V3::BotPresetV3Data& settings, const BuildingStateInfos& infos,
                             const BotSimulationState& start, const BotCommandInterestService& interest,
                             BotsRandom& random) {
    using V3::BotCalculationLogicV3;
    std::vector<BotCommand> commands;
    bench_support::PlainCandidates(commands, start, BOT, settings.MaxBuildingsMove, interest,
                                   BotCalculationLogicV3::GetAvailableCommands(BOT, settings, start),
                                   settings.IsPartialMoveEnabled);
    std::vector<BotDecisionData> decisions;
    for (int i = 0; i < static_cast<int>(commands.size()); ++i) {
        BotSimulationState work;
        decisions.push_back({i, BotCalculationLogicV3::CalculateCommandScore(
                                    BOT, settings, infos, start, commands[static_cast<std::size_t>(i)],
                                    settings.TraceDuration, settings.StepDuration, work)});
    }
    if (decisions.empty()) {
        return {0.0f, BotCommand::WAIT};
    }
    const int n = static_cast<int>(decisions.size());
    // Both ends are cut to the list: an order of 2 to 5 with 3 decisions becomes NextInt(2, 3).
    // The empty case has already returned, so n - 1 is at least 0. Unlike PlainV5, a number is
    // drawn even for a single decision.
    const int rank = random.NextInt(std::min(settings.CommandInDecisionOrder.x, n - 1),
                                    std::min(settings.CommandInDecisionOrder.y, n));
    const BotDecisionData pick = Ranked(std::move(decisions))[static_cast<std::size_t>(rank)];
    return {pick.Weight, commands[static_cast<std::size_t>(pick.CommandIndex)].Detached()};
}

// One search of the preset from its seed; ours on scratch, else the plain one.
template <int Version, class Settings>
BotCalculationResult Search(bool ours, const Settings& settings, const bench_support::CampaignBotStage& stage,
                            PlayerType enemy, const BotCommandInterestService& interest, BotSearchScratch& scratch) {
    const platform::CancellationToken token;
    BotsRandom random(SEARCH_SEED);
    // The settings type fits the calls of one version only, so the other branches must be
    // discarded at compile time. Version 4 leaves random unused.
    if constexpr (Version == 5) {
        return ours ? BotV5::BotCalculationLogicV5::Calculate(BOT, enemy, settings, stage.Infos, stage.State,
                                                              interest, random, scratch, token)
                    : PlainV5(enemy, settings, stage.Infos, stage.State, interest, random);
    } else if constexpr (Version == 4) {
        return ours ? V4::BotCalculationLogicV4::Calculate(BOT, settings, stage.Infos, stage.State, interest,
                                                           scratch, token)
                    : PlainV4(settings, stage.Infos, stage.State, interest);
    } else {
        return ours ? V3::BotCalculationLogicV3::Calculate(BOT, settings, stage.Infos, stage.State, interest,
                                                           random, scratch, token)
                    : PlainV3(settings, stage.Infos, stage.State, interest, random);
    }
}

// Checks once, untimed, that both searches agree, then times the chosen one. Stage, settings and
// strongest enemy are worked out before the loop, so their cost is not measured.
template <int Version>
void BM_BotSearch(benchmark::State& state, PresetCase c, bool ours) {
    const bench_support::CampaignBotStage& stage = StageOf(c, state.range(0) != 0);
    const auto settings = DrawSettings<Version>(Preset(c.Preset), stage.State);
    const BotCommandInterestService interest({});
    const PlayerType enemy = BotAggressionUtility::GetStrongestEnemyOwner(BOT, stage.State);
    BotSearchScratch scratch;
    {
        platform::MemoryBudget budget(BotSearchRunner::SEARCH_MEMORY_BUDGET);
        scratch.Reset(&budget);
        const BotCalculationResult mine = Search<Version>(true, settings, stage, enemy, interest, scratch);
        // The plain search then runs without a budget. mine is compared after this reset, so the
        // check relies on Calculate returning a command that does not point into scratch.
        scratch.Reset();
        const BotCalculationResult plain = Search<Version>(false, settings, stage, enemy, interest, scratch);
        // Weights are compared exactly, with no tolerance. A change that merely reorders float
        // operations in one of the two scoring paths can trip this.
        if (!bench_support::SameCommand(mine.Command, plain.Command) || mine.Weight != plain.Weight) {
            // SkipWithError only marks the run as failed and does not leave the function, hence
            // the return.
            state.SkipWithError("the plain search picked another command than ours");
            return;
        }
    }
    std::size_t peak = 0;
    bool cut = false;
    for (auto _ : state) {
        platform::MemoryBudget budget(BotSearchRunner::SEARCH_MEMORY_BUDGET);
        // The reset is part of the timed work in both variants; the reference merely gets no
        // budget.
        scratch.Reset(ours ? &budget : nullptr);
        benchmark::DoNotOptimize(Search<Version>(ours, settings, stage, enemy, interest, scratch));
        peak = std::max(peak, budget.Peak());
        // Sticky: one cut iteration marks the whole run. The reference never sets it.
        cut = cut || (ours && scratch.Generator.Cut);
    }
    state.counters["own"] = static_cast<double>(stage.State.GetMyBuildingsCount(BOT));
    state.counters["buildings"] = static_cast<double>(stage.State.BuildingsCount);
    state.counters["sources"] = static_cast<double>(settings.MaxBuildingsMove);
    state.counters["partial"] = settings.IsPartialMoveEnabled ? 1.0 : 0.0;
    if (ours) {
        // These sizes are what the last iteration left in scratch, so they must be read before the
        // final reset. The plain search keeps its lists to itself, so the reference reports none
        // of them.
        state.counters["candidates"] = static_cast<double>(scratch.Commands.size());
        state.counters["scored"] = static_cast<double>(scratch.Decisions.size());
        state.counters["peak_bytes"] = static_cast<double>(peak);
        state.counters["cut"] = cut ? 1.0 : 0.0;
    }
    scratch.Reset();
}

// Gives each benchmark two runs, whose argument BM_BotSearch reads through state.range(0).
void Sizes(benchmark::internal::Benchmark* b) {
    b->ArgName("dominant")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
}

// Adds the reference and ours variants of one preset, with names such as BM_BotSearch_hard/ours,
// to which the library appends dominant:0 or dominant:1.
template <int Version>
bool Register(const char* name, PresetCase c) {
    for (const bool ours : {false, true}) {
        const std::string full = std::string("BM_BotSearch_") + name + (ours ? "/ours" : "/reference");
        // The lambda runs long after Register has returned, so it must capture c and ours by
        // value.
        benchmark::RegisterBenchmark(full.c_str(), [c, ours](benchmark::State& state) {
            BM_BotSearch<Version>(state, c, ours);
        })->Apply(Sizes);
    }
    // A constant true keeps the && chain below going; a false would leave the presets after it
    // unregistered.
    return true;
}

// Initialised during static start-up, so the benchmarks exist before the library runs them. Only
// names and cases are stored then; configs and stages load when a benchmark first runs. The number
// is the logic version: the four campaign presets use 5.
const bool registered = Register<5>("tutorial", TUTORIAL) && Register<5>("easy", EASY) &&
                        Register<5>("normal", NORMAL) && Register<5>("hard", HARD) &&
                        Register<4>("v4", V4_PRESET) && Register<3>("v3", V3_PRESET);

}  // namespace
