// Search wall time of each bot logic version on one worker at 6, 8, 10, 14 and 20 own buildings,
// with partial moves off (0) and on (1), over a stage of those buildings, four of the player's,
// four of another bot's and eight neutral ones, with the shipped presets' search settings (up to two
// sources). The counter extra_bytes is what the search's scratch set holds after it (its peak, as
// the set only grows). Reference: the same search with a fresh scratch set each time (what a
// search that owns its lists would do); ours: the thread's scratch set, reset and reused.
//
// BM_BotSearchHard: one search of each version at 8 and 20 own buildings with the shipped
// preset_hard (V5 as the game draws it; V3 and V4 with its sources, trace, step, partial moves and
// simulation switches over the shipped V3 and V4 presets' weights), under the game's search budget
// on a reused scratch set. peak_bytes is the budget's peak; cut is 1 when the search was cut.
#include <benchmark/benchmark.h>

#include <BrevokSourceDir.h>

#include <filesystem>
#include <stdexcept>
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
#include "bots/support/StateBuilder.h"
#include "platform/async/CancellationToken.h"
#include "platform/jobs/MemoryBudget.h"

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

// The three versions' settings for the shipped preset_hard.
struct HardSettings {
    BotV5::BotPresetV5Data V5;
    V4::BotPresetV4Data V4;
    V3::BotPresetV3Data V3;
};

const HardSettings& Hard() {
    static const HardSettings settings = [] {
        BotsContent content;
        if (!content.TryLoadShipped(std::filesystem::path(BREVOK_SOURCE_DIR) / "assets")) {
            throw std::runtime_error("the shipped bot configs did not load cleanly");
        }
        const BaseBotPreset& hard = *content.Presets.GetBotPreset("preset_hard");
        BotsRandom random(11);
        HardSettings s;
        s.V5 = BotV5::BotPresetV5DataFactory(random).CreateData(BotV5::BotPresetV5::Load(hard), 0.0f,
                                                                hard.IsPartialMoveEnabled());
        s.V4 = V4::BotPresetV4DataFactory(random).CreateData(
            V4::BotPresetV4::Load(*content.Presets.GetBotPreset("preset_v4")), PlayerType::Second, 0.0f,
            hard.IsPartialMoveEnabled());
        s.V3 = V3::BotPresetV3DataFactory().CreateData(
            V3::BotPresetV3::Load(*content.Presets.GetBotPreset("preset_v3")), 0.0f,
            hard.IsPartialMoveEnabled());
        s.V4.MaxBuildingsMove = s.V5.MaxBuildingsMove;
        s.V4.TraceDuration = s.V5.TraceDuration;
        s.V4.SimulationPreset = s.V5.SimulationPreset;
        s.V3.MaxBuildingsMove = s.V5.MaxBuildingsMove;
        s.V3.TraceDuration = s.V5.TraceDuration;
        s.V3.StepDuration = s.V5.StepDuration;
        s.V3.SimulationPreset = s.V5.SimulationPreset;
        return s;
    }();
    return settings;
}

template <int Version>
void BM_BotSearchHard(benchmark::State& state) {
    const int own = static_cast<int>(state.range(0));
    const BotSimulationState start = Stage(own);
    const BuildingStateInfos infos = bots_testing::InfosOf(start);
    const HardSettings& settings = Hard();
    BotCommandInterestService interest({});
    const platform::CancellationToken token;
    const PlayerType enemy = BotAggressionUtility::GetStrongestEnemyOwner(PlayerType::Second, start);
    BotSearchScratch scratch;
    BotsRandom random(7);
    std::size_t peak = 0;
    bool cut = false;
    for (auto _ : state) {
        platform::MemoryBudget budget(BotSearchRunner::SEARCH_MEMORY_BUDGET);
        scratch.Reset(&budget);
        BotCalculationResult result;
        if constexpr (Version == 5) {
            result = BotV5::BotCalculationLogicV5::Calculate(PlayerType::Second, enemy, settings.V5, infos,
                                                             start, interest, random, scratch, token);
        } else if constexpr (Version == 4) {
            result = V4::BotCalculationLogicV4::Calculate(PlayerType::Second, settings.V4, infos, start,
                                                          interest, scratch, token);
        } else {
            result = V3::BotCalculationLogicV3::Calculate(PlayerType::Second, settings.V3, infos, start,
                                                          interest, random, scratch, token);
        }
        benchmark::DoNotOptimize(result);
        peak = std::max(peak, budget.Peak());
        cut = cut || scratch.Generator.Cut;
    }
    const std::size_t scored = scratch.Decisions.size();
    scratch.Reset();
    state.counters["peak_bytes"] = static_cast<double>(peak);
    state.counters["scored"] = static_cast<double>(scored);
    state.counters["cut"] = cut ? 1.0 : 0.0;
}

void HardSizes(benchmark::internal::Benchmark* b) {
    b->Arg(8)->Arg(20)->Unit(benchmark::kMillisecond);
}

BENCHMARK(BM_BotSearchHard<5>)->Name("BM_BotSearchHard/V5")->Apply(HardSizes);
BENCHMARK(BM_BotSearchHard<4>)->Name("BM_BotSearchHard/V4")->Apply(HardSizes);
BENCHMARK(BM_BotSearchHard<3>)->Name("BM_BotSearchHard/V3")->Apply(HardSizes);

}  // namespace
