// The bots' snapshot under the capital objective. A live 30-building stage with all 256 group
// slots in flight, every group carrying fighters toward a capital or another building: the
// snapshot a bot takes under skirmish, where the capital modifier has no view (reference), against
// the same snapshot under capital, where the modifier notes the attacked capitals once and weighs
// every building (ours). Both count the allocations per snapshot, which must match: the modifier
// adds none. The modifier's own share (the snapshot's weights alone) counts its allocations too.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include <glm/vec2.hpp>

#include "battle/buildings/Building.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/groups/FighterGroupsSystem.h"
#include "battle/installers/FightersAssetInstaller.h"
#include "battle/installers/GameplayContextInstaller.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelTemplateFactory.h"
#include "battle/objectives/CombatObjectives.h"
#include "battle/objectives/CombatObjectivesFeatureInstaller.h"
#include "battle/objectives/SkirmishObjectiveInstaller.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/stats/IMetaController.h"
#include "battle/support/BattleFakes.h"
#include "battle/support/GridLevel.h"
#include "battle_rules/mechanics/BattleMechanicsAssetInstaller.h"
#include "battle_rules/mechanics/shield/ShieldBuildingsMechanicModuleInstaller.h"
#include "battle_rules/modifiers/BattleModifierConfigs.h"
#include "battle_rules/modifiers/BattleModifierService.h"
#include "battle_rules/objectives/capital/CapitalObjectiveInstaller.h"
#include "battle_rules/objectives/capital/CapitalObjectiveRuntime.h"
#include "bots/commands/BotCommandInterestService.h"
#include "bots/configs/BotsContent.h"
#include "bots/installers/BotsAssetInstaller.h"
#include "bots/state/BotStateUtility.h"
#include "platform/assets/Assets.h"
#include "platform/core/Clock.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/store/InMemorySettingsStore.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/SignalService.h"
#include "support/BenchDoubles.h"
#include "support/HeapAllocations.h"

namespace {

using namespace brevok::Gameplays;
using app::PlayerType;
namespace Mechanics = brevok::Gameplays::BattleMechanics;
namespace Modifiers = brevok::Gameplays::BattleModifiers;

// Sets the size of the grid level and, through it, the targets' cycle below: the step of 7 used
// there shares no factor with 30.
constexpr int BUILDINGS = 30;

// The battle's, the bots' and the objectives' services around one started battle of the grid stage.
struct CapitalBenchBattle {
    // Runs in three phases whose order matters: bind the services and installers, start the
    // container, then build the level, start the battle and fill the group slots. The later phases
    // resolve what the first one bound, so a new binding belongs above container.Start().
    explicit CapitalBenchBattle(ECombatObjectiveType objective) {
        container.BindInstance(clock);
        container.BindInstance(loop);
        container.BindInstance<platform::ISettingsStore>(store);
        container.BindInstance(signals);
        container.BindInstance(assets);
        container.BindInstance<IMetaController>(meta);
        container.BindInstance<ILevelController>(levels);
        container.BindInstance(tweens);
        container.Bind<Modifiers::BattleModifiersConfig>()
            .FromFactory([](platform::di::Container&) {
                return std::make_unique<Modifiers::BattleModifiersConfig>(
                    Modifiers::BattleModifiersConfig::Defaults());
            })
            .AsSingle();
        container.Bind<Modifiers::BattleModifierService>().AsSingle().NonLazy();
        // Gathers the asset modules that the gameplay installer takes over by move below, so the
        // vector must not be read after that call.
        std::vector<std::shared_ptr<platform::di::IInstaller>> modules;
        modules.push_back(std::make_shared<FightersAssetInstaller>());
        modules.push_back(std::make_shared<Mechanics::BattleMechanicsAssetInstaller>(
            Mechanics::BattleMechanicsConfig(), Mechanics::MechanicConfigsLibrary(),
            std::vector<std::shared_ptr<Mechanics::BaseBattleMechanicModuleInstaller>>{
                std::make_shared<Mechanics::ShieldBuildingsMechanicModuleInstaller>()}));
        GameplayContextInstaller({}, std::move(modules)).InstallBindings(container);
        brevok::Bots::BotsAssetInstaller(content).InstallBindings(container);
        // Both objectives are installed whichever one is asked for, so the two snapshot runs have
        // the same bindings and differ only in the objective set further down.
        CombatObjectivesFeatureInstaller({std::make_shared<SkirmishObjectiveInstaller>(),
                                          std::make_shared<CombatObjectives::CapitalObjectiveInstaller>(
                                              CombatObjectives::CapitalObjectiveConfig(3.0f, 1.5f, 2.0f))},
                                         {})
            .InstallBindings(container);
        container.Start();

        level = container.Resolve<LevelTemplateFactory>().Instantiate(battle_testing::GridLevel(BUILDINGS));
        int stage = 0;
        level->ChangeCurrentStage(stage, 3);
        levels.Load(*level);
        level->StartCurrentStage();
        // The override goes in before the Started signal is raised, so the battle starts under the
        // asked objective and not under one picked without it.
        container.Resolve<CombatObjectiveRuntimeContext>().SetOverrideObjectiveType(objective);
        container.Resolve<EventUIDispatcher>().RaiseStreamSignal(Signals::UI::Started);

        // Every slot in flight: each owned building sends at each building in turn, so every
        // capital has groups heading for it, one of them its owner's own.
        const auto buildings = level->CurrentBuildings();
        auto& groups = container.Resolve<FighterGroupsSystem>();
        auto& spawner = container.Resolve<FightersSpawner>();
        // Neutral buildings are left out as senders but stay in the list of targets. The size of
        // this vector is a divisor in the loop below, so the stage needs at least one owned
        // building.
        std::vector<Building*> owned;
        for (Building* building : buildings) {
            if (building->Owner() != PlayerType::Neutral) {
                owned.push_back(building);
            }
        }
        for (int i = 0; i < FighterGroupsSystem::MAX_FIGHTERS_GROUPS_COUNT; ++i) {
            Building& source = *owned[static_cast<std::size_t>(i) % owned.size()];
            // Stepping by 7 from 1 spreads the targets: with 30 buildings, i = 0, 1, 4, 5 give
            // indices 1, 8, 29, 6, and any 30 turns in a row visit each building once. Over 256
            // groups each building is therefore the target of 8 or 9.
            Building& target = *buildings[static_cast<std::size_t>(i * 7 + 1) % buildings.size()];
            const int id = groups.CreateNewGroup(source.Owner(), source, target);
            // A straight path of two points, from the source to the target. The group is created
            // first because its id is needed to add the fighter, and each group gets a single one.
            const glm::vec2 path[] = {source.Position2D(), target.Position2D()};
            groups.AddFighterToGroup(
                id, *spawner.Spawn(source.Owner(), source.Position2D(), 0.0f, &source, &target, path, 3)
                         .TheFighter);
        }
    }
    // Tears down in the reverse of the setup: the level controller lets go of the level, then the
    // level is destroyed while the container's services still exist, and the container is disposed
    // last. The bound members outlive all three, since they are destroyed after this body.
    ~CapitalBenchBattle() {
        levels.Unload();
        level.reset();
        container.Dispose();
    }
    // The container is bound to this object's own members, and the loop, tweens and assets are
    // built on its siblings, so a copy would be tied to the original's services.
    CapitalBenchBattle(const CapitalBenchBattle&) = delete;
    CapitalBenchBattle& operator=(const CapitalBenchBattle&) = delete;

    // Can be asked under either objective, because the capital installer is always registered.
    [[nodiscard]] bool IsCapitalActive() {
        return container.Resolve<CombatObjectives::CapitalObjectiveRuntime>().IsActive();
    }

    bench_support::FlatMeta meta;
    brevok::Bots::BotsContent content;
    // Declaration order is construction order here: the clock comes before the loop and the
    // signals, the loop before the tweens, and the loop and registry before the assets.
    platform::Clock clock;
    platform::FrameLoop loop{clock};
    platform::TweenManager tweens{loop};
    platform::InMemorySettingsStore store;
    platform::SignalService signals{clock};
    platform::ComponentRegistry registry;
    platform::Assets assets{loop, registry, platform::Assets::DefaultRoot()};
    battle_testing::FakeLevelController levels;
    // Declared after the services bound into it, so it is destroyed before them.
    platform::di::Container container;
    std::unique_ptr<LevelInfo> level;
};

// The objective is a template argument, so reference and ours run the same body and any difference
// in time or allocations comes from the objective alone.
template <ECombatObjectiveType Objective>
void BM_CapitalBotSnapshot(benchmark::State& state) {
    CapitalBenchBattle battle(Objective);
    // Checks both directions: capital must be active when asked for and inactive under skirmish.
    // Otherwise the two runs could measure the same thing, so the benchmark reports an error and
    // leaves before measuring.
    if (battle.IsCapitalActive() != (Objective == ECombatObjectiveType::CAPITAL)) {
        state.SkipWithError("the objective did not start as asked");
        return;
    }
    auto& utility = battle.container.Resolve<brevok::Bots::BotStateUtility>();
    const auto buildings = battle.level->CurrentBuildings();
    // Prepared once outside the measured lambda, so only the generation of the snapshot is
    // counted.
    const auto infos = utility.GetStateInfos(buildings);
    int groups = 0;
    const auto run = [&](int snapshots) {
        for (int i = 0; i < snapshots; ++i) {
            // The snapshot lives for one iteration, so freeing its memory is part of the measured
            // cost as well as building it.
            const brevok::Bots::BotSimulationState snapshot =
                utility.GenerateCurrentState(PlayerType::Second, buildings, infos, 1.0f);
            groups = snapshot.GroupsCount;
            benchmark::DoNotOptimize(snapshot.Buildings.data());
        }
    };
    bench_support::CountSteadyAllocations(state, run, 20, 1);
    // Reports the group count of the last snapshot, which shows whether the reference and ours
    // carried the same load.
    state.counters["groups"] = static_cast<double>(groups);
}
BENCHMARK(BM_CapitalBotSnapshot<ECombatObjectiveType::SKIRMISH>)
    ->Name("BM_CapitalBotSnapshot/reference")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CapitalBotSnapshot<ECombatObjectiveType::CAPITAL>)
    ->Name("BM_CapitalBotSnapshot/ours")
    ->Unit(benchmark::kMicrosecond);

// The capital modifier's share of a snapshot: the weights of every building, after the snapshot's
// start has noted the attacked capitals.
void BM_CapitalInterestWeights(benchmark::State& state) {
    CapitalBenchBattle battle(ECombatObjectiveType::CAPITAL);
    auto& interest = battle.container.Resolve<brevok::Bots::BotCommandInterestService>();
    const auto buildings = battle.level->CurrentBuildings();
    float sum = 0.0f;
    const auto run = [&](int snapshots) {
        for (int i = 0; i < snapshots; ++i) {
            // Called once per snapshot, ahead of the weights that rely on it, and inside the loop
            // so that its cost belongs to the modifier's share.
            interest.StartSnapshotWeights();
            for (Building* building : buildings) {
                sum += interest.CalculateBuildingWeight(PlayerType::Second, *building);
            }
        }
    };
    bench_support::CountSteadyAllocations(state, run, 20, 1);
    // The total means nothing in itself; using it keeps the compiler from dropping the weight
    // calculations.
    benchmark::DoNotOptimize(sum);
}
// There is no reference to pair with, so it keeps the function's name in the report.
BENCHMARK(BM_CapitalInterestWeights)->Unit(benchmark::kMicrosecond);

}  // namespace
