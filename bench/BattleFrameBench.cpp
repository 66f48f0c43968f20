// Whole frames of a long battle as the game runs them: a 24-building grid stage with the player and
// three bots, every side sending from its fullest building every half second of battle time
// (through the commands' queue, as the input and the bots do) until about 3,500 fighters have been
// spawned. Each frame is one FrameLoop::Step of 1/60 s: the battle's fixed steps, the step events'
// hand-out, the fighter and building views, the world renderer's submission and the draw queue's
// sort and flush into the null renderer (headless: no GPU or pixel work). Every frame is timed; the
// counters are the median, p99 and worst frame, as main-thread CPU time (the worker pool's share of
// the jobs is not in it) and as wall time, over every iteration's battle.
//
// Allocations: counted over the steady frames, those after the first two seconds of battle (the
// views' and the queue's buffers grow to the battle's size there) in a battle whose fighters in
// play stay within what the level reserved at its load (the stage's population limits). A battle
// that outgrows that reservation counts its frames as not steady (reported as outgrown_frames).
//
// Under a sanitizer (the CI's one run) the battle ends after 300 spawns, so that run stays short.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstddef>
#include <memory>
#include <random>
#include <vector>

#include "battle/buildings/Building.h"
#include "battle/camera/CameraController_v2.h"
#include "battle/commands/BattleCommands.h"
#include "battle/fighters/FighterSpawnInfo.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/installers/FightersAssetInstaller.h"
#include "battle/installers/GameplayContextInstaller.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/modes/GameplayConfig.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/IBattleSkinsSource.h"
#include "battle/state/BattleClock.h"
#include "battle/stats/ColorPalette.h"
#include "battle/stats/IMetaController.h"
#include "battle/stats/ISkinsManager.h"
#include "battle/support/BattleFakes.h"
#include "battle/support/GridLevel.h"
#include "battle/views/BattleWorldRenderer.h"
#include "battle/views/BuildingViewsRegistry.h"
#include "battle/views/FighterViewsSystem.h"
#include "battle/views/FightersFXManager.h"
#include "battle/views/IPopulationVisibilityRule.h"
#include "battle/waves/FightersWaveSpawner.h"
#include "platform/assets/Assets.h"
#include "platform/async/TaskScheduler.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/SignalService.h"
#include "support/BenchDoubles.h"
#include "support/FramedBattleWorld.h"
#include "support/HeapAllocations.h"

namespace {

using namespace brevok::Gameplays;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int SpawnsToPlay = 300;
#else
constexpr int SpawnsToPlay = 3500;
#endif
constexpr double FrameSeconds = 1.0 / 60.0;
// Two seconds of frames before the allocations count.
constexpr int WarmUpFrames = 120;
// A battle that never gets there stops anyway.
constexpr int FrameLimit = 60 * 60 * 10;

double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// One battle's world, built fresh for each battle as a battle scene's container is: the
// platform's loop services, the battle's services ticking on the loop, and the views.
struct FramedBattle {
    FramedBattle() {
        world.Install({std::make_shared<FightersAssetInstaller>()});

        LevelTemplate map = battle_testing::GridLevel(24, 3);
        // Late-campaign numbers: bigger buildings that fill faster.
        for (std::size_t i = 0; i < map.Stages[0].Buildings.size(); ++i) {
            map.Stages[0].Buildings[i].Settings.PopulationStats.Override = {
                2.0f + static_cast<float>(i % 3), i <= 3 ? 40 : 10, 60 + static_cast<int>(i % 4) * 5};
        }
        level = container.Resolve<LevelTemplateFactory>().Instantiate(map);
        int stage = 0;
        level->ChangeCurrentStage(stage, 3);
        levels.Load(*level);
        level->StartCurrentStage();
        container.Resolve<EventUIDispatcher>().RaiseStreamSignal(Signals::UI::Started);
        // Frame the grid (5 x 5 buildings, 12 x 12 world units) on a phone screen.
        queue.MainCamera().SetScreenSize({540.0f, 960.0f});
        queue.MainCamera().SetPosition({6.0f, 6.0f});
        queue.MainCamera().SetOrthographicSize(12.0f);
        commands = &container.Resolve<BattleCommands>();
        waves = &container.Resolve<FightersWaveSpawner>();
        spawned.Add(container.Resolve<FightersSpawner>().Spawned, [this](const FighterSpawnInfo&) { ++spawns; });
    }
    ~FramedBattle() {
        spawned.Clear();
        levels.Unload();
        level.reset();
        container.Dispose();
    }

    // Every side but the neutral one sends from its fullest building that is not sending: mostly to the nearest building
    // it does not own, now and then to one picked at random (a reinforcement or a long attack).
    void Command() {
        const auto buildings = level->CurrentBuildings();
        for (app::PlayerType side : {app::PlayerType::Player, app::PlayerType::Second, app::PlayerType::Third,
                                     app::PlayerType::Fourth}) {
            Building* source = nullptr;
            for (Building* building : buildings) {
                if (building->Owner() == side && !waves->IsSending(*building) &&
                    (!source || building->CurrentPopulation() > source->CurrentPopulation())) {
                    source = building;
                }
            }
            if (!source || source->CurrentPopulation() < 6) {
                continue;
            }
            Building* target = nullptr;
            if (random() % 8 == 0) {
                target = buildings[random() % buildings.size()];
            } else {
                // The cheapest building to take: few defenders, not far.
                float best = 0.0f;
                for (Building* building : buildings) {
                    if (building->Owner() == side) {
                        continue;
                    }
                    const glm::vec2 offset = building->Position2D() - source->Position2D();
                    const float cost = static_cast<float>(building->CurrentPopulation()) +
                                       2.0f * std::sqrt(offset.x * offset.x + offset.y * offset.y);
                    if (!target || cost < best) {
                        target = building;
                        best = cost;
                    }
                }
                if (target && target->CurrentPopulation() + 5 > source->CurrentPopulation()) {
                    continue;
                }
            }
            if (target && target != source) {
                commands->QueueSend(*source, *target, false);
            }
        }
    }

    bench_support::FramedBattleWorld world;
    platform::di::Container& container = world.container;
    platform::FrameLoop& loop = world.loop;
    platform::DrawQueue& queue = world.queue;
    battle_testing::FakeLevelController& levels = world.levels;
    std::unique_ptr<LevelInfo> level;
    BattleCommands* commands = nullptr;
    FightersWaveSpawner* waves = nullptr;
    platform::SubscriptionBag spawned;
    int spawns = 0;
    std::mt19937 random{17};
};

double Percentile(std::vector<double>& values, double fraction) {
    if (values.empty()) {
        return 0.0;
    }
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

void BM_BattleFrames(benchmark::State& state) {
    std::vector<double> cpu;
    std::vector<double> wall;
    std::size_t steadyAllocations = 0;
    std::size_t steadyFrames = 0;
    std::size_t outgrownFrames = 0;
    std::size_t peakFighters = 0;
    std::size_t reserved = 0;
    int spawns = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto battle = std::make_unique<FramedBattle>();
        auto& spawner = battle->container.Resolve<FightersSpawner>();
        auto& battleClock = battle->container.Resolve<BattleClock>();
        reserved = spawner.Store().Capacity();
        state.ResumeTiming();
        std::int64_t lastCommandStep = 0;
        double timed = 0.0;
        for (int frame = 0; frame < FrameLimit && battle->spawns < SpawnsToPlay; ++frame) {
            // Half a second of battle time between a side's sends.
            if (battleClock.Steps() - lastCommandStep >= 25) {
                lastCommandStep = battleClock.Steps();
                battle->Command();
            }
            const std::size_t allocationsBefore = bench_support::HeapAllocations();
            const double cpuBefore = ThreadCpuSeconds();
            const auto wallBefore = std::chrono::steady_clock::now();
            battle->loop.Step(FrameSeconds);
            const double frameWall =
                std::chrono::duration<double>(std::chrono::steady_clock::now() - wallBefore).count();
            cpu.push_back((ThreadCpuSeconds() - cpuBefore) * 1e3);
            const std::size_t allocations = bench_support::HeapAllocations() - allocationsBefore;
            wall.push_back(frameWall * 1e3);
            timed += frameWall;
            const std::size_t fighters = static_cast<std::size_t>(spawner.ActiveFightersCount());
            peakFighters = std::max(peakFighters, fighters);
            if (fighters > reserved) {
                ++outgrownFrames;
            } else if (frame >= WarmUpFrames) {
                steadyAllocations += allocations;
                ++steadyFrames;
            }
        }
        spawns = battle->spawns;
        state.PauseTiming();
        battle.reset();
        state.ResumeTiming();
        benchmark::DoNotOptimize(timed);
    }
    const double frames = static_cast<double>(cpu.size());
    state.counters["frames"] = frames;
    state.counters["spawns"] = spawns;
    state.counters["peak_fighters"] = static_cast<double>(peakFighters);
    state.counters["reserved"] = static_cast<double>(reserved);
    state.counters["outgrown_frames"] = static_cast<double>(outgrownFrames);
    state.counters["cpu_median_ms"] = Percentile(cpu, 0.5);
    state.counters["cpu_p99_ms"] = Percentile(cpu, 0.99);
    state.counters["cpu_worst_ms"] = cpu.empty() ? 0.0 : *std::max_element(cpu.begin(), cpu.end());
    state.counters["wall_median_ms"] = Percentile(wall, 0.5);
    state.counters["wall_p99_ms"] = Percentile(wall, 0.99);
    state.counters["wall_worst_ms"] = wall.empty() ? 0.0 : *std::max_element(wall.begin(), wall.end());
    state.counters["steady_allocs_per_frame"] =
        steadyFrames == 0 ? 0.0 : static_cast<double>(steadyAllocations) / static_cast<double>(steadyFrames);
    state.counters["steady_allocs"] = static_cast<double>(steadyAllocations);
    if (!bench_support::HeapAllocationsCounted()) {
        state.SkipWithError("heap allocations are not counted in this build");
    }
}
BENCHMARK(BM_BattleFrames)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
