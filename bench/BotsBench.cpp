// Bot search costs. The snapshot of a live 60-building stage with 100 groups in flight, and its copy:
// a fresh clone (two new arrays) against a copy into a search's reused state. Simulator steps per
// second with all 256 group slots in use and group collisions on. Candidate generation for 6, 10, 14
// and 20 own buildings with up to 3 sources: the bit-mask enumeration over every subset with its
// 2^c array (reference) against the direct enumeration of the subsets of at most 3 (ours).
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
#include "bots/support/ReferenceCandidates.h"
#include "bots/support/StateBuilder.h"
#include "platform/assets/Assets.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/ui/SignalService.h"

namespace {

using namespace brevok::Gameplays;
using brevok::Bots::BotSimulationState;

class FlatMeta final : public IMetaController {
public:
    [[nodiscard]] float GetStatValue(app::PlayerType, app::EUpgradeType kind) override {
        return kind == app::EUpgradeType::Limit ? 30.0f : (kind == app::EUpgradeType::Start ? 10.0f : 1.0f);
    }
};

struct BotsBenchContext {
    BotsBenchContext() {
        container.BindInstance(clock);
        container.BindInstance(loop);
        container.BindInstance<platform::ISettingsStore>(store);
        container.BindInstance(signals);
        container.BindInstance(assets);
        container.BindInstance<IMetaController>(meta);
        std::vector<std::shared_ptr<platform::di::IInstaller>> modules;
        modules.push_back(std::make_shared<FightersAssetInstaller>());
        GameplayContextInstaller({}, std::move(modules)).InstallBindings(container);
        brevok::Bots::BotsAssetInstaller(content).InstallBindings(container);
        container.Start();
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
    ~BotsBenchContext() {
        level.reset();
        container.Dispose();
    }

    FlatMeta meta;
    brevok::Bots::BotsContent content;
    platform::Clock clock;
    platform::FrameLoop loop{clock};
    platform::InMemorySettingsStore store;
    platform::SignalService signals{clock};
    platform::ComponentRegistry registry;
    platform::Assets assets{loop, registry, platform::Assets::DefaultRoot()};
    platform::di::Container container;
    std::unique_ptr<LevelInfo> level;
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

BotSimulationState CandidatesState(int own) {
    std::vector<bots_testing::StateBuilding> list;
    for (int i = 0; i < own; ++i) {
        list.push_back({app::PlayerType::Second, 10.0f, static_cast<float>(i), 0.0f});
    }
    for (int i = 0; i < 12; ++i) {
        list.push_back({i % 3 == 0 ? app::PlayerType::Player : app::PlayerType::Neutral, 5.0f,
                        static_cast<float>(i), 5.0f});
    }
    return bots_testing::MakeState(list);
}

void BM_BotCandidates_reference(benchmark::State& state) {
    const BotSimulationState snapshot = CandidatesState(static_cast<int>(state.range(0)));
    const brevok::Bots::BotCommandInterestService interest({});
    std::vector<brevok::Bots::BotCommand> commands;
    for (auto _ : state) {
        commands.clear();
        bots_testing::ReferenceGenerate(commands, snapshot, app::PlayerType::Second, 3, interest,
                                        brevok::Bots::ECommandType::All, true);
        benchmark::DoNotOptimize(commands.data());
    }
    state.counters["candidates"] = static_cast<double>(commands.size());
}
BENCHMARK(BM_BotCandidates_reference)
    ->Name("BM_BotCandidates/reference")
    ->Arg(6)
    ->Arg(10)
    ->Arg(14)
    ->Arg(20)
    ->Unit(benchmark::kMicrosecond);

void BM_BotCandidates_ours(benchmark::State& state) {
    const BotSimulationState snapshot = CandidatesState(static_cast<int>(state.range(0)));
    const brevok::Bots::BotCommandInterestService interest({});
    std::vector<brevok::Bots::BotCommand> commands;
    brevok::Bots::BotCommandsGenerator::Scratch scratch;
    for (auto _ : state) {
        commands.clear();
        brevok::Bots::BotCommandsGenerator::GeneratePossibleCommands(
            commands, snapshot, app::PlayerType::Second, 3, interest, brevok::Bots::ECommandType::All, true,
            scratch);
        benchmark::DoNotOptimize(commands.data());
    }
    state.counters["candidates"] = static_cast<double>(commands.size());
}
BENCHMARK(BM_BotCandidates_ours)
    ->Name("BM_BotCandidates/ours")
    ->Arg(6)
    ->Arg(10)
    ->Arg(14)
    ->Arg(20)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
