// Bot search costs. The snapshot of a live 60-building stage with 100 groups in flight, and its copy:
// a fresh clone (two new arrays) against a copy into a search's reused state. Simulator steps per
// second with all 256 group slots in use and group collisions on (stress sizes, past any campaign
// stage). Candidate generation as the hard preset meets it on the campaign's largest stage: the
// plain nested choice of up to 3 sources with a fresh list and an id list per subset (reference)
// against the generator's direct enumeration into its reused scratch and one shared id list (ours);
// both must give the same list, else the benchmark stops with an error.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "battle/buildings/Building.h"
#include "battle/groups/FighterGroupsSystem.h"
#include "battle/installers/FightersAssetInstaller.h"
#include "battle/installers/GameplayContextInstaller.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/stats/IMetaController.h"
#include "battle/support/GridLevel.h"
#include "bots/commands/BotCommandInterestService.h"
#include "bots/commands/BotCommandsGenerator.h"
#include "bots/configs/BotsContent.h"
#include "bots/installers/BotsAssetInstaller.h"
#include "bots/simulation/BotStateSimulator.h"
#include "bots/state/BotStateUtility.h"
#include "bots/support/StateBuilder.h"
#include "platform/assets/Assets.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/ui/SignalService.h"
#include "support/BotsBattleContext.h"
#include "support/CampaignBotStages.h"

namespace {

using namespace brevok::Gameplays;
using brevok::Bots::BotSimulationState;

struct BotsBenchContext : bench_support::BotsBattleContext {
    BotsBenchContext() {
        level = container.Resolve<LevelTemplateFactory>().Instantiate(battle_testing::GridLevel(60));
        int stage = 0;
        level->ChangeCurrentStage(stage, 3);
        level->StartCurrentStage();
        auto buildings = level->CurrentBuildings();
        auto& groups = container.Resolve<FighterGroupsSystem>();
        for (int i = 0; i < 100; ++i) {
            Building& source = *buildings[static_cast<std::size_t>(i % 4)];
            groups.CreateNewGroup(source.Owner(), source, *buildings[static_cast<std::size_t>(10 + i % 40)]);
        }
    }
};

void BM_BotSnapshotCreate(benchmark::State& state) {
    BotsBenchContext context;
    auto& utility = context.container.Resolve<brevok::Bots::BotStateUtility>();
    const auto buildings = context.level->CurrentBuildings();
    for (auto _ : state) {
        const auto infos = utility.GetStateInfos(buildings);
        BotSimulationState snapshot =
            utility.GenerateCurrentState(app::PlayerType::Second, buildings, infos, 1.0f);
        benchmark::DoNotOptimize(snapshot.GroupsCount);
    }
}
BENCHMARK(BM_BotSnapshotCreate)->Unit(benchmark::kMicrosecond);

BotSimulationState BigState(int buildings, int groups) {
    std::vector<bots_testing::StateBuilding> list;
    for (int i = 0; i < buildings; ++i) {
        const auto owner = static_cast<app::PlayerType>(i % 5);
        list.push_back({owner, 10.0f + static_cast<float>(i % 7), static_cast<float>(i % 8) * 4.0f,
                        static_cast<float>(i / 8) * 4.0f});
    }
    BotSimulationState state = bots_testing::MakeState(list);
    for (int g = 0; g < groups; ++g) {
        auto& group = state.Groups[static_cast<std::size_t>(g)];
        const auto& source = state.Buildings[static_cast<std::size_t>(g % buildings)];
        const auto& target = state.Buildings[static_cast<std::size_t>((g * 7 + 3) % buildings)];
        group.Owner = source.Owner;
        group.Source = source.Id;
        group.Target = target.Id;
        group.SourcePoint = source.Position;
        group.TargetPoint = target.Position;
        group.StateInfo = source.StateInfo;
        group.StateInfo.FighterSpeed = 0.5f;
        group.SpawnAmountFactor = 1.0f;
        group.Amount = 1000 + g;
        group.TargetAmount = 50;
        group.LastBurstTimestamp = BotSimulationState::NOT_DEFINED;
    }
    state.GroupsCount = groups;
    return state;
}

void BM_BotSnapshotClone_reference(benchmark::State& state) {
    const BotSimulationState snapshot = BigState(60, 100);
    for (auto _ : state) {
        BotSimulationState copy = snapshot.Clone();
        benchmark::DoNotOptimize(copy.Groups.data());
    }
}
BENCHMARK(BM_BotSnapshotClone_reference)->Name("BM_BotSnapshotClone/reference");

void BM_BotSnapshotClone_ours(benchmark::State& state) {
    const BotSimulationState snapshot = BigState(60, 100);
    BotSimulationState work;
    for (auto _ : state) {
        work.CopyFrom(snapshot);
        benchmark::DoNotOptimize(work.Groups.data());
    }
}
BENCHMARK(BM_BotSnapshotClone_ours)->Name("BM_BotSnapshotClone/ours");

void BM_BotSimulatorStep(benchmark::State& state) {
    const BotSimulationState start = BigState(60, BotSimulationState::GROUPS_CAPACITY);
    const auto infos = bots_testing::InfosOf(start);
    BotSimulationState work;
    work.CopyFrom(start);
    int steps = 0;
    for (auto _ : state) {
        // Restart from the snapshot now and then, so groups keep flying and colliding.
        if (++steps % 64 == 0) {
            state.PauseTiming();
            work.CopyFrom(start);
            state.ResumeTiming();
        }
        brevok::Bots::BotStateSimulator::TraceState(app::PlayerType::Second, infos, work, {10, true}, 0.1f);
    }
    benchmark::DoNotOptimize(work.Timestamp);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_BotSimulatorStep);

// The hard preset's candidates (three sources, partial moves) on level 30's last stage, the bot
// holding an even share (dominant:0) or half of it (dominant:1).
const bench_support::CampaignBotStage& CandidatesStage(bool dominant) {
    const int n = bench_support::CampaignStage("level_30", 3, 1).State.BuildingsCount;
    return bench_support::CampaignStage("level_30", 3, dominant ? n / 2 : bench_support::EvenShare("level_30", 3));
}

constexpr int CANDIDATE_SOURCES = brevok::Bots::BotCommandsGenerator::MAX_BUILDINGS_MOVE;

template <bool Ours>
void BM_BotCandidates(benchmark::State& state) {
    const BotSimulationState& snapshot = CandidatesStage(state.range(0) != 0).State;
    const brevok::Bots::BotCommandInterestService interest({});
    std::vector<brevok::Bots::BotCommand> commands;
    brevok::Bots::BotCommandsGenerator::Scratch scratch;
    const auto generate = [&](bool ours) {
        if (ours) {
            commands.clear();
            brevok::Bots::BotCommandsGenerator::GeneratePossibleCommands(
                commands, snapshot, bench_support::BOT, CANDIDATE_SOURCES, interest, brevok::Bots::ECommandType::All,
                true, scratch);
        } else {
            std::vector<brevok::Bots::BotCommand> fresh;
            bench_support::PlainCandidates(fresh, snapshot, bench_support::BOT, CANDIDATE_SOURCES, interest,
                                           brevok::Bots::ECommandType::All, true);
            commands = std::move(fresh);
        }
    };
    generate(false);
    const std::vector<brevok::Bots::BotCommand> plain = commands;
    generate(true);
    if (!bench_support::SameCommands(plain, commands)) {
        state.SkipWithError("the plain candidates differ from ours");
        return;
    }
    for (auto _ : state) {
        generate(Ours);
        benchmark::DoNotOptimize(commands.data());
    }
    state.counters["own"] = static_cast<double>(snapshot.GetMyBuildingsCount(bench_support::BOT));
    state.counters["candidates"] = static_cast<double>(commands.size());
}
BENCHMARK(BM_BotCandidates<false>)
    ->Name("BM_BotCandidates/reference")
    ->ArgName("dominant")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BotCandidates<true>)
    ->Name("BM_BotCandidates/ours")
    ->ArgName("dominant")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
