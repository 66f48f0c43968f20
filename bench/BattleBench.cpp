// Battle core costs on a 60-building map: setting up a stage (owners, spawn points and the lanes
// between every pair of buildings) and one frame of production and forces balance.
#include <benchmark/benchmark.h>

#include <memory>

#include "battle/buildings/Building.h"
#include "battle/forces/ForcesBalance.h"
#include "battle/installers/GameplayContextInstaller.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/population/PopulationProductionSystem.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/support/GridLevel.h"
#include "platform/assets/Assets.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/ui/SignalService.h"

namespace {

using namespace brevok::Gameplays;

// The battle's container on a manual clock, with nothing of the other issues bound.
struct BattleBenchContext {
    BattleBenchContext() {
        container.BindInstance(clock);
        container.BindInstance(loop);
        container.BindInstance<platform::ISettingsStore>(store);
        container.BindInstance(signals);
        container.BindInstance(assets);
        GameplayContextInstaller().InstallBindings(container);
        container.Start();
    }
    ~BattleBenchContext() { container.Dispose(); }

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
    int frame = 0;
    for (auto _ : state) {
        context.clock.Advance(1.0 / 60.0);
        // Keep some buildings below their limit, so production has work every frame.
        if (++frame % 30 == 0) {
            hit.RemovePopulation(5);
        }
        production.Tick();
        forces.Tick();
    }
    benchmark::DoNotOptimize(forces.GetPlayerFullAmount(app::PlayerType::Player));
    production.SetLevel(nullptr);
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ProductionAndForcesFrame)->Arg(60);

}  // namespace
