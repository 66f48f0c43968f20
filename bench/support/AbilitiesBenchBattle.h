// A battle container with the skills and abilities modules over fake skins, upgrades and bot owners;
// the battle step is driven by hand on a manual clock. Skins are set before Play, whose battle start
// applies them.
#pragma once

#include <cstddef>
#include <memory>

#include "abilities/leader/AbilitiesGameplayModuleInstaller.h"
#include "abilities/leader/LeaderAbilityService.h"
#include "abilities/skills/SkillsGameplayModuleInstaller.h"
#include "abilities/support/AbilitiesFakes.h"
#include "battle/buildings/Building.h"
#include "battle/core/BattleRandom.h"
#include "battle/data/BattleStepEvents.h"
#include "battle/installers/FightersAssetInstaller.h"
#include "battle/installers/GameplayContextInstaller.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTemplate.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/modes/GameplayConfig.h"
#include "battle/reinforcements/IReinforcementPopups.h"
#include "battle/reinforcements/ReinforcementService.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/BattleClock.h"
#include "battle/stats/IMetaController.h"
#include "battle/stats/ISkinsManager.h"
#include "battle/step/BattleStep.h"
#include "battle/support/BattleFakes.h"
#include "platform/assets/Assets.h"
#include "platform/async/TaskScheduler.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/ui/SignalService.h"
#include "BenchDoubles.h"

namespace bench_support {

// The constructor wires and starts the services, Play puts a level into them, and Step then moves
// the battle on by one fixed step at a time. The bound objects are members declared ahead of the
// container, so they outlive it.
struct AbilitiesBenchBattle {
    AbilitiesBenchBattle() {
        using namespace brevok::Gameplays;
        scheduler.Install();
        container.BindInstance(clock);
        container.BindInstance(loop);
        container.BindInstance(scheduler);
        container.BindInstance<platform::ISettingsStore>(store);
        container.BindInstance(signals);
        container.BindInstance(assets);
        container.BindInstance<IMetaController>(meta);
        container.BindInstance<ILevelController>(levels);
        container.BindInstance<brevok::Skills::ISkillsSkinsSource>(skins);
        container.BindInstance<brevok::Abilities::IActiveBotOwners>(bots);
        // The fakes are bound under their interfaces, so the modules installed below resolve them
        // in place of the real meta game. Callers can still change them through the public
        // members.
        container.BindInstance<IUpgradeValuesController>(upgrades);
        // The sabotage drops its fighters through the reinforcement service.
        container.BindInterfacesAndSelfTo<Reinforcements::ReinforcementService>().AsSingle();
        GameplayConfig config;
        config.RemoteConfigData.IgnoreRemoteConfig = true;
        config.RemoteConfigData.IsVisualStackingEnabled = false;
        // The modules go in together with the battle's own bindings, and all bindings are made
        // before Start.
        GameplayContextInstaller(config,
                                 {std::make_shared<FightersAssetInstaller>(),
                                  std::make_shared<brevok::Skills::SkillsGameplayModuleInstaller>(),
                                  std::make_shared<brevok::Abilities::AbilitiesGameplayModuleInstaller>()})
            .InstallBindings(container);
        container.Start();
    }
    // Teardown runs against the build order. The controller lets go of the level first, then the
    // level is destroyed while the services that built it still exist, and the container goes
    // last.
    ~AbilitiesBenchBattle() {
        levels.Unload();
        level.reset();
        container.Dispose();
    }
    // Copying is ruled out because the container is bound to this object's own members, and a copy
    // would not have its own wiring.
    AbilitiesBenchBattle(const AbilitiesBenchBattle&) = delete;
    AbilitiesBenchBattle& operator=(const AbilitiesBenchBattle&) = delete;

    // The order counts: the stage is chosen before the controller loads the level, and the stage
    // is started before the signal is raised, so listeners to Started find a loaded level with a
    // running stage.
    void Play(const brevok::Gameplays::LevelTemplate& map) {
        using namespace brevok::Gameplays;
        level = container.Resolve<LevelTemplateFactory>().Instantiate(map);
        int stage = 0;
        level->ChangeCurrentStage(stage, 3);
        levels.Load(*level);
        level->StartCurrentStage();
        container.Resolve<EventUIDispatcher>().RaiseStreamSignal(Signals::UI::Started);
    }
    // Hands back the service's own answer, so a caller can tell whether the request was taken.
    bool Request(app::PlayerType owner, app::ESkillType type) {
        return container.Resolve<brevok::Abilities::LeaderAbilityService>().TryRequestAbility(owner, type);
    }
    // One step, then the hand-out of what it recorded, as a frame's late phase does.
    void Step() {
        // Time moves before the tick, so the step sees its own time and not that of the step
        // before. Fifty calls advance the clock by 1.0. The frame loop is not run here, so its
        // per-frame work stays out of the measurement.
        clock.Advance(0.02);
        container.Resolve<brevok::Gameplays::BattleStep>().FixedTick();
        container.Resolve<brevok::Gameplays::BattleStepEvents>().Dispatch();
    }
    // Needs a level from Play, as the pointer is null until then, and an index from 0 up to one
    // less than the number of buildings on the current stage. Neither is checked.
    brevok::Gameplays::Building& At(int index) {
        return *level->CurrentBuildings()[static_cast<std::size_t>(index)];
    }

    FlatMeta meta;
    battle_testing::FakeLevelController levels;
    abilities_testing::FakeSkillsSkinsSource skins;
    abilities_testing::FakeActiveBotOwners bots;
    abilities_testing::FakeUpgradeValues upgrades;
    // The loop, the signals, the scheduler and the assets are constructed from the members above
    // them, so the clock has to precede the loop and the loop the other two.
    platform::Clock clock;
    platform::FrameLoop loop{clock};
    platform::TaskScheduler scheduler{loop};
    platform::InMemorySettingsStore store;
    platform::SignalService signals{clock};
    platform::ComponentRegistry registry;
    platform::Assets assets{loop, registry, platform::Assets::DefaultRoot()};
    platform::di::Container container;
    // Empty until Play. Another call to Play replaces the level.
    std::unique_ptr<brevok::Gameplays::LevelInfo> level;
};

}  // namespace bench_support
