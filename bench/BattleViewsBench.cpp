// One full frame of the drawn battle: a stage of 24 buildings and 2,000 fighters in flight between
// them, through the building and fighter views and the world renderer, on SDL's software renderer
// (what a screenshot draws) and into the null renderer (a headless frame). The reference draws the
// same objects as one plain circle each with no look at all: the floor any drawing of that many
// objects pays.
#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

#include "battle/buildings/Building.h"
#include "battle/camera/CameraController_v2.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/installers/FightersAssetInstaller.h"
#include "battle/installers/GameplayContextInstaller.h"
#include "battle/levels/ILevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/modes/GameplayConfig.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/IBattleSkinsSource.h"
#include "battle/stats/IMetaController.h"
#include "battle/stats/ISkinsManager.h"
#include "battle/support/GridLevel.h"
#include "battle/views/BattleWorldRenderer.h"
#include "battle/views/BuildingViewsRegistry.h"
#include "battle/views/FighterViewsSystem.h"
#include "battle/views/FightersFXManager.h"
#include "battle/views/IPopulationVisibilityRule.h"
#include "platform/assets/Assets.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/Display.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/TextSystem.h"
#include "platform/render/TextureCache.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/SignalService.h"
#include "support/BenchDoubles.h"

namespace {

using namespace brevok::Gameplays;

// One prepared battle is drawn over and over in four variants: one template flag picks the
// renderer, the other picks the real views or plain circles. DrawnBattle builds that battle once,
// in its constructor: bindings first, then the level, the fighters and the camera. Its destructor
// takes it apart while the objects it lent to the container still exist. BM_BattleFrame then only
// submits draws to the battle's queue and flushes them; it never steps the frame loop, so the time
// holds drawing and no loop step.
class FlatMeta final : public IMetaController {
public:
    // The player is ignored, so every side has the same stats: 60 for Limit, 25 for Start and 1
    // for any other kind.
    [[nodiscard]] float GetStatValue(app::PlayerType, app::EUpgradeType kind) override {
        return kind == app::EUpgradeType::Limit ? 60.0f : (kind == app::EUpgradeType::Start ? 25.0f : 1.0f);
    }
};

using bench_support::BenchSkins;

class OneLevel final : public ILevelController {
public:
    // Null until DrawnBattle sets the pointer, which happens after the stage has started, and null
    // again as soon as its destructor begins. The level itself is owned by DrawnBattle.
    [[nodiscard]] LevelInfo* CurrentLevel() const override { return level; }
    [[nodiscard]] EGameMode GameMode() const override { return EGameMode::MAIN_SAGA; }
    LevelInfo* level = nullptr;
};

struct DrawnBattle {
    DrawnBattle() {
        // The objects bound in this block are members of this struct, so the container has to be
        // disposed of before they are destroyed. Binding under an interface type, as with the
        // store and the metas below, decides the type under which they are asked for.
        container.BindInstance(clock);
        container.BindInstance(loop);
        container.BindInstance<platform::ISettingsStore>(store);
        container.BindInstance(signals);
        container.BindInstance(assets);
        container.BindInstance<IMetaController>(meta);
        container.BindInstance<ISkinsManager>(skins);
        container.BindInstance<ILevelController>(levels);
        container.BindInstance(tweens);
        container.BindInstance(queue);
        container.BindInstance(layers);
        GameplayConfig config;
        config.RemoteConfigData.IgnoreRemoteConfig = true;
        config.RemoteConfigData.IsVisualStackingEnabled = false;
        container.BindInterfacesAndSelfTo<BuildingViewsRegistry>().AsSingle();
        container.Bind<FighterSkinSetter>().AsSingle();
        container.BindInterfacesAndSelfTo<FighterViewsSystem>().AsSingle().NonLazy();
        container.BindInterfacesAndSelfTo<FightersFXManager>().AsSingle().WithArguments(
            FightersFXEffectsConfigs{});
        container.BindInterfacesAndSelfTo<BattleWorldRenderer>().AsSingle();
        GameplayContextInstaller(config, {std::make_shared<FightersAssetInstaller>()})
            .InstallBindings(container);
        container.Start();

        LevelTemplate map = battle_testing::GridLevel(24, 3);
        level = container.Resolve<LevelTemplateFactory>().Instantiate(map);
        int stage = 0;
        level->ChangeCurrentStage(stage, 3);
        level->StartCurrentStage();
        // Set only after the stage has started: code that asks OneLevel for the level during the
        // calls above gets null.
        levels.level = level.get();

        auto& spawner = container.Resolve<FightersSpawner>();
        // Room for all 2,000 fighters is asked for before the first spawn, in the spawner here and
        // in the views on the next line.
        spawner.Reserve(2000);
        container.Resolve<FighterViewsSystem>().Reserve(2000);
        const auto buildings = level->CurrentBuildings();
        // The fixed seed gives each variant the same fighters in the same places, so "ours" and
        // "reference" draw the same battle.
        std::mt19937 random(5);
        std::uniform_int_distribution<std::size_t> pick(0, buildings.size() - 1);
        std::uniform_real_distribution<float> along(0.1f, 0.9f);
        for (int i = 0; i < 2000; ++i) {
            Building* source = buildings[pick(random)];
            Building* target = buildings[pick(random)];
            if (source == target) {
                target = buildings[(pick(random) + 1) % buildings.size()];
            }
            const float t = along(random);
            // Starts the fighter part of the way along its line. With the source at (0, 0), the
            // target at (10, 0) and t = 0.25 it starts at (2.5, 0); t between 0.1 and 0.9 keeps it
            // off both building centres.
            const glm::vec2 from = source->Position2D() + (target->Position2D() - source->Position2D()) * t;
            const glm::vec2 path[] = {from, target->Position2D()};
            // A neutral building's fighters are given to the player, so no fighter is spawned as
            // Neutral. The last argument cycles through 1, 2, 3 with i.
            spawner.Spawn(
                source->Owner() == app::PlayerType::Neutral ? app::PlayerType::Player : source->Owner(), from,
                0.0f, source, target, path, 1 + i % 3);
        }
        // Frame the grid (15 x 15 world units) on a phone screen.
        queue.MainCamera().SetScreenSize({540.0f, 960.0f});
        // The camera looks at the middle of the grid. A half-height of 14 shows 28 units
        // vertically and 28 * 540 / 960 = 15.75 horizontally, just wider than the grid's 15; a
        // smaller size would cut off its sides.
        queue.MainCamera().SetPosition({7.5f, 7.5f});
        queue.MainCamera().SetOrthographicSize(14.0f);
    }
    ~DrawnBattle() {
        // The order matters: first OneLevel stops handing out the level, then the fighters go, as
        // they were spawned with pointers to its buildings, then the level, and last the
        // container, while the members bound into it are still alive.
        levels.level = nullptr;
        container.Resolve<FightersSpawner>().DespawnAllFighters();
        level.reset();
        container.Dispose();
    }

    FlatMeta meta;
    BenchSkins skins;
    OneLevel levels;
    platform::Clock clock;
    // Members are built in the order written: the clock must come before the loop and the signals,
    // and the loop and registry before the assets and tweens that take them.
    platform::FrameLoop loop{clock};
    platform::InMemorySettingsStore store;
    platform::SignalService signals{clock};
    platform::ComponentRegistry registry;
    platform::Assets assets{loop, registry, platform::Assets::DefaultRoot()};
    platform::TweenManager tweens{loop};
    platform::DrawQueue queue;
    platform::SortingLayers layers;
    platform::di::Container container;
    std::unique_ptr<LevelInfo> level;
};

// The plain floor: one circle per building and per fighter, in its owner's colour.
void SubmitPlain(DrawnBattle& battle) {
    // One style is reused for all circles; only its colour changes. With 24 buildings and 2,000
    // fighters this makes 2,024 DrawCircle calls a frame.
    platform::DrawStyle style;
    for (Building* building : battle.level->CurrentBuildings()) {
        style.color = battle.skins.GetColorDataByPlayer(building->Owner()).ColorPalette.Base.Color;
        battle.queue.DrawCircle(building->Position2D(), building->LossyScale() * 0.6f, style);
    }
    const FighterStore& store = battle.container.Resolve<FightersSpawner>().Store();
    // The two columns are parallel: the same row index gives one fighter's owner and position.
    const auto owners = store.Column<FighterColumn::Owner>();
    const auto positions = store.Column<FighterColumn::Position>();
    for (std::size_t row = 0; row < store.Size(); ++row) {
        style.color = battle.skins.GetColorDataByPlayer(owners[row]).ColorPalette.Base.Color;
        battle.queue.DrawCircle(positions[row], 0.11f, style);
    }
}

template <bool Software, bool Ours>
void BM_BattleFrame(benchmark::State& state) {
    DrawnBattle battle;
    auto& renderer = battle.container.Resolve<BattleWorldRenderer>();
    // Declared before the software renderer, which is built on it, so that it is destroyed after
    // it. It stays null in the headless variants.
    std::unique_ptr<platform::Display> display;
    platform::TextureCache textures;
    platform::TextSystem text;
    std::unique_ptr<platform::SdlRenderer> software;
    platform::NullRenderer null;
    if constexpr (Software) {
        display = platform::Display::OpenOffscreen({540, 960});
        software = std::make_unique<platform::SdlRenderer>(display->Renderer(), textures, text);
    }
    // The cast gives both branches a common type, since the two renderers are different classes.
    // Only the chosen branch is evaluated, so the empty software pointer is not dereferenced in
    // the headless variants.
    platform::IRenderer& target = Software ? static_cast<platform::IRenderer&>(*software) : null;
    for (auto _ : state) {
        if constexpr (Ours) {
            renderer.Draw();
        } else {
            SubmitPlain(battle);
        }
        battle.queue.Flush(target);
    }
    // Read from the last flushed frame, after timing has ended; it shows how much drawing stands
    // behind each variant's time.
    state.counters["commands"] = static_cast<double>(battle.queue.LastFrame().commands.size());
}
BENCHMARK(BM_BattleFrame<true, true>)
    ->Name("BM_BattleFrame24x2000/software/ours")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrame<true, false>)
    ->Name("BM_BattleFrame24x2000/software/reference")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrame<false, true>)
    ->Name("BM_BattleFrame24x2000/headless/ours")
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BattleFrame<false, false>)
    ->Name("BM_BattleFrame24x2000/headless/reference")
    ->Unit(benchmark::kMillisecond);

}  // namespace
