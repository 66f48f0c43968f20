// Search wall time of each bot logic version on one worker at 6, 8, 10, 14 and 20 own buildings,
// with partial moves off (0) and on (1), over a stage of those buildings, four of the player's,
// four of another bot's and eight neutral ones, with the shipped presets' search settings (up to two
// sources). The counter extra_bytes is what the search's scratch set holds after it (its peak, as
// the set only grows). Reference: the same search with a fresh scratch set each time (what a
// search that owns its lists would do); ours: the thread's scratch set, reset and reused.
#include <benchmark/benchmark.h>

#include <vector>

#include "bots/commands/BotAggressionUtility.h"
#include "bots/commands/BotCommandInterestService.h"
#include "bots/logic/BotSearchScratch.h"
#include "bots/logic/v3/BotCalculationLogicV3.h"
#include "bots/logic/v4/BotCalculationLogicV4.h"
#include "bots/logic/v5/BotCalculationLogicV5.h"
#include "bots/random/BotsRandom.h"
#include "bots/support/StateBuilder.h"
#include "platform/async/CancellationToken.h"

namespace {

using app::PlayerType;
using namespace brevok::Bots;

BotSimulationState Stage(int own) {
    std::vector<bots_testing::StateBuilding> buildings;
    int i = 0;
    const auto add = [&](PlayerType owner, float population) {
        buildings.push_back(
            {owner, population, 7.0f * static_cast<float>(i % 8), 7.0f * static_cast<float>(i / 8)});
        ++i;
    };
    for (int k = 0; k < own; ++k) {
        add(PlayerType::Second, 12.0f + static_cast<float>(k % 5));
    }
    for (int k = 0; k < 4; ++k) {
        add(PlayerType::Player, 14.0f);
        add(PlayerType::Third, 13.0f);
    }
    for (int k = 0; k < 8; ++k) {
        add(PlayerType::Neutral, 4.0f + static_cast<float>(k));
    }
    return bots_testing::MakeState(buildings);
}

BotV5::BotPresetV5Data V5Settings(bool partial) {
    BotV5::BotPresetV5Data s;
    s.MaxBuildingsMove = 2;
    s.MaxCommandsCombinations = 16;
    s.CommandInDecisionOrder = 2;
    s.TraceDuration = 8.0f;
    s.StepDuration = 0.4f;
    s.CaptureExtrapolationDuration = 2.0f;
    s.CommandExecuteTimeFactors = 0.1f;
    s.MyBalanceFactors = {1.0f, 1.0f, 0.5f};
    s.MainEnemyBalanceFactors = {-1.0f, -1.0f, -0.5f};
    s.EnemyBotBalanceFactors = {-0.5f, -0.5f, -0.25f};
    s.NeutralBalanceFactors = {-0.1f, -0.25f, 0.0f};
    s.IsPartialMoveEnabled = partial;
    s.SimulationPreset = {10, true};
    return s;
}

V4::BotPresetV4Data V4Settings(bool partial) {
    V4::BotPresetV4Data s;
    s.MaxBuildingsMove = 2;
    s.TraceDuration = 6.0f;
    s.CaptureExtrapolationDuration = 2.0f;
    s.GoalReachPenaltyPercent = 5.0f;
    s.FightersAdvantagePercent = 0.1f;
    s.BuildingsBalanceFactor = 1.5f;
    s.IsPartialMoveEnabled = partial;
    return s;
}

V3::BotPresetV3Data V3Settings(bool partial) {
    V3::BotPresetV3Data s;
    s.MaxBuildingsMove = 2;
    s.TraceDuration = 6.0f;
    s.StepDuration = 0.5f;
    s.BuildingsBalanceFactor = 1.5f;
    s.CommandInDecisionOrder = {0, 2};
    s.TargetReachedTimeBoost = 0.5f;
    s.AlivePlayerBuildingsLimit = 1;
    s.IsPartialMoveEnabled = partial;
    return s;
}

template <int Version, bool Reused>
void BM_BotSearch(benchmark::State& state) {
    const int own = static_cast<int>(state.range(0));
    const bool partial = state.range(1) != 0;
    const BotSimulationState start = Stage(own);
    const BuildingStateInfos infos = bots_testing::InfosOf(start);
    BotCommandInterestService interest({});
    const platform::CancellationToken token;
    BotSearchScratch reused;
    std::size_t bytes = 0;
    std::size_t candidates = 0;
    BotsRandom random(7);
    for (auto _ : state) {
        BotSearchScratch fresh;
        BotSearchScratch& scratch = Reused ? reused : fresh;
        scratch.Reset();
        BotCalculationResult result;
        if constexpr (Version == 5) {
            const auto settings = V5Settings(partial);
            result = BotV5::BotCalculationLogicV5::Calculate(
                PlayerType::Second, BotAggressionUtility::GetStrongestEnemyOwner(PlayerType::Second, start),
                settings, infos, start, interest, random, scratch, token);
        } else if constexpr (Version == 4) {
            result = V4::BotCalculationLogicV4::Calculate(PlayerType::Second, V4Settings(partial), infos,
                                                          start, interest, scratch, token);
        } else {
            result = V3::BotCalculationLogicV3::Calculate(PlayerType::Second, V3Settings(partial), infos,
                                                          start, interest, random, scratch, token);
        }
        benchmark::DoNotOptimize(result);
        bytes = std::max(bytes, scratch.Bytes());
        candidates = scratch.Decisions.size();
    }
    state.counters["extra_bytes"] = static_cast<double>(bytes);
    state.counters["scored"] = static_cast<double>(candidates);
}

void Sizes(benchmark::internal::Benchmark* b) {
    for (int own : {6, 8, 10, 14, 20}) {
        for (int partial : {0, 1}) {
            b->Args({own, partial});
        }
    }
    b->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_BotSearch<5, false>)->Name("BM_BotSearchV5/reference")->Apply(Sizes);
BENCHMARK(BM_BotSearch<5, true>)->Name("BM_BotSearchV5/ours")->Apply(Sizes);
BENCHMARK(BM_BotSearch<4, false>)->Name("BM_BotSearchV4/reference")->Apply(Sizes);
BENCHMARK(BM_BotSearch<4, true>)->Name("BM_BotSearchV4/ours")->Apply(Sizes);
BENCHMARK(BM_BotSearch<3, false>)->Name("BM_BotSearchV3/reference")->Apply(Sizes);
BENCHMARK(BM_BotSearch<3, true>)->Name("BM_BotSearchV3/ours")->Apply(Sizes);

}  // namespace
