// Battle core costs on a 60-building map: setting up a stage (owners, spawn points and the lanes
// between every pair of buildings) and one frame of production and forces balance. Fighters: the
// send of 10,000 fighters in waves (the movement step is in MovementBench.cpp, the collision step in
// CollisionBench.cpp).
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "battle/buildings/Building.h"
#include "battle/commands/BattleCommands.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterStore.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/forces/ForcesBalance.h"
#include "battle/installers/FightersAssetInstaller.h"
#include "battle/installers/GameplayContextInstaller.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/modes/GameplayConfig.h"
#include "battle/production/PopulationProductionSystem.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/BattleClock.h"
#include "battle/stats/CachedStat.h"
#include "battle/stats/IMetaController.h"
#include "battle/stats/StatImpact.h"
#include "battle/stats/StatImpactHandle.h"
#include "battle/stats/StatsController.h"
#include "battle/step/BattleStep.h"
#include "battle/support/BattleFakes.h"
#include "battle/support/GridLevel.h"
#include "battle/waves/FightersWaveSpawner.h"
#include "platform/assets/Assets.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/ui/SignalService.h"
#include "support/HeapAllocations.h"

namespace {

using namespace brevok::Gameplays;

// Meta values for every owner: the upgrades at their first level.
class FlatMetaController final : public IMetaController {
public:
    [[nodiscard]] float GetStatValue(app::PlayerType, app::EUpgradeType kind) override {
        return kind == app::EUpgradeType::Limit ? 30.0f : (kind == app::EUpgradeType::Start ? 10.0f : 1.0f);
    }
};

// The battle's container on a manual clock, with nothing of the other issues bound (flat meta values
// for the fighters' benchmarks).
struct BattleBenchContext {
    explicit BattleBenchContext(bool withFighters = false) {
        container.BindInstance(clock);
        container.BindInstance(loop);
        container.BindInstance<platform::ISettingsStore>(store);
        container.BindInstance(signals);
        container.BindInstance(assets);
        container.BindInstance<ILevelController>(levels);
        std::vector<std::shared_ptr<platform::di::IInstaller>> modules;
        if (withFighters) {
            container.BindInstance<IMetaController>(meta);
            modules.push_back(std::make_shared<FightersAssetInstaller>());
        }
        // One fighter per unit: with visual stacking (on by default) a send of 10,000 leaves as 20 stacks.
        GameplayConfig config;
        config.RemoteConfigData.IgnoreRemoteConfig = true;
        config.RemoteConfigData.IsVisualStackingEnabled = false;
        GameplayContextInstaller(config, std::move(modules)).InstallBindings(container);
        container.Start();
    }
    ~BattleBenchContext() {
        levels.Unload();
        container.Dispose();
    }

    FlatMetaController meta;
    battle_testing::FakeLevelController levels;
    platform::Clock clock;
    platform::FrameLoop loop{clock};
    platform::InMemorySettingsStore store;
    platform::SignalService signals{clock};
    platform::ComponentRegistry registry;
    platform::Assets assets{loop, registry, platform::Assets::DefaultRoot()};
    platform::di::Container container;
};

void BM_StageSetUp(benchmark::State& state) {
    BattleBenchContext context;
    const LevelTemplate level = battle_testing::GridLevel(static_cast<int>(state.range(0)));
    auto& factory = context.container.Resolve<LevelTemplateFactory>();
    for (auto _ : state) {
        std::unique_ptr<LevelInfo> instance = factory.Instantiate(level);
        int stage = 0;
        instance->ChangeCurrentStage(stage, 3);
        benchmark::DoNotOptimize(instance->CurrentBuildings()[1]->GetPath(*instance->CurrentBuildings()[0]));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0) * (state.range(0) - 1));
}
BENCHMARK(BM_StageSetUp)->Arg(60)->Unit(benchmark::kMicrosecond);

void BM_ProductionAndForcesFrame(benchmark::State& state) {
    BattleBenchContext context;
    std::unique_ptr<LevelInfo> level = context.container.Resolve<LevelTemplateFactory>().Instantiate(
        battle_testing::GridLevel(static_cast<int>(state.range(0))));
    int stage = 0;
    level->ChangeCurrentStage(stage, 3);
    auto& production = context.container.Resolve<PopulationProductionSystem>();
    auto& forces = context.container.Resolve<ForcesBalance>();
    production.SetLevel(level.get());
    forces.OnLevelLoaded(*level);
    level->StartCurrentStage();
    context.container.Resolve<EventUIDispatcher>().RaiseStreamSignal(Signals::UI::Started);
    Building& hit = *level->CurrentBuildings()[7];
    auto& battleClock = context.container.Resolve<BattleClock>();
    int frame = 0;
    for (auto _ : state) {
        // Production runs on the battle's time: one step of it.
        battleClock.Advance();
        // Keep some buildings below their limit, so production has work every frame.
        if (++frame % 30 == 0) {
            hit.RemovePopulation(5);
        }
        production.Step();
        forces.Step();
    }
    benchmark::DoNotOptimize(forces.GetPlayerFullAmount(app::PlayerType::Player));
    production.SetLevel(nullptr);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ProductionAndForcesFrame)->Arg(60);

// A send of 10,000 fighters: 2,000 waves, each one frame of the sender, then the fighters go.
void BM_SendOf10000FightersInWaves(benchmark::State& state) {
    BattleBenchContext context(true);
    LevelTemplate map = battle_testing::GridLevel(4, 1);
    map.Stages[0].Buildings[0].Settings.PopulationStats.Override = {0.0f, 10000, 20000};
    std::unique_ptr<LevelInfo> level = context.container.Resolve<LevelTemplateFactory>().Instantiate(map);
    int stage = 0;
    level->ChangeCurrentStage(stage, 1);
    level->StartCurrentStage();
    Building& source = *level->CurrentBuildings()[0];
    Building& target = *level->CurrentBuildings()[1];
    auto& sender = context.container.Resolve<FightersWaveSpawner>();
    auto& spawner = context.container.Resolve<FightersSpawner>();
    auto& battleClock = context.container.Resolve<BattleClock>();
    spawner.Reserve(10000);
    // The sender's building holds the whole send, above its limit.
    source.GetPopulation().SetHardCapByModifierEnabled(false, false);
    source.GetPopulation().SetPopulationLimitStatus(true);
    for (auto _ : state) {
        source.GetPopulation().Add(10000 - source.CurrentPopulation());
        sender.SpawnAndSend(source, target, false);
        for (int wave = 0; wave < 5000 && sender.IsSending(source); ++wave) {
            // A second of battle time between waves.
            for (int step = 0; step < 50; ++step) {
                battleClock.Advance();
            }
            sender.Step();
        }
        if (spawner.ActiveFightersCount() != 10000) {
            static std::string message;
            message = fmt::format("the send put {} fighters in play, not 10,000 (source population {})",
                                  spawner.ActiveFightersCount(), source.CurrentPopulation());
            state.SkipWithError(message.c_str());
            break;
        }
        state.PauseTiming();
        spawner.DespawnAllFighters();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_SendOf10000FightersInWaves)->Unit(benchmark::kMillisecond);

// A battle of range(0) fighters in flight: one send from a building far from its target, so no
// fighter arrives while the benchmark runs, on a map whose other buildings produce.
struct BattleInFlight {
    explicit BattleInFlight(int fighters) : context(true) {
        LevelTemplate map = battle_testing::GridLevel(16, 3);
        map.Stages[0].Buildings[0].Settings.PopulationStats.Override = {0.0f, fighters, fighters * 2};
        map.Stages[0].Buildings[15].Settings.Position = {100000.0f, 0.0f};
        level = context.container.Resolve<LevelTemplateFactory>().Instantiate(map);
        int stage = 0;
        level->ChangeCurrentStage(stage, 3);
        context.levels.Load(*level);
        level->StartCurrentStage();
        context.container.Resolve<EventUIDispatcher>().RaiseStreamSignal(Signals::UI::Started);
        context.container.Resolve<FightersSpawner>().Reserve(static_cast<std::size_t>(fighters));
        Building& source = *level->CurrentBuildings()[0];
        Building& target = *level->CurrentBuildings()[15];
        source.GetPopulation().SetHardCapByModifierEnabled(false, false);
        source.GetPopulation().SetPopulationLimitStatus(true);
        source.GetPopulation().Add(fighters - source.CurrentPopulation());
        context.container.Resolve<FightersWaveSpawner>().SpawnAndSend(source, target, false);
    }
    // The level goes after its unload.
    ~BattleInFlight() { context.levels.Unload(); }

    BattleBenchContext context;
    std::unique_ptr<LevelInfo> level;
};

// One frame of the battle's simulation with range(0) fighters in flight: one battle step of 0.02 s,
// every phase in order.
void BM_BattleSimulationFrame(benchmark::State& state) {
    BattleInFlight battle(static_cast<int>(state.range(0)));
    platform::di::Container& container = battle.context.container;
    auto& step = container.Resolve<BattleStep>();
    auto& waves = container.Resolve<FightersWaveSpawner>();
    const auto frame = [&] {
        battle.context.clock.Advance(0.02);
        step.FixedTick();
    };
    // The send leaves in full before the frames are timed.
    while (waves.IsSending(*battle.level->CurrentBuildings()[0])) {
        frame();
    }
    auto& spawner = container.Resolve<FightersSpawner>();
    for (auto _ : state) {
        frame();
    }
    if (spawner.ActiveFightersCount() != static_cast<int>(state.range(0))) {
        state.SkipWithError("fighters arrived or died while the frames were timed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_BattleSimulationFrame)
    ->ArgName("fighters")
    ->Arg(2000)
    ->Arg(10000)
    ->UseRealTime()
    ->Unit(benchmark::kMicrosecond);

// Heap allocations of a battle's steps once it is under way: 600 steps of a 16-building battle in
// which every side but the neutral one sends from its fullest building every 50 steps (through the
// commands' queue, as the game's input and autoplay do), and each step a speed impact is put on up
// to 32 fighters in flight and taken off the next step, after 3,000 steps of warm-up (the pools and
// tables reach the battle's high-water mark). Steady: the fighters in play stay within what the
// level's load reserved (the fighter, wave and group pools filled from its population limits), so
// a step takes every fighter, record, wave, group and listener from them. Reported per 600 steps;
// the steady state is meant to allocate nothing.
void BM_BattleStepAllocations(benchmark::State& state) {
    BattleBenchContext context(true);
    std::unique_ptr<LevelInfo> level =
        context.container.Resolve<LevelTemplateFactory>().Instantiate(battle_testing::GridLevel(16, 3));
    int stage = 0;
    level->ChangeCurrentStage(stage, 3);
    context.levels.Load(*level);
    level->StartCurrentStage();
    context.container.Resolve<EventUIDispatcher>().RaiseStreamSignal(Signals::UI::Started);
    context.container.Resolve<FightersSpawner>().Reserve(4096);
    auto& step = context.container.Resolve<BattleStep>();
    auto& commands = context.container.Resolve<BattleCommands>();
    auto& stats = context.container.Resolve<StatsController>();
    auto& spawner = context.container.Resolve<FightersSpawner>();
    const StatImpact slow{app::EUpgradeType::Speed, EOperationType::MULTIPLY_CUMULATIVE, 0.9f};
    std::vector<StatImpactHandle> impacts;
    impacts.reserve(32);
    int steps = 0;
    const auto run = [&](int count) {
        for (int i = 0; i < count; ++i) {
            for (StatImpactHandle& impact : impacts) {
                impact.Dispose();
            }
            impacts.clear();
            for (Fighter* fighter : spawner.Store().Column<FighterColumn::TheFighter>()) {
                if (impacts.size() == 32) {
                    break;
                }
                if (fighter) {
                    impacts.push_back(stats.ApplyTargetImpact(*fighter, slow));
                }
            }
            if (++steps % 50 == 0) {
                for (Building* source : level->CurrentBuildings()) {
                    if (source->Owner() == app::PlayerType::Neutral || source->CurrentPopulation() < 6) {
                        continue;
                    }
                    Building* target = level->CurrentBuildings()[static_cast<std::size_t>(steps / 50) % 16];
                    if (target != source) {
                        commands.QueueSend(*source, *target, false);
                    }
                }
            }
            context.clock.Advance(0.02);
            step.FixedTick();
        }
    };
    bench_support::CountSteadyAllocations(state, run, 3000, 600);
    for (StatImpactHandle& impact : impacts) {
        impact.Dispose();
    }
    context.levels.Unload();
}
BENCHMARK(BM_BattleStepAllocations)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
