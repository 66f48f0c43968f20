// Whole campaign battles on the battle loop: the real campaign levels loaded by key, the fighter
// services, the objectives, the completion check, the game start and the mode scene. The UI flow
// graph is played by the test: it answers GAME/BATTLE with CountdownFinished and Started, as the
// countdown node does.
#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "app/random/RandomExtensions.h"
#include "battle/buildings/Building.h"
#include "battle/completion/GameplayCompleteHandler.h"
#include "battle/completion/IFightersReinforcement.h"
#include "battle/fighters/FighterSpawnInfo.h"
#include "battle/fighters/FightersSpawner.h"
#include "battle/gameplay/GameplayController.h"
#include "battle/gameplay/NextLevelAssetPreloader.h"
#include "battle/installers/BattleLoopInstaller.h"
#include "battle/installers/CampaignInstaller.h"
#include "battle/installers/FightersAssetInstaller.h"
#include "battle/installers/GameplayContextInstaller.h"
#include "battle/levels/LevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/levels/LevelSystem.h"
#include "battle/levels/LevelsContainer.h"
#include "battle/levels/LevelsFunnelController.h"
#include "battle/objectives/CombatObjectivesService.h"
#include "battle/progress/GameplayDataController.h"
#include "battle/reinforcements/FightersReinforcement.h"
#include "battle/reinforcements/IReinforcementPopups.h"
#include "battle/reinforcements/ReinforcementsModuleInstaller.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/start/GameStarterService.h"
#include "battle/start/GameplayModeScenesController.h"
#include "battle/start/IGameStartNavigation.h"
#include "battle/state/EndGameEventDispatcher.h"
#include "battle/state/GameplayStateController.h"
#include "battle/stats/ColorPalette.h"
#include "battle/support/BattleFakes.h"
#include "battle/support/RecordingAudio.h"
#include "battle/ui/BattleUiComponents.h"
#include "battle/waves/FightersWaveSpawner.h"
#include "platform/assets/Assets.h"
#include "platform/async/TaskCompletionSource.h"
#include "platform/core/Clock.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/di/Container.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Template.h"
#include "platform/scene/Templates.h"
#include "platform/ui/SignalService.h"
#include "platform/ui/Text.h"
#include "platform/ui/Ui.h"
#include "platform/ui/View.h"
#include "services/audio/AudioWrapper.h"
#include "support/LogCapture.h"
#include "support/TestContainer.h"

namespace brevok::Gameplays {
namespace {

using app::PlayerType;

// The mode scene is registered under this index, and LoadedScene() is expected to return it.
constexpr int ModeSceneIndex = 40;

// Stands in for the menu navigation. A test either writes Node directly, which changes the current
// node silently, or calls Enter, which also tells the listeners.
class FakeNavigation final : public IGameStartNavigation {
public:
    [[nodiscard]] std::string CurrentNodeName() const override { return Node; }
    void SetMainTabImmediately() override { ++MainTabRequests; }
    void SetPvpTabImmediately() override {}
    void Enter(const std::string& node) {
        // Node changes before the event goes out, so a listener that asks CurrentNodeName()
        // already gets the new node.
        Node = node;
        NodeEntered.Invoke(Node);
    }

    // Starting on the main menu lets StartLevel() request the battle at once; a test that wants it
    // to wait moves Node away first.
    std::string Node = "UIMainMenuNode";
    int MainTabRequests = 0;
};

// An offer that is always available; the test answers it.
class FakeReinforcement final : public IFightersReinforcement {
public:
    [[nodiscard]] bool IsOnShowing() const override { return Showing; }
    [[nodiscard]] bool IsOnSpawning() const override { return false; }
    bool TryCallReinforcement(std::function<void(bool)> onResult) override {
        ++Offers;
        Showing = true;
        // Keeps the caller's callback until Reply, so the offer stays open for as many frames as
        // the test likes. Reply needs an earlier call here, because calling an empty std::function
        // throws.
        Answer = std::move(onResult);
        return true;
    }
    void Reply(bool called) {
        // Showing is cleared before the callback runs, so code reached from the answer no longer
        // sees an offer on screen.
        Showing = false;
        Answer(called);
    }

    bool Showing = false;
    int Offers = 0;
    std::function<void(bool)> Answer;
};

// The offer's popup as the player answers it; the test gives the answer.
class FakeOfferPopup final : public Reinforcements::IReinforcementOfferPopup {
public:
    platform::Task<bool> Show() override {
        ++Shows;
        // A fresh completion source for each show, since a task can be completed only once. The
        // returned task stays pending until Answer, and Answer must not come before the first
        // Show, when the optional is still empty.
        _answer.emplace();
        return _answer->Task();
    }
    void Hide() override { ++Hides; }
    void Answer(bool granted) { _answer->TrySetResult(granted); }

    int Shows = 0;
    int Hides = 0;

private:
    std::optional<platform::TaskCompletionSource<bool>> _answer;
};

// One object plays both the popup spawner and the ads state, so a test steers the whole offer from
// one place. The switches are read at the moment of the call and can be changed after the battle
// has been built.
class FakeOfferPopups final : public Reinforcements::IReinforcementPopupSpawner,
                              public Reinforcements::IRewardedAdsState {
public:
    Reinforcements::IReinforcementOfferPopup* SpawnOfferPopup() override {
        // The attempt is counted even when it then fails with null. LoseUntilTheOffer relies on
        // this to stop at a popup that could not be spawned.
        ++Spawns;
        // The popup belongs to this object and is the same one on every spawn, so its Shows and
        // Hides add up over the battle.
        return FailToSpawn ? nullptr : &Popup;
    }
    bool ShowPlanes(std::span<Reinforcements::ReinforcementData> data, const ColorPalette&, bool) override {
        ++Planes;
        // Holds the size of the latest delivery, not a sum over several.
        Drops = static_cast<int>(data.size());
        return true;
    }
    [[nodiscard]] bool IsEnabled() const override { return AdsEnabled; }

    FakeOfferPopup Popup;
    bool FailToSpawn = false;
    bool AdsEnabled = true;
    int Spawns = 0;
    int Planes = 0;
    int Drops = 0;
};

// A complete campaign battle without a screen: the real installers fill the container, and fakes
// stand in for navigation, meta upgrades and battle numbers. The constructor binds, stores the
// progress, edits the catalogue and only then starts the container, so tests still have to step
// some frames before the first level is there.
class CampaignBattle {
public:
    // The strong side's meta makes it produce and fly faster; the others keep the defaults.
    // bindReinforcement, when given, binds the offer in place of reinforcement. absoluteLevel is the
    // saved progress the campaign starts from. editLevels, when given, changes the catalogue before
    // the first level is loaded.
    explicit CampaignBattle(PlayerType strongSide = PlayerType::Player,
                            IFightersReinforcement* reinforcement = nullptr,
                            const std::function<void(platform::di::Container&)>& bindReinforcement = {},
                            int absoluteLevel = 1,
                            const std::function<void(LevelsContainer&)>& editLevels = {})
        : _signals(_test.Stepper().Clock()),
          _assets(_test.Stepper().Loop(), _registry, platform::Assets::DefaultRoot()),
          _scenes(_test.Stepper().Loop()) {
        // The scene is registered with an empty builder: tests only look at whether it is loaded,
        // not at its contents.
        _scenes.Register(ModeSceneIndex, "MainSagaGameplayScene", [](platform::Scene&) {});
        platform::di::Container& container = _test.Container();
        container.BindInstance(_signals);
        container.BindInstance(_assets);
        container.BindInstance(_scenes);
        // Only the strong side gets these two values, which is what makes the outcome of a fight
        // predictable: Player as the strong side wins level 1, Second wins the losing level.
        _meta.Set(strongSide, app::EUpgradeType::Spawn, 5.0f);
        _meta.Set(strongSide, app::EUpgradeType::Speed, 4.0f);
        // The same object answers for two interfaces, so upgrade values and role stats both come
        // from the one _meta set above.
        container.BindInstance<IUpgradeValuesController>(_numbers);
        container.BindInstance<IRoleStatsController>(_numbers);
        container.BindInstance<IUpgradesController>(_upgrades);
        container.BindInstance<IGameStartNavigation>(Navigation);
        // Exactly one of three sources binds the offer. A binding function wins over a given
        // pointer, and with neither the variant without reinforcements is bound, so a loss ends
        // the battle directly.
        if (bindReinforcement) {
            bindReinforcement(container);
        } else if (reinforcement != nullptr) {
            container.BindInstance<IFightersReinforcement>(*reinforcement);
        } else {
            container.BindInterfacesTo<NoFightersReinforcement>().AsSingle();
        }
        container.BindInterfacesTo<NoRegionRush>().AsSingle();
        GameplayConfig config;
        config.RemoteConfigData.IgnoreRemoteConfig = true;
        GameplayContextInstaller(config, {std::make_shared<FightersAssetInstaller>()})
            .InstallBindings(container);
        CampaignInstaller().InstallBindings(container);
        BattleLoopInstaller().InstallBindings(container);
        // The flow graph's countdown: the battle view is shown, the countdown runs, the battle starts.
        _signals.Subscribe("GAME", "BATTLE", [this] {
            ++BattleRequests;
            Navigation.Node = "UIBattleNode";
            // The load is started and not awaited, so both signals below go out within the same
            // call while the scene may still be loading. Tests step a few frames before they look
            // for the scene.
            Resolve<GameplayModeScenesController>().LoadedSceneForGameMode(EGameMode::MAIN_SAGA).Forget();
            Resolve<EventUIDispatcher>().RaiseStreamSignal(Signals::UI::CountdownFinished, 3);
            Resolve<EventUIDispatcher>().RaiseStreamSignal(Signals::UI::Started, 4);
        });
        for (const char* name :
             {"CountdownFinished", "Started", "Win", "Lose", "GoToMenu", "Reinforcement", "Accept"}) {
            // Captures name by copy, because the loop variable is gone when the signal arrives;
            // the pointer stays good, as it points to a string literal. Only the names listed here
            // end up in Raised.
            _signals.Subscribe("UI", name, [this, name] { Raised.push_back(name); });
        }
        // Has to be stored before Start() so that the campaign begins at this level.
        _test.Store().SetInt("absolute-level-num", absoluteLevel);
        if (editLevels) {
            // Resolves the catalogue ahead of the start, the last moment at which a change still
            // affects the first level that is loaded.
            editLevels(Resolve<LevelsContainer>());
        }
        _test.Start();
        Resolve<GameplayStateController>().GameStopped.Subscribe(
            [this](StopType type) { Stops.push_back(type); });
    }

    // Disposes the container while everything bound to it still lives. Left to the member
    // destructors this would come too late: _test is the first private member and is destroyed
    // after the signals, assets, scenes and fakes declared below it.
    ~CampaignBattle() { _test.Container().Dispose(); }

    template <class T>
    T& Resolve() {
        return _test.Container().Resolve<T>();
    }
    platform::di::Container& Container() { return _test.Container(); }
    void Step(int frames = 1) { _test.Step(frames); }
    void StepSeconds(double seconds) { _test.StepSeconds(seconds); }
    platform::SignalService& SignalService() { return _signals; }
    platform::SceneManager& Scenes() { return _scenes; }
    platform::InMemorySettingsStore& Store() { return _test.Store(); }

    // Needs a loaded level, as CurrentLevel() is null when none could be loaded. OwnedBy and Fight
    // go through here and share this condition.
    LevelInfo& Level() { return *Resolve<LevelController>().CurrentLevel(); }

    // Counts in the level that is current at the time of the call, so after the result screen has
    // closed it describes the newly set up stage and not the finished one.
    int OwnedBy(PlayerType owner) {
        int count = 0;
        for (Building* building : Level().CurrentBuildings()) {
            count += building->Owner() == owner ? 1 : 0;
        }
        return count;
    }

    // A digest of every building's owner and population, folded in once a second of the fight.
    std::uint64_t Digest = 1469598103934665603ull;

    // Once a second, every building of `attacker` with fighters to spare sends them at the weakest
    // building it does not own; runs until the battle stops, the time is up or until holds.
    int Fight(PlayerType attacker, int maxSeconds = 300, const std::function<bool()>& until = {}) {
        FightersWaveSpawner& sender = Resolve<FightersWaveSpawner>();
        GameplayStateController& state = Resolve<GameplayStateController>();
        int frames = 0;
        // The conditions are checked before each frame, so a battle that has not started returns 0
        // at once. At 60 frames a second, maxSeconds 120 allows at most 7200 frames, and the
        // returned count is the number of frames really stepped.
        for (; frames < 60 * maxSeconds && state.IsGameStarted() && !(until && until()); ++frames) {
            if (frames % 60 == 0) {
                for (Building* building : Level().CurrentBuildings()) {
                    for (int value :
                         {frames, static_cast<int>(building->Owner()), building->CurrentPopulation()}) {
                        // Xor first, then multiply, so the order of the values matters as well as
                        // the values: two buildings that swap populations give another digest. The
                        // frame number is mixed in too, so the same state at another time also
                        // differs.
                        Digest = (Digest ^ static_cast<std::uint32_t>(value)) * 1099511628211ull;
                    }
                }
                Building* target = nullptr;
                for (Building* building : Level().CurrentBuildings()) {
                    // The strict comparison keeps the first of several equally weak buildings. A
                    // tie is thus settled by list order and repeats from run to run.
                    if (building->Owner() != attacker &&
                        (!target || building->CurrentPopulation() < target->CurrentPopulation())) {
                        target = building;
                    }
                }
                for (Building* building : Level().CurrentBuildings()) {
                    // The target is chosen once, before anyone sends, so all senders of this
                    // second aim at the same building. It is null when the attacker owns every
                    // building, and then nobody sends. A building with 8 fighters holds back, one
                    // with 9 sends.
                    if (target && building->Owner() == attacker && building->CurrentPopulation() > 8) {
                        sender.SpawnAndSend(*building, *target, false);
                    }
                }
            }
            // The orders of a second are given before its first frame is stepped, so at frame 0
            // the attack starts without a second's delay.
            Step();
        }
        return frames;
    }

    FakeNavigation Navigation;
    int BattleRequests = 0;
    // Signal names in the order they were raised, and below them the stops in theirs. Comparing
    // whole lists also catches a signal or stop that comes twice.
    std::vector<std::string> Raised;
    std::vector<StopType> Stops;

private:
    // Comes first among the private members because the signals, assets and scenes are built from
    // its stepper.
    testing_support::TestContainer _test;
    platform::SignalService _signals;
    platform::ComponentRegistry _registry;
    platform::Assets _assets;
    platform::SceneManager _scenes;
    battle_testing::FakeMetaController _meta;
    // Refers to _meta, which therefore has to be declared above it.
    battle_testing::FakeBattleNumbers _numbers{_meta};
    battle_testing::FakeUpgradesController _upgrades;
};

TEST(CampaignBattleLoopTest, AHeadlessCampaignBattleRunsToAWinAndAdvances) {
    CampaignBattle battle;
    // Construction alone does not finish the start-up; it needs frames. The flag is asked of the
    // class and not of an instance, so earlier battles in the same process must have left it
    // false.
    EXPECT_FALSE(GameplayController::IsInitialized());
    battle.Step(5);
    ASSERT_TRUE(GameplayController::IsInitialized());
    LevelController& levels = battle.Resolve<LevelController>();
    EXPECT_EQ(levels.CurrentLevelId(), "level_01");
    GameplayDataController& data = battle.Resolve<GameplayDataController>();
    EXPECT_EQ(data.AbsoluteLevelNum(), 1);
    const int winsBefore = data.WinsCount();

    // Starts at -1, which no count can be, so a Win signal that never arrives cannot pass as a
    // right value.
    int winsSeenByWin = -1;
    battle.SignalService().Subscribe("UI", "Win", [&] { winsSeenByWin = data.WinsCount(); });
    battle.Resolve<GameStarterService>().StartLevel();
    // No frame was stepped since StartLevel(): from the main menu the request goes out within the
    // call.
    EXPECT_EQ(battle.BattleRequests, 1);
    battle.Step(6);
    ASSERT_TRUE(battle.Resolve<GameplayStateController>().IsGameStarted());
    ASSERT_EQ(battle.Raised, (std::vector<std::string>{"CountdownFinished", "Started"}));
    ASSERT_TRUE(battle.Scenes().GetSceneByName("MainSagaGameplayScene") != nullptr);
    EXPECT_GT(battle.OwnedBy(PlayerType::Player), 0);
    EXPECT_GT(battle.OwnedBy(PlayerType::Second), 0);

    const int frames = battle.Fight(PlayerType::Player);
    ASSERT_EQ(battle.Stops, (std::vector<StopType>{StopType::Win})) << "after " << frames << " frames";
    EXPECT_EQ(battle.OwnedBy(PlayerType::Second), 0);
    EXPECT_EQ(battle.Raised.back(), "Win");
    EXPECT_EQ(data.AbsoluteLevelNum(), 2);
    // The progress is checked twice, in the controller and in the settings store, so an advance
    // that was not saved would fail here.
    EXPECT_EQ(battle.Store().GetInt("absolute-level-num", 0), 2);
    EXPECT_EQ(data.WinsCount(), winsBefore + 1);
    EXPECT_EQ(winsSeenByWin, winsBefore + 1) << "the listeners of Win see the new count";

    // A second Win after the stop changes nothing.
    battle.SignalService().Raise("UI", "Win");
    // The win is repeated in both ways it can arrive, as a bare signal and as a call to the
    // handler, and neither may count or advance again.
    battle.Resolve<GameplayCompleteHandler>().Win();
    battle.Step(2);
    EXPECT_EQ(battle.Stops.size(), 1u);
    EXPECT_EQ(data.AbsoluteLevelNum(), 2);
    EXPECT_EQ(data.WinsCount(), winsBefore + 1);

    // The result screen closes: the next stage loads; the menu returns and the mode scene goes 1 s later.
    EXPECT_EQ(battle.Resolve<NextLevelAssetPreloader>().PreloadedKey(), "levels/campaign/level_02")
        << "level 1 has one stage, so the next level was preloaded";
    battle.Resolve<EndGameEventDispatcher>().RaiseEndGameScreenReadyToClose();
    battle.Step(5);
    EXPECT_EQ(levels.CurrentLevelId(), "level_02");
    battle.SignalService().Raise("UI", "GoToMenu");
    battle.StepSeconds(0.9);
    EXPECT_TRUE(battle.Scenes().GetSceneByName("MainSagaGameplayScene") != nullptr);
    // 0.9 s and 0.2 s make 1.1 s, just past the one-second delay. The two frames after that give
    // the unload itself time to finish.
    battle.StepSeconds(0.2);
    battle.Step(2);
    EXPECT_EQ(battle.Scenes().GetSceneByName("MainSagaGameplayScene"), nullptr);
    EXPECT_FALSE(battle.Resolve<GameplayModeScenesController>().LoadedScene().has_value());
}

// The first level's bot is kept weak for the tutorial, so the losses are played on the second.
constexpr int LosingLevel = 2;

TEST(CampaignBattleLoopTest, ALostCampaignBattleReloadsTheSameLevel) {
    CampaignBattle battle(PlayerType::Second, nullptr, {}, LosingLevel);
    battle.Step(5);
    GameplayDataController& data = battle.Resolve<GameplayDataController>();
    const int winsBefore = data.WinsCount();
    battle.Resolve<GameStarterService>().StartLevel();
    battle.Step(6);
    ASSERT_TRUE(battle.Resolve<GameplayStateController>().IsGameStarted());

    // The helper plays for the bots' side, and nothing sends fighters for the player, so the
    // strong side takes the whole map.
    battle.Fight(PlayerType::Second);
    ASSERT_EQ(battle.Stops, (std::vector<StopType>{StopType::Lose}));
    EXPECT_EQ(battle.OwnedBy(PlayerType::Player), 0);
    EXPECT_EQ(battle.Raised.back(), "Lose");
    // A loss leaves the saved level where it was; the reload below therefore brings level_02
    // again.
    EXPECT_EQ(data.AbsoluteLevelNum(), LosingLevel);
    EXPECT_EQ(data.WinsCount(), winsBefore);

    battle.Resolve<EndGameEventDispatcher>().RaiseEndGameScreenReadyToClose();
    battle.Step(5);
    EXPECT_EQ(battle.Resolve<LevelController>().CurrentLevelId(), "level_02");
    // The player had no building at the stop, so a count above zero can only come from buildings
    // that were set up anew.
    EXPECT_GT(battle.OwnedBy(PlayerType::Player), 0) << "the stage was set up again";

    // A second Lose after the stop changes nothing; the mode scene goes 1 s after the return.
    battle.Resolve<GameplayCompleteHandler>().Lose();
    battle.Step(2);
    EXPECT_EQ(battle.Stops.size(), 1u);
    ASSERT_NE(battle.Scenes().GetSceneByName("MainSagaGameplayScene"), nullptr);
    battle.SignalService().Raise("UI", "GoToMenu");
    battle.StepSeconds(0.9);
    EXPECT_NE(battle.Scenes().GetSceneByName("MainSagaGameplayScene"), nullptr);
    battle.StepSeconds(0.2);
    battle.Step(2);
    EXPECT_EQ(battle.Scenes().GetSceneByName("MainSagaGameplayScene"), nullptr);
}

TEST(CampaignBattleLoopTest, ALossWithAnOfferWaitsForItsAnswerAndADeclineLoses) {
    // Declared before the battle, which binds it by reference and must therefore be destroyed
    // first.
    FakeReinforcement reinforcement;
    CampaignBattle battle(PlayerType::Second, &reinforcement, {}, LosingLevel);
    battle.Step(5);
    battle.Resolve<GameStarterService>().StartLevel();
    battle.Step(6);
    // The open offer keeps the battle from stopping, so this call fights on until its 120 s are
    // up. A single offer after all that time shows that the lost map is not reported again while
    // the question is open.
    battle.Fight(PlayerType::Second, 120);
    ASSERT_EQ(reinforcement.Offers, 1) << "the loss showed the offer instead";
    EXPECT_TRUE(battle.Stops.empty());
    battle.Step(30);
    EXPECT_EQ(reinforcement.Offers, 1) << "nothing is asked while the offer is on screen";
    EXPECT_TRUE(battle.Stops.empty());
    reinforcement.Reply(false);
    // No frame is stepped after Reply: the loss happens inside the callback.
    EXPECT_EQ(battle.Stops, (std::vector<StopType>{StopType::Lose}));
}

TEST(CampaignBattleLoopTest, TheSameSeedAndStepGiveTheSameBattleTwice) {
    std::vector<std::pair<int, std::uint64_t>> runs;
    for (int run = 0; run < 2; ++run) {
        // Each run builds a new battle and destroys it at the end of the round, so nothing but
        // process-wide state can carry over from the first to the second.
        CampaignBattle battle;
        battle.Step(5);
        battle.Resolve<GameStarterService>().StartLevel();
        battle.Step(6);
        const int frames = battle.Fight(PlayerType::Player);
        ASSERT_EQ(battle.Stops, (std::vector<StopType>{StopType::Win}));
        // The frame count alone could match by chance; the digest also compares owners and
        // populations in each second of the fight.
        runs.emplace_back(frames, battle.Digest);
    }
    EXPECT_EQ(runs[0], runs[1]);
}

// The countdown view as the flow shows it before a battle: "go" at once, the labels 3, 2, 1, GO!
// a step apart, the mode scene loaded meanwhile, then CountdownFinished and Started, which bring
// the battle's sound bus back and start the battle.
TEST(CampaignBattleLoopTest, TheCountdownPlaysGoStepsThreeTwoOneGoAndThenStartsTheBattle) {
    battle_testing::RecordingAudio backend;
    Dravik::Audio::AudioWrapper audio{backend};
    audio.Initialize();
    {
        // The inner scope ends the battle before the audio is disposed, so whatever the battle
        // still plays while closing down finds a working wrapper.
        CampaignBattle battle;
        battle.Step(5);
        platform::Scene& scene = battle.Scenes().CreateScene("countdown");
        platform::GameObject& root = scene.CreateObject("CountdownScreen");
        platform::View& view = root.AddComponent<platform::View>();
        platform::Text& label = scene.CreateObject("label", &root).AddComponent<platform::Text>();
        view.Hide(true);
        UICountdownView& countdown = root.AddComponent<UICountdownView>();
        // The component was added by hand and not through the injectors, so its services are
        // passed in here. GAME/BATTLE is never raised in this test, so the signals recorded below
        // come from this view and not from the harness's own countdown.
        countdown.Construct(battle.Resolve<GameplayModeScenesController>(), battle.Resolve<LevelController>(),
                            battle.Resolve<EventUIDispatcher>());
        // Drops whatever the set-up may have played, so the log starts with the show.
        backend.log.clear();

        view.Show(true);
        EXPECT_EQ(backend.log, (std::vector<std::string>{"play go 1.000000"}));
        std::vector<std::pair<std::string, int>> steps;
        int frame = 0;
        // Runs until the first recorded signal. The limit of 300 frames, 5 s, makes a countdown
        // that never ends fail the checks below instead of hanging the test.
        for (; frame < 300 && battle.Raised.empty(); ++frame) {
            if (steps.empty() || steps.back().first != label.DisplayedText()) {
                // Notes a label only when it changes, together with the frame at which it was
                // first seen, so the list gives both the order and the timing.
                steps.emplace_back(label.DisplayedText(), frame);
            }
            battle.Step();
        }
        // 0.7 s a step at 60 frames a second.
        EXPECT_EQ(steps,
                  (std::vector<std::pair<std::string, int>>{{"3", 0}, {"2", 42}, {"1", 84}, {"GO!", 126}}));
        // GO! is held for a full step as well: it appears at frame 126, and 42 frames later, at
        // 168, the signals go out.
        EXPECT_EQ(frame, 168);
        EXPECT_EQ(battle.Raised, (std::vector<std::string>{"CountdownFinished", "Started"}));
        EXPECT_EQ(backend.log,
                  (std::vector<std::string>{"play go 1.000000", "fade GameplaySounds 0.800000 1.000000"}));
        EXPECT_NE(battle.Scenes().GetSceneByName("MainSagaGameplayScene"), nullptr);
        battle.Step();
        EXPECT_TRUE(battle.Resolve<GameplayStateController>().IsGameStarted());
    }
    audio.Dispose();
}

// The game's countdown template in a campaign battle: each show brings the stage difficulty banner
// with the current stage's label and keeps the daily-operation banner hidden; the hide takes the
// banner away.
TEST(CampaignBattleLoopTest, TheCampaignCountdownShowsTheStageDifficultyBanner) {
    CampaignBattle battle;
    battle.Step(5);
    // A registry and injectors of the test's own, filled with both the platform's and the battle's
    // UI components, because the template names components of both kinds.
    platform::ComponentRegistry registry;
    platform::di::ComponentInjectors injectors;
    platform::RegisterUiComponents(registry, injectors);
    RegisterBattleUiComponents(registry, injectors);
    std::ifstream file(platform::Assets::DefaultRoot() / "ui/battle/countdown.json");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto source = platform::Template::Parse(text, "ui/battle/countdown");
    ASSERT_NE(source, nullptr);
    platform::Scene& scene = battle.Scenes().CreateScene("countdown");
    // Each component is injected from the battle's container as the template is instantiated, so
    // the view works with the same level controller that the test asks.
    platform::GameObject* root = platform::Templates(registry).Instantiate(
        *source, scene, nullptr,
        [&](platform::Component& component) { injectors.Inject(component, battle.Container()); });
    ASSERT_NE(root, nullptr);
    platform::View& view = *root->GetComponent<platform::View>();
    ASSERT_TRUE(view.IsHidden());
    UIGoCountdownWidget& difficulty = *root->Find("difficulty")->GetComponent<UIGoCountdownWidget>();
    UIGoCountdownWidget& daily = *root->Find("daily_operation")->GetComponent<UIGoCountdownWidget>();
    ASSERT_EQ(battle.Resolve<LevelController>().GameMode(), EGameMode::MAIN_SAGA);
    EXPECT_TRUE(difficulty.IsActive()) << "the banners were refreshed when the view was made";
    EXPECT_FALSE(daily.IsActive());

    // The second round matters: the first hide switched the banner off, so the next show has to
    // bring it back by itself.
    for (int show = 0; show < 2; ++show) {
        view.Show(true);
        EXPECT_TRUE(difficulty.IsActive());
        EXPECT_FALSE(daily.IsActive());
        // The widget's own state and its object's active flag are checked separately, since a
        // widget could report itself active while its object stays switched off.
        EXPECT_TRUE(root->Find("difficulty")->ActiveSelf());
        EXPECT_FALSE(root->Find("daily_operation")->ActiveSelf());
        EXPECT_EQ(root->Find("difficulty/label")->GetComponent<platform::Text>()->DisplayedText(), "NORMAL")
            << "level 1's stage is a normal one";
        view.Hide(true);
        EXPECT_FALSE(difficulty.IsActive());
        EXPECT_FALSE(daily.IsActive());
        EXPECT_FALSE(root->Find("difficulty")->ActiveSelf());
    }
    // Takes the view down while the container its components were injected from still exists; the
    // battle disposes that container on leaving the test.
    platform::DestroyImmediate(*root);
}

TEST(CampaignBattleLoopTest, ANewBattleWithinTheUnloadDelayKeepsItsModeScene) {
    CampaignBattle battle;
    battle.Step(5);
    GameplayModeScenesController& scenes = battle.Resolve<GameplayModeScenesController>();
    scenes.LoadedSceneForGameMode(EGameMode::MAIN_SAGA).Forget();
    battle.Step(3);
    ASSERT_EQ(scenes.LoadedScene(), std::optional<int>(ModeSceneIndex));
    battle.SignalService().Raise("UI", "GoToMenu");
    // Half of the one-second delay, so the unload is pending but has not run when the scene is
    // asked for again.
    battle.StepSeconds(0.5);
    scenes.LoadedSceneForGameMode(EGameMode::MAIN_SAGA).Forget();
    // Steps well past the moment at which the first unload was due, so an unload that had survived
    // would show.
    battle.StepSeconds(2.0);
    EXPECT_EQ(scenes.LoadedScene(), std::optional<int>(ModeSceneIndex)) << "the pending unload was cancelled";
    EXPECT_NE(battle.Scenes().GetSceneByName("MainSagaGameplayScene"), nullptr);
}

TEST(CampaignBattleLoopTest, StartLevelAwayFromTheMainMenuWaitsForItAndStartsOnce) {
    CampaignBattle battle;
    battle.Step(5);
    // Written directly and not through Enter, so the player is elsewhere without any listener
    // having been told.
    battle.Navigation.Node = "UIStoreNode";
    GameStarterService& starter = battle.Resolve<GameStarterService>();
    starter.StartLevel();
    // A second press while the first still waits. It asks for the main tab again, hence 2
    // requests, but must not queue a second battle.
    starter.StartLevel();
    EXPECT_EQ(battle.BattleRequests, 0);
    EXPECT_EQ(battle.Navigation.MainTabRequests, 2);
    // Entering some other node is not enough; the start waits for the main menu node itself.
    battle.Navigation.Enter("UINavigationMenuNode");
    EXPECT_EQ(battle.BattleRequests, 0);
    battle.Navigation.Enter("UIMainMenuNode");
    // Entering the menu twice shows that the waiting start is used up by the first visit: the
    // count stays at 1.
    battle.Navigation.Enter("UIMainMenuNode");
    EXPECT_EQ(battle.BattleRequests, 1);
}

// A campaign battle the player is losing, with the real reinforcement offer and air drops.
class ReinforcementOfferBattle {
    // The drops' points come from the battle's generator, seeded from the shared one: seeded here
    // as --seed seeds it, so the battle the drop turns is the same in every run.
    bool _seeded = (app::RandomExtensions::Seed(SEED), true);

public:
    // Can stand below its use because a default member initializer sees the whole class. Another
    // value gives other drop points, and the win expected after an accepted offer may not follow
    // from them.
    static constexpr std::uint64_t SEED = 1;

    ReinforcementOfferBattle()
        : Battle(
              PlayerType::Second, nullptr,
              [this](platform::di::Container& container) {
                  // Popups is declared above Battle, so it already exists when Battle's
                  // constructor runs this function. The one object is bound under both interfaces.
                  container.BindInstance<Reinforcements::IReinforcementPopupSpawner>(Popups);
                  container.BindInstance<Reinforcements::IRewardedAdsState>(Popups);
                  Reinforcements::ReinforcementsModuleInstaller().InstallBindings(container);
              },
              LosingLevel) {
        IFightersReinforcement& offer = Battle.Resolve<IFightersReinforcement>();
        offer.ViewStarted.Subscribe([this] { ++ViewsStarted; });
        offer.ViewEnded.Subscribe([this] { ++ViewsEnded; });
        Battle.Resolve<FightersSpawner>().Spawned.Subscribe([this](const FighterSpawnInfo& info) {
            // A player's fighter without a spawner did not come out of a building, which is how
            // the dropped ones are told from those the buildings send.
            DroppedForPlayer += info.Owner == PlayerType::Player && info.Spawner == nullptr ? 1 : 0;
        });
        Battle.Step(5);
        Battle.Resolve<GameStarterService>().StartLevel();
        Battle.Step(6);
    }

    // Fights for the strong bots until the offer is up or the battle ends.
    void LoseUntilTheOffer() {
        // Stops on the attempt to spawn a popup, whether or not it succeeds. If no popup is ever
        // asked for, the fight goes on until the battle ends or 120 s have passed.
        Battle.Fight(PlayerType::Second, 120, [this] { return Popups.Spawns > 0; });
    }
    Reinforcements::FightersReinforcement& Offer() {
        return Battle.Resolve<Reinforcements::FightersReinforcement>();
    }
    float TimeScale() { return Battle.Resolve<platform::Clock>().TimeScale(); }

    FakeOfferPopups Popups;
    CampaignBattle Battle;
    int ViewsStarted = 0;
    int ViewsEnded = 0;
    int DroppedForPlayer = 0;
};

TEST(ReinforcementOfferBattleTest, AnAcceptedOfferFreezesTheBattleOnceDropsTheHelpAndTheBattleGoesOn) {
    ReinforcementOfferBattle offer;

    offer.LoseUntilTheOffer();
    ASSERT_EQ(offer.Popups.Spawns, 1) << "the loss showed the offer";
    EXPECT_EQ(offer.Popups.Popup.Shows, 1);
    EXPECT_EQ(offer.TimeScale(), 0.0f);
    EXPECT_TRUE(offer.Offer().IsOnShowing());
    EXPECT_EQ(offer.ViewsStarted, 1) << "the music hears the view start";
    EXPECT_TRUE(offer.Battle.Stops.empty());
    // The stepper goes on producing frames while the time scale is 0, so these 5 s give the loss
    // check many chances to ask again.
    offer.Battle.StepSeconds(5.0);
    EXPECT_EQ(offer.Popups.Spawns, 1) << "nothing more is asked while it shows";
    EXPECT_EQ(offer.TimeScale(), 0.0f);

    offer.Popups.Popup.Answer(true);
    // The answer completes the popup's task; the frames let the code waiting on it carry on before
    // the results are read.
    offer.Battle.Step(2);
    EXPECT_EQ(offer.TimeScale(), 1.0f);
    EXPECT_FALSE(offer.Offer().IsOnShowing());
    // Showing gives way to spawning without a gap, and this second state is what holds the loss
    // back until the fighters have landed.
    EXPECT_TRUE(offer.Offer().IsOnSpawning());
    EXPECT_EQ(offer.Offer().RequestsCount(), 1);
    EXPECT_EQ(offer.Popups.Popup.Hides, 1);
    EXPECT_EQ(offer.ViewsEnded, 1);
    EXPECT_EQ(offer.Popups.Planes, 1) << "the drop comes with planes";
    EXPECT_GT(offer.Popups.Drops, 0);
    EXPECT_NE(std::find(offer.Battle.Raised.begin(), offer.Battle.Raised.end(), "Accept"),
              offer.Battle.Raised.end());
    // The wait grows with the size of the delivery: 5 drops give 1.0 + 0.5 + 0.2 = 1.7 s. A fixed
    // time could end before the last drop on a map with more bot buildings.
    offer.Battle.StepSeconds(1.0 + 0.1 * offer.Popups.Drops + 0.2);
    EXPECT_GT(offer.DroppedForPlayer, 0) << "the player's fighters were dropped onto the bot buildings";
    EXPECT_TRUE(offer.Battle.Stops.empty()) << "the loss check waits for the delivery";

    // The drop onto every bot building turns this battle: the player takes the map back.
    offer.Battle.Fight(PlayerType::Second, 300);
    EXPECT_EQ(offer.Battle.Stops, (std::vector<StopType>{StopType::Win}));
    EXPECT_GT(offer.Battle.OwnedBy(PlayerType::Player), 0);
    EXPECT_EQ(offer.Popups.Spawns, 1);
    EXPECT_EQ(offer.TimeScale(), 1.0f);
}

TEST(ReinforcementOfferBattleTest, ARefusedOfferEndsTheBattleInALoss) {
    ReinforcementOfferBattle offer;
    offer.LoseUntilTheOffer();
    ASSERT_EQ(offer.Popups.Spawns, 1);

    offer.Popups.Popup.Answer(false);
    offer.Battle.Step(2);

    EXPECT_EQ(offer.Battle.Stops, (std::vector<StopType>{StopType::Lose}));
    EXPECT_EQ(offer.TimeScale(), 1.0f);
    EXPECT_EQ(offer.Offer().RequestsCount(), 0) << "a refusal is not counted";
    // No planes and no dropped fighters: a refusal must not start any part of the delivery.
    EXPECT_EQ(offer.Popups.Planes, 0);
    EXPECT_EQ(offer.DroppedForPlayer, 0);
}

TEST(ReinforcementOfferBattleTest, APopupThatCannotBeSpawnedLeavesTheBattleRunningAndLoses) {
    ReinforcementOfferBattle offer;
    // Set after the construction has started the battle but before the loss, which is early enough
    // because the switch is read when the popup is spawned.
    offer.Popups.FailToSpawn = true;

    offer.LoseUntilTheOffer();
    offer.Battle.Step(2);

    ASSERT_EQ(offer.Popups.Spawns, 1);
    EXPECT_EQ(offer.TimeScale(), 1.0f) << "the battle never stays frozen";
    EXPECT_FALSE(offer.Offer().IsOnShowing());
    EXPECT_EQ(offer.ViewsStarted, 1);
    // The view's start is announced even though no popup appears, so its end must follow as well;
    // equal counts keep listeners from waiting for an end that never comes.
    EXPECT_EQ(offer.ViewsEnded, 1) << "the music comes back";
    EXPECT_EQ(offer.Battle.Stops, (std::vector<StopType>{StopType::Lose}));
}

TEST(ReinforcementOfferBattleTest, WithRewardedAdsOffTheLossComesWithoutAnOffer) {
    ReinforcementOfferBattle offer;
    offer.Popups.AdsEnabled = false;

    // Spawns stays 0, so the helper's early exit never applies and the fight runs on to the loss
    // itself.
    offer.LoseUntilTheOffer();

    EXPECT_EQ(offer.Popups.Spawns, 0);
    EXPECT_EQ(offer.Battle.Stops, (std::vector<StopType>{StopType::Lose}));
}

// Points the first levels of the catalogue at a template that does not read.
std::function<void(LevelsContainer&)> BreakLevels(std::vector<std::string> ids) {
    // The list moves into the returned function, which can therefore be called after BreakLevels
    // has returned.
    return [ids = std::move(ids)](LevelsContainer& levels) {
        for (LevelConfig& level : levels.Levels()) {
            // An empty list selects every level, not none; the test without a loadable level uses
            // that.
            if (ids.empty() || std::find(ids.begin(), ids.end(), level.Id()) != ids.end()) {
                // Only the template key changes. The id and both sets of stage configs are carried
                // over, so the level keeps its place in the catalogue and fails only when its
                // template is read.
                level = LevelConfig(level.Id(), "levels/test/broken_stage", level.GetStagesConfigs(true),
                                    level.GetStagesConfigs(false));
            }
        }
    };
}

TEST(CampaignBattleLoopTest, AFirstLevelThatDoesNotLoadIsSkippedAndTheStartUpEnds) {
    testing_support::LogCapture log;
    CampaignBattle battle(PlayerType::Player, nullptr, {}, 1, BreakLevels({"level_01"}));

    // A few frames more than the usual 5, as a failed load comes before the one that succeeds.
    battle.Step(8);

    ASSERT_TRUE(GameplayController::IsInitialized());
    EXPECT_EQ(battle.Resolve<LevelController>().CurrentLevelId(), "level_02");
    // The loaded level and the saved number differ here on purpose: the skip is recorded by the
    // funnel controller, while the absolute number stays at 1.
    EXPECT_EQ(battle.Resolve<GameplayDataController>().AbsoluteLevelNum(), 1) << "progress is kept";
    EXPECT_TRUE(battle.Resolve<LevelsFunnelController>().IsSkipped("level_01"));
    EXPECT_TRUE(log.AnyWarningContains("the level template \"levels/test/broken_stage\" does not read"));
}

TEST(CampaignBattleLoopTest, WhenNoLevelLoadsTheStartUpEndsWithoutOneAndARetryFailsAgain) {
    testing_support::LogCapture log;
    CampaignBattle battle(PlayerType::Player, nullptr, {}, 1, BreakLevels({}));

    // Far more frames than a normal start needs, to leave room for failed loads before the
    // start-up gives up.
    battle.Step(200);

    ASSERT_TRUE(GameplayController::IsInitialized()) << "the loading screen does not wait for ever";
    LevelController& levels = battle.Resolve<LevelController>();
    // With no level present the helpers that go through Level() must not be used in this test.
    EXPECT_EQ(levels.CurrentLevel(), nullptr);
    EXPECT_TRUE(log.AnyWarningContains(
        "GameplayController->StartUp: level 1 could not be loaded; the menu opens without a level"));
    EXPECT_TRUE(log.AnyWarningContains("is not skipped: no other level has a stage"));

    int failures = 0;
    // Subscribed after the start-up, so its failures are not included and the count below belongs
    // to the retry alone.
    levels.LevelLoadFailed.Subscribe([&](const LevelLoadFailure&) { ++failures; });
    battle.Resolve<GameplayController>().ReloadLevel();
    battle.Step(5);

    // One reload reports one failure, and the start-up's outcome is unchanged: there is still no
    // current level.
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(levels.CurrentLevel(), nullptr);
}

}  // namespace
}  // namespace brevok::Gameplays
