// What the battle mechanics add to a battle frame: 2,000 of the player's fighters fly up a long
// corridor past three idle turrets and three raised shields of a bot (all out of the fighters' way:
// every one of them checks every fighter each step and finds nothing to do), through two speed
// zones on the corridor (fighters enter and leave them all the time). Each frame is one
// FrameLoop::Step of 1/60 s with the battle's fixed steps, the views and the drawing into the null
// renderer. The reference is the same frame on the same map without mechanics.
//
// Counters: allocs_per_frame over the timed frames (after a second of warm-up), fighters in play.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "battle/buildings/Building.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/installers/FightersAssetInstaller.h"
#include "battle/installers/GameplayContextInstaller.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTemplate.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/modes/GameplayConfig.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/camera/CameraController_v2.h"
#include "battle/data/BattleStepEvents.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/ColorPalette.h"
#include "battle/stats/IBattleSkinsSource.h"
#include "battle/stats/IMetaController.h"
#include "battle/stats/ISkinsManager.h"
#include "battle/support/BattleFakes.h"
#include "battle/views/BattleWorldRenderer.h"
#include "battle/views/BuildingViewsRegistry.h"
#include "battle/views/FighterViewsSystem.h"
#include "battle/views/FightersFXManager.h"
#include "battle/views/IPopulationVisibilityRule.h"
#include "battle_rules/mechanics/BattleMechanicsAssetInstaller.h"
#include "battle_rules/mechanics/common/BattleMechanicViews.h"
#include "battle_rules/mechanics/common/BattleMechanicsRenderer.h"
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
#include "support/FramedBattleWorld.h"
#include "support/HeapAllocations.h"

namespace {

using namespace brevok::Gameplays;
namespace Mechanics = brevok::Gameplays::BattleMechanics;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr int Fighters = 300;
#else
constexpr int Fighters = 2000;
#endif
constexpr double FrameSeconds = 1.0 / 60.0;
constexpr int WarmUpFrames = 60;
constexpr float CorridorLength = 80.0f;

// The corridor: the player's base at the bottom, the fighters' target at the top, the bot's six
// buildings beside it (three with a turret, three with a shield) and, with mechanics, two zones on it.
LevelTemplate CorridorLevel(bool withMechanics) {
    LevelTemplate level;
    level.Name = "corridor";
    LevelTemplate::StageEntry& stage = level.Stages.emplace_back();
    const auto add = [&](const char* name, glm::vec2 position, app::PlayerType owner, int limit) {
        LevelTemplate::BuildingEntry& entry = stage.Buildings.emplace_back();
        entry.Settings.Name = name;
        entry.Settings.Position = position;
        entry.Settings.StartOwner = owner;
        entry.Settings.PopulationStats.IsOverride = true;
        entry.Settings.PopulationStats.Override = {0.0f, 10, limit};
        return &entry;
    };
    add("base", {0.0f, 0.0f}, app::PlayerType::Player, Fighters + 500);
    add("top", {0.0f, CorridorLength}, app::PlayerType::Player, 100);
    for (int i = 0; i < 3; ++i) {
        const float y = 15.0f + 25.0f * static_cast<float>(i);
        auto* turret = add(i == 0 ? "t1" : i == 1 ? "t2" : "t3", {14.0f, y}, app::PlayerType::Second, 50);
        auto* shield = add(i == 0 ? "s1" : i == 1 ? "s2" : "s3", {-14.0f, y}, app::PlayerType::Second, 50);
        if (withMechanics) {
            turret->Settings.Mechanics.Turret = MechanicCarrierSettings{"turret", "bench"};
            shield->Settings.Mechanics.Shield = MechanicCarrierSettings{"shield", "bench"};
        }
    }
    if (withMechanics) {
        SpeedZoneSettings slow;
        slow.Config = "slow";
        slow.Position = {0.0f, 25.0f};
        slow.Radius = 3.0f;
        SpeedZoneSettings fast = slow;
        fast.Config = "fast";
        fast.Position = {0.0f, 55.0f};
        stage.SpeedZones = {slow, fast};
    }
    return level;
}

struct CorridorBattle {
    explicit CorridorBattle(bool withMechanics) {
        std::vector<std::shared_ptr<platform::di::IInstaller>> modules{std::make_shared<FightersAssetInstaller>()};
        if (withMechanics) {
            modules.push_back(std::make_shared<Mechanics::BattleMechanicsAssetInstaller>(
                Mechanics::BattleMechanicsAssetInstaller::FromAssets(platform::Assets::DefaultRoot())));
        }
        world.Install(std::move(modules), [withMechanics](platform::di::Container& container) {
            if (withMechanics) {
                container.BindInterfacesAndSelfTo<Mechanics::BattleMechanicsRenderer>().AsSingle().NonLazy();
            }
        });

        level = container.Resolve<LevelTemplateFactory>().Instantiate(CorridorLevel(withMechanics));
        int stage = 0;
        level->ChangeCurrentStage(stage, 0);
        for (Building* building : level->CurrentBuildings()) {
            building->SetStartOwner(building->Settings().StartOwner);
        }
        levels.Load(*level);
        level->StartCurrentStage();
        container.Resolve<EventUIDispatcher>().RaiseStreamSignal(Signals::UI::Started);
        queue.MainCamera().SetScreenSize({540.0f, 960.0f});
        queue.MainCamera().SetPosition({0.0f, CorridorLength / 2.0f});
        queue.MainCamera().SetOrthographicSize(CorridorLength / 2.0f + 2.0f);
        spawner = &container.Resolve<FightersSpawner>();
        base = level->CurrentBuildings()[0];
        top = level->CurrentBuildings()[1];
        spawner->Reserve(Fighters + 64);
    }
    ~CorridorBattle() {
        levels.Unload();
        level.reset();
        container.Dispose();
    }

    // Tops the fighters up to the bench's count, anywhere along the corridor's lower part.
    void TopUp() {
        std::uniform_real_distribution<float> x(-2.0f, 2.0f);
        std::uniform_real_distribution<float> y(1.0f, CorridorLength * 0.7f);
        while (spawner->ActiveFightersCount() < Fighters) {
            const glm::vec2 from{x(random), y(random)};
            path[0] = from;
            path[1] = top->Position2D();
            spawner->Spawn(app::PlayerType::Player, from, 90.0f, base, top, path, 1);
        }
    }

    bench_support::FramedBattleWorld world;
    platform::di::Container& container = world.container;
    platform::FrameLoop& loop = world.loop;
    platform::DrawQueue& queue = world.queue;
    battle_testing::FakeLevelController& levels = world.levels;
    std::unique_ptr<LevelInfo> level;
    FightersSpawner* spawner = nullptr;
    Building* base = nullptr;
    Building* top = nullptr;
    glm::vec2 path[2]{};
    std::mt19937 random{23};
};

void RunCorridor(benchmark::State& state, bool withMechanics) {
    CorridorBattle battle(withMechanics);
    battle.TopUp();
    for (int i = 0; i < WarmUpFrames; ++i) {
        battle.loop.Step(FrameSeconds);
        battle.TopUp();
    }
    std::size_t allocations = 0;
    std::size_t frames = 0;
    for (auto _ : state) {
        const std::size_t before = bench_support::HeapAllocations();
        battle.loop.Step(FrameSeconds);
        allocations += bench_support::HeapAllocations() - before;
        ++frames;
        state.PauseTiming();
        // Fighters that reached the top are replaced outside the timed frame.
        battle.TopUp();
        state.ResumeTiming();
    }
    state.counters["fighters"] = static_cast<double>(battle.spawner->ActiveFightersCount());
    state.counters["allocs_per_frame"] =
        frames == 0 ? 0.0 : static_cast<double>(allocations) / static_cast<double>(frames);
    if (!bench_support::HeapAllocationsCounted()) {
        state.SkipWithError("heap allocations are not counted in this build");
    }
}

void BM_MechanicsFrame_reference(benchmark::State& state) { RunCorridor(state, false); }
void BM_MechanicsFrame_ours(benchmark::State& state) { RunCorridor(state, true); }
BENCHMARK(BM_MechanicsFrame_reference)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_MechanicsFrame_ours)->Unit(benchmark::kMicrosecond);

}  // namespace
