// Stat impacts on fighters: every fighter of a pool gets an impact on its speed and loses it again,
// once per battle step, through StatsController (the cells written at once, or once in the step's
// stats phase), against the same two writes of a speed into a plain array.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "battle/fighters/Fighter.h"
#include "battle/fighters/FighterSpawnInfo.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/installers/FightersAssetInstaller.h"
#include "battle/installers/GameplayContextInstaller.h"
#include "battle/modes/GameplayConfig.h"
#include "battle/stats/CachedStat.h"
#include "battle/stats/IMetaController.h"
#include "battle/stats/StatsController.h"
#include "platform/assets/Assets.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/ui/SignalService.h"

namespace {

using namespace brevok::Gameplays;

class FlatMetaController final : public IMetaController {
public:
    [[nodiscard]] float GetStatValue(app::PlayerType, app::EUpgradeType) override { return 1.0f; }
};

// The battle's container with the fighter services and a pool of spawned fighters, each following
// its Speed cell in the fighter store.
struct FighterStatsScene {
    explicit FighterStatsScene(std::size_t count) {
        container.BindInstance(clock);
        container.BindInstance(loop);
        container.BindInstance<platform::ISettingsStore>(store);
        container.BindInstance(signals);
        container.BindInstance(assets);
        container.BindInstance<IMetaController>(meta);
        std::vector<std::shared_ptr<platform::di::IInstaller>> modules{
            std::make_shared<FightersAssetInstaller>()};
        GameplayConfig config;
        config.RemoteConfigData.IgnoreRemoteConfig = true;
        GameplayContextInstaller(config, std::move(modules)).InstallBindings(container);
        container.Start();
        container.Resolve<StatsController>().Reserve(count, 2 * count, 64);
        auto& spawner = container.Resolve<FightersSpawner>();
        spawner.Reserve(count);
        const glm::vec2 path[] = {{0.0f, 0.0f}, {100.0f, 0.0f}};
        for (std::size_t i = 0; i < count; ++i) {
            fighters.push_back(
                spawner.Spawn(app::PlayerType::Second, path[0], 0.0f, nullptr, nullptr, path, 1).TheFighter);
        }
    }
    ~FighterStatsScene() { container.Dispose(); }

    StatsController& Stats() { return container.Resolve<StatsController>(); }

    FlatMetaController meta;
    platform::Clock clock;
    platform::FrameLoop loop{clock};
    platform::InMemorySettingsStore store;
    platform::SignalService signals{clock};
    platform::ComponentRegistry registry;
    platform::Assets assets{loop, registry, platform::Assets::DefaultRoot()};
    platform::di::Container container;
    std::vector<Fighter*> fighters;
};

const StatImpact SLOW{app::EUpgradeType::Speed, EOperationType::MULTIPLY_CUMULATIVE, 0.5f};

void BM_FighterImpactStep_ours(benchmark::State& state) {
    FighterStatsScene scene(static_cast<std::size_t>(state.range(0)));
    StatsController& stats = scene.Stats();
    const bool inStep = state.range(1) != 0;
    stats.SetRefreshInStep(inStep);
    std::vector<StatImpactHandle> handles(scene.fighters.size());
    double now = 0.0;
    for (auto _ : state) {
        for (std::size_t i = 0; i < scene.fighters.size(); ++i) {
            handles[i] = stats.ApplyTargetImpact(*scene.fighters[i], SLOW);
        }
        stats.Step(now);
        for (StatImpactHandle& handle : handles) {
            handle.Dispose();
        }
        stats.Step(now);
        now += 0.02;
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(scene.fighters.front()->Data().SpeedStat->Value());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FighterImpactStep_ours)
    ->Name("BM_FighterImpactStep/ours")
    ->ArgNames({"fighters", "in_step"})
    ->ArgsProduct({{256, 2000}, {0, 1}})
    ->Unit(benchmark::kMicrosecond);

// What one would write instead: the fighter's speed halved and restored in a plain array.
void BM_FighterImpactStep_reference(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    std::vector<float> base(count, 1.0f);
    std::vector<float> speeds(count, 1.0f);
    for (auto _ : state) {
        for (std::size_t i = 0; i < count; ++i) {
            speeds[i] = base[i] * SLOW.Value;
        }
        benchmark::ClobberMemory();
        for (std::size_t i = 0; i < count; ++i) {
            speeds[i] = base[i];
        }
        benchmark::ClobberMemory();
    }
    benchmark::DoNotOptimize(speeds.data());
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FighterImpactStep_reference)
    ->Name("BM_FighterImpactStep/reference")
    ->ArgName("fighters")
    ->Arg(256)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
