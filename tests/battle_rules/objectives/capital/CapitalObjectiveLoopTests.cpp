// The capital objective on the battle loop: a campaign level played under it with the completion
// check, the objectives service and an offer that counts how often it is asked.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/buildings/Building.h"
#include "battle/completion/IFightersReinforcement.h"
#include "battle/fighters/Fighter.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/installers/BattleLoopInstaller.h"
#include "battle/installers/CampaignInstaller.h"
#include "battle/installers/FightersAssetInstaller.h"
#include "battle/installers/GameplayContextInstaller.h"
#include "battle/levels/LevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/objectives/CombatObjectivesFeatureInstaller.h"
#include "battle/objectives/CombatObjectivesService.h"
#include "battle/objectives/SkirmishObjectiveInstaller.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/start/GameStarterService.h"
#include "battle/start/GameplayModeScenesController.h"
#include "battle/start/IGameStartNavigation.h"
#include "battle/state/GameplayStateController.h"
#include "battle/support/BattleFakes.h"
#include "battle_rules/mechanics/BattleMechanicsAssetInstaller.h"
#include "battle_rules/mechanics/shield/ShieldBuildingsMechanicModuleInstaller.h"
#include "battle_rules/modifiers/BattleModifierConfigs.h"
#include "battle_rules/modifiers/BattleModifierService.h"
#include "battle_rules/objectives/capital/CapitalObjectiveInstaller.h"
#include "battle_rules/objectives/capital/CapitalObjectiveRuntime.h"
#include "platform/assets/Assets.h"
#include "platform/di/Container.h"
#include "platform/loop/FrameLoop.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneManager.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/SignalService.h"
#include "support/TestContainer.h"

namespace brevok::Gameplays::CombatObjectives {
namespace {

using app::PlayerType;

// Answers the start code's question about the current UI node. The main menu is the node until the
// fixture's battle signal handler changes it.
class FakeNavigation final : public IGameStartNavigation {
public:
    [[nodiscard]] std::string CurrentNodeName() const override { return Node; }
    void SetMainTabImmediately() override {}
    void SetPvpTabImmediately() override {}
    std::string Node = "UIMainMenuNode";
};

// An offer that would always be made; counts how often it is asked.
class CountingReinforcement final : public IFightersReinforcement {
public:
    [[nodiscard]] bool IsOnShowing() const override { return false; }
    [[nodiscard]] bool IsOnSpawning() const override { return false; }
    bool TryCallReinforcement(std::function<void(bool)>) override {
        // Returning true says the offer was made, yet the callback is dropped uncalled. A loop
        // that asked would therefore be left without an answer, and the counter would show it.
        ++Offers;
        return true;
    }
    int Offers = 0;
};

// The constructor brings a campaign level to a running battle, so a test body starts with the
// capitals already chosen. The test can then add fighters, step the loop and read the counters
// that the signal handlers fill.
class CapitalObjectiveLoopTest : public ::testing::Test {
protected:
    static constexpr double StepSeconds = 0.02;

    CapitalObjectiveLoopTest()
        : _signals(_test.Stepper().Clock()),
          _assets(_test.Stepper().Loop(), _registry, platform::Assets::DefaultRoot()),
          _scenes(_test.Stepper().Loop()) {
        // The builder is empty: the scene can be loaded by the start code but puts nothing into
        // itself.
        _scenes.Register(40, "MainSagaGameplayScene", [](platform::Scene&) {});
        platform::di::Container& container = _test.Container();
        // These instances belong to the fixture, and the container hands them out by reference.
        // They have to stay alive until the container is disposed.
        container.BindInstance(_signals);
        container.BindInstance(_assets);
        container.BindInstance(_scenes);
        // One fake stands behind both interfaces, so upgrade values and role stats come from the
        // same numbers.
        container.BindInstance<IUpgradeValuesController>(_numbers);
        container.BindInstance<IRoleStatsController>(_numbers);
        container.BindInstance<IUpgradesController>(_upgrades);
        container.BindInstance<IGameStartNavigation>(_navigation);
        container.BindInstance<IFightersReinforcement>(Offer);
        container.BindInterfacesTo<NoRegionRush>().AsSingle();
        container.Bind<platform::TweenManager>()
            .FromFactory([](platform::di::Container& c) {
                return std::make_unique<platform::TweenManager>(c.Resolve<platform::FrameLoop>());
            })
            .AsSingle();
        container.Bind<BattleModifiers::BattleModifiersConfig>()
            .FromFactory([](platform::di::Container&) {
                return std::make_unique<BattleModifiers::BattleModifiersConfig>(
                    BattleModifiers::BattleModifiersConfig::Defaults());
            })
            .AsSingle();
        container.Bind<BattleModifiers::BattleModifierService>().AsSingle().NonLazy();
        GameplayConfig config;
        config.RemoteConfigData.IgnoreRemoteConfig = true;
        GameplayContextInstaller(
            config, {std::make_shared<FightersAssetInstaller>(),
                     std::make_shared<BattleMechanics::BattleMechanicsAssetInstaller>(
                         BattleMechanics::BattleMechanicsConfig(), BattleMechanics::MechanicConfigsLibrary(),
                         std::vector<std::shared_ptr<BattleMechanics::BaseBattleMechanicModuleInstaller>>{
                             std::make_shared<BattleMechanics::ShieldBuildingsMechanicModuleInstaller>()})})
            .InstallBindings(container);
        CampaignInstaller().InstallBindings(container);
        BattleLoopInstaller(CombatObjectivesFeatureInstaller({std::make_shared<SkirmishObjectiveInstaller>(),
                                                              std::make_shared<CapitalObjectiveInstaller>()},
                                                             {}))
            .InstallBindings(container);
        // Plays the part of the UI at battle start: it moves to the battle node, loads the scene
        // and raises the countdown signals in that order.
        _signals.Subscribe("GAME", "BATTLE", [this] {
            _navigation.Node = "UIBattleNode";
            // The load is not awaited, so what is left of it runs in the frames stepped
            // afterwards.
            Resolve<GameplayModeScenesController>().LoadedSceneForGameMode(EGameMode::MAIN_SAGA).Forget();
            Resolve<EventUIDispatcher>().RaiseStreamSignal(Signals::UI::CountdownFinished, 3);
            Resolve<EventUIDispatcher>().RaiseStreamSignal(Signals::UI::Started, 4);
        });
        _signals.Subscribe("UI", "Lose", [this] {
            ++Losses;
            // Counted inside the signal, because by the end of the step the clean-up may have
            // taken the player's buildings away.
            PlayerBuildingsAtLoss = OwnedBy(PlayerType::Player);
        });
        _signals.Subscribe("UI", "Win", [this] { ++Wins; });
        // Stored before the container starts, so that a service reading the level number on start
        // already finds 1.
        _test.Store().SetInt("absolute-level-num", 1);
        _test.Start();
        // Set before StartLevel, since the level has to be played under the capital objective from
        // its first step for the capitals to be assigned.
        Resolve<CombatObjectiveRuntimeContext>().SetOverrideObjectiveType(ECombatObjectiveType::CAPITAL);
        Step(5);
        Resolve<GameStarterService>().StartLevel();
        // Gives the start 6 * 0.02 = 0.12 seconds of battle frames to come through. The test body
        // checks that this was enough.
        Step(6);
    }
    // The fixture's members are destroyed in reverse order, which puts _test, and the container in
    // it, last. Disposing here lets the services go while the signals, assets and fakes they refer
    // to still exist.
    ~CapitalObjectiveLoopTest() override { _test.Container().Dispose(); }

    template <class T>
    T& Resolve() {
        return _test.Container().Resolve<T>();
    }
    // Frames of one battle step each.
    void Step(int steps = 1) { _test.Step(steps, StepSeconds); }
    // Dereferences without a check, so it may be called only while a level is loaded.
    LevelInfo& Level() { return *Resolve<LevelController>().CurrentLevel(); }
    int OwnedBy(PlayerType owner) {
        const auto buildings = Level().CurrentBuildings();
        return static_cast<int>(std::count_if(buildings.begin(), buildings.end(),
                                              [owner](const Building* b) { return b->Owner() == owner; }));
    }
    // A fighter of owner at the end of its way to target: it lands in the next step.
    void Arrive(PlayerType owner, Building& target, int amount) {
        // The path is this one point and the fighter stands on it, so no way is left to walk.
        const glm::vec2 at = target.Position2D();
        const glm::vec2 path[] = {at};
        // The spawn result is dereferenced unchecked: a spawn that yields no fighter would crash
        // the test and not fail it.
        Fighter& fighter =
            *Resolve<FightersSpawner>().Spawn(owner, at, 0.0f, nullptr, &target, path, amount).TheFighter;
        // Sets the position once more after the spawn, so the landing does not depend on where the
        // spawner placed the fighter.
        fighter.SetPositionAndRotation(at, 0.0f);
    }

    CountingReinforcement Offer;
    int Losses = 0;
    int Wins = 0;
    // The -1 keeps "no loss was signalled" apart from a loss with 0 buildings left.
    int PlayerBuildingsAtLoss = -1;

private:
    // Members are built in this order: _test comes first because the signals, assets and scenes
    // take its clock and loop, _registry comes before _assets, and _meta before _numbers.
    testing_support::TestContainer _test;
    platform::SignalService _signals;
    platform::ComponentRegistry _registry;
    platform::Assets _assets;
    platform::SceneManager _scenes;
    battle_testing::FakeMetaController _meta;
    battle_testing::FakeBattleNumbers _numbers{_meta};
    battle_testing::FakeUpgradesController _upgrades;
    FakeNavigation _navigation;
};

TEST_F(CapitalObjectiveLoopTest, ThePlayersCapitalFallenIsALossInThatStepWithNoOffer) {
    // Checks what the constructor set up, as a fatal assertion cannot be used in a constructor.
    ASSERT_TRUE(Resolve<GameplayStateController>().IsGameStarted());
    auto& runtime = Resolve<CapitalObjectiveRuntime>();
    ASSERT_TRUE(runtime.IsActive());
    Building* capital = runtime.CapitalOf(PlayerType::Player);
    ASSERT_NE(capital, nullptr);
    ASSERT_TRUE(runtime.HasCapital(PlayerType::Second));
    // A second building for the player, so the loss plainly comes before its clean-up.
    for (Building* building : Level().CurrentBuildings()) {
        if (building->Owner() == PlayerType::Neutral) {
            // The capitals are already assigned, so this building is an ordinary one. One is
            // enough, hence the break.
            building->DebugSetOwnerPlayer();
            break;
        }
    }
    // Fails here if the level had no neutral building to give, since the count at the loss would
    // then prove nothing.
    ASSERT_GE(OwnedBy(PlayerType::Player), 2);

    // The amount has to exceed what the capital can hold out against; the owner check after the
    // step shows that it did.
    Arrive(PlayerType::Second, *capital, 500);
    // Just one step: the landing, the fall of the capital and the completion check all have to
    // happen within it.
    Step();

    EXPECT_EQ(capital->Owner(), PlayerType::Second);
    EXPECT_EQ(Losses, 1) << "the loss comes in the step the capital fell";
    EXPECT_EQ(Offer.Offers, 0) << "no reinforcement can turn it";
    // Two buildings minus the fallen capital leave at least 1. Had the elimination's clean-up run
    // first, the count would be 0.
    EXPECT_GE(PlayerBuildingsAtLoss, 1) << "the player still had buildings when the loss came";
    EXPECT_FALSE(Resolve<GameplayStateController>().IsGameStarted());
    EXPECT_EQ(Wins, 0);
}

}  // namespace
}  // namespace brevok::Gameplays::CombatObjectives
