// A battle's world as a battle scene's container holds it, for benches that step whole frames: the
// platform's loop services (clock, loop, tasks, store, signals, assets, tweens, the draw queue into
// the null renderer), the battle's services with the given modules, and its views (buildings,
// fighters, effects, the world renderer). Install binds and starts; the level is the bench's.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "battle/camera/CameraController_v2.h"
#include "battle/data/BattleStepEvents.h"
#include "battle/installers/GameplayContextInstaller.h"
#include "battle/levels/ILevelController.h"
#include "battle/modes/GameplayConfig.h"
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
#include "platform/assets/Assets.h"
#include "platform/async/TaskScheduler.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"
#include "platform/di/Installer.h"
#include "platform/loop/FrameLoop.h"
#include "platform/render/DrawQueue.h"
#include "platform/render/NullRenderer.h"
#include "platform/render/SortingLayers.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/SignalService.h"
#include "BenchDoubles.h"

namespace bench_support {

// Steps such as BindInstance and Start happen in Install, not in the constructor, so a bench can
// still adjust the fakes and services between building the world and starting it.
struct FramedBattleWorld {
    // The body runs once all the members exist, which is why the queue can be attached here to a
    // renderer that is declared after it.
    FramedBattleWorld() {
        scheduler.Install();
        queue.Attach(loop, renderer);
    }

    // extra binds what a bench adds before the container starts.
    void Install(std::vector<std::shared_ptr<platform::di::IInstaller>> modules,
                 const std::function<void(platform::di::Container&)>& extra = {}) {
        using namespace brevok::Gameplays;
        // The services go in before the views and the battle's own installer; every binding has to
        // be in place by the Start call at the end.
        container.BindInstance(clock);
        container.BindInstance(loop);
        container.BindInstance(scheduler);
        // Registered under the interface, not the concrete type, because consumers ask for
        // ISettingsStore. The meta, skins and levels doubles below are bound by interface for the
        // same reason.
        container.BindInstance<platform::ISettingsStore>(store);
        container.BindInstance(signals);
        container.BindInstance(assets);
        container.BindInstance<IMetaController>(meta);
        container.BindInstance<ISkinsManager>(skins);
        container.BindInstance<ILevelController>(levels);
        container.BindInstance(tweens);
        container.BindInstance(queue);
        container.BindInstance(layers);
        // The config is local to this call and reaches the battle through GameplayContextInstaller
        // below. It switches off remote config and visual stacking.
        GameplayConfig config;
        config.RemoteConfigData.IgnoreRemoteConfig = true;
        config.RemoteConfigData.IsVisualStackingEnabled = false;
        container.BindInterfacesAndSelfTo<BuildingViewsRegistry>().AsSingle().NonLazy();
        // The one view binding here without NonLazy and without its interfaces.
        container.Bind<FighterSkinSetter>().AsSingle();
        container.BindInterfacesAndSelfTo<FighterViewsSystem>().AsSingle().NonLazy();
        container.BindInterfacesAndSelfTo<FightersFXManager>().AsSingle().WithArguments(
            FightersFXEffectsConfigs{}).NonLazy();
        container.BindInterfacesAndSelfTo<BattleWorldRenderer>().AsSingle().NonLazy();
        // The test is needed because the default argument is an empty std::function, and calling
        // one throws std::bad_function_call. The hook runs after the platform and view bindings
        // but before the battle's.
        if (extra) {
            extra(container);
        }
        // The modules are moved on, so the vector is spent after this line. The installer is a
        // temporary and is gone before Start runs.
        GameplayContextInstaller(config, std::move(modules)).InstallBindings(container);
        container.Start();
    }

    // Declaration order matters from here on: members are built top to bottom and destroyed bottom
    // to top, so whatever a constructor takes must stand above it. The clock comes before the
    // loop, and the loop and registry before the assets.
    FlatMeta meta;
    BenchSkins skins;
    battle_testing::FakeLevelController levels;
    platform::Clock clock;
    platform::FrameLoop loop{clock};
    platform::TaskScheduler scheduler{loop};
    platform::InMemorySettingsStore store;
    platform::SignalService signals{clock};
    platform::ComponentRegistry registry;
    platform::Assets assets{loop, registry, platform::Assets::DefaultRoot()};
    platform::TweenManager tweens{loop};
    platform::DrawQueue queue;
    platform::SortingLayers layers;
    platform::NullRenderer renderer;
    // Kept last so that it is destroyed first, while the services bound into it still exist.
    platform::di::Container container{&loop};
};

}  // namespace bench_support
