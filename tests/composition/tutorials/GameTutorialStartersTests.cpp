// The game's tutorial starters over the composed game: each starts on its own condition only, and
// the leader-ability tutorial holds the battle (no production, no bot sends, back button locked)
// from the moment the player's cooldown has run out until it ends, however it ends.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "abilities/leader/AbilityCooldownTimer.h"
#include "abilities/leader/AbilityConfig.h"
#include "abilities/leader/LeaderAbilityService.h"
#include "abilities/leader/tutorials/AbilityUseTutorialStarter.h"
#include "abilities/skills/ISkillsSkinsSource.h"
#include "app/types/EUpgradeType.h"
#include "app/types/PlayerType.h"
#include "battle/buildings/Building.h"
#include "battle/completion/GameplayCompleteHandler.h"
#include "battle/fighters/FighterSpawnInfo.h"
#include "battle/fighters/IFightersSpawner.h"
#include "battle/levels/LevelController.h"
#include "battle/levels/LevelInfo.h"
#include "battle/population/Population.h"
#include "battle/progress/GameplayDataController.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/signals/UISignals.h"
#include "battle/state/GameplayStateController.h"
#include "composition/support/ComposedCampaign.h"
#include "core_upgrades/perks/model/PerkActiveStateDetector.h"
#include "core_upgrades/perks/tutorials/ClaimPerkTutorialStarter.h"
#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "menu/shell/BackButtonWrapper.h"
#include "menu/shell/UIRemoteConfigs.h"
#include "menu/tutorials/TutorialStepSystem.h"
#include "menu/tutorials/TutorialSystem.h"
#include "platform/store/ISettingsStore.h"
#include "quests/game/tutorials/ClaimQuestsRewardTutorialStarter.h"
#include "quests/library/model/EQuestState.h"
#include "quests/library/model/QuestWrapper.h"
#include "quests/library/model/QuestsContainer.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "skins/boosters/BoosterInventoryService.h"
#include "skins/boosters/tutorials/OnboardingBoosterTutorialStarter.h"
#include "skins/inventory/SkinDataProvider.h"
#include "skins/inventory/tutorials/LeaderEquipTutorialStarter.h"
#include "skins/manager/SkinsManager.h"
#include "skins/skin_system/BrevokSkin.h"
#include "skins/skin_system/FragmentsController.h"
#include "skins/skin_system/SkinLockStateService.h"
#include "skins/skin_system/SkinSystem.h"
#include "skins/upgrades/PlayerUpgradesDataProvider.h"
#include "skins/upgrades/UpgradesController.h"
#include "support/LogCapture.h"

namespace project {
namespace {

using composition_testing::ComposedCampaign;
using Dravik::Tutorials::TutorialSystem;
using namespace brevok;
using namespace brevok::App::Tutorials;

// Builds a starter config that is switched on and uses one id both as the starter's and as the
// tutorial's, so a test fills in just the fields its own condition reads. T must have the three
// fields set here.
template <class T>
T Enabled(std::string id) {
    T config;
    config._isEnabled = true;
    // The id is copied here and moved on the next line. With the two swapped, the starter id would
    // be taken from a moved-from string.
    config._starterId = id;
    config._tutorialId = std::move(id);
    return config;
}

// The id must name a skin whose object is a BrevokSkin: the dynamic_cast gives null for a skin of
// another type just as for a null lookup result, and the expectation prints the id in both cases.
Skins::BrevokSkin& SkinById(platform::di::Container& container, std::string_view id) {
    auto* skin = dynamic_cast<Skins::BrevokSkin*>(container.Resolve<Quenby::SkinSystem::SkinSystem>().TryGetSkinById(id));
    EXPECT_NE(skin, nullptr) << id;
    return *skin;
}

TEST(GameTutorialStartersTest, PerksOnlyWhileSoftPaysAllThreeNextUpgradesAndNoneIsAboveLevelOne) {
    ComposedCampaign game(10);
    ASSERT_TRUE(ComposedCampaign::IsLoaded());
    platform::di::Container& c = game.Container();
    auto& upgrades = c.Resolve<Skins::Upgrades::UpgradesController>();
    c.Resolve<CoreUpgrades::Perks::PerkActiveStateDetector>().AlwaysShowPerks();
    ClaimPerkTutorialStarter starter(Enabled<ClaimPerkTutorialStarterConfig>("claim_perk_case"), c.Resolve<TutorialSystem>(),
                                     c.Resolve<Menu::UIRemoteConfigs>(), c.Resolve<Gameplays::GameplayDataController>(),
                                     upgrades, c.Resolve<Quenby::Currencies::CurrencyManager>(),
                                     c.Resolve<CoreUpgrades::Perks::PerkActiveStateDetector>());
    starter.Initialize();
    Quenby::Currencies::Currency& soft = *c.Resolve<Quenby::Currencies::CurrencyManager>().GetCurrency("Soft");
    // Ends as the highest of the three next costs, not their sum, because the starter asks whether
    // the balance covers each upgrade taken alone. With costs of 100, 120 and 150 it becomes 150:
    // a balance of 150 passes and 149 fails, though 149 still pays for the two cheaper ones.
    int dearest = 0;
    for (app::EUpgradeType type : {app::EUpgradeType::Start, app::EUpgradeType::Spawn, app::EUpgradeType::Limit}) {
        dearest = std::max(dearest, upgrades.GetUpgradeCost(type));
    }
    // Sets an absolute balance: it spends whatever is held and then earns the amount. Earning
    // alone would add to the soft the composed game started with, and the check one below the
    // highest cost would no longer sit on the boundary.
    const auto setSoft = [&soft](double amount) {
        soft.Spend(soft.Amount(), true);
        soft.Earn(amount, true);
    };

    setSoft(dearest);
    EXPECT_TRUE(starter.CanBeStarted({})) << "pays every one of the three";
    setSoft(dearest - 1);
    EXPECT_FALSE(starter.CanBeStarted({})) << "one of the three is out of reach";
    // Ten times the highest cost leaves ample soft, so the refusal after the level goes up is
    // meant to come from the level and not from the price.
    setSoft(dearest * 10);
    c.Resolve<Skins::Upgrades::PlayerUpgradesDataProvider>().IncUpgradeLevel(app::EUpgradeType::Spawn, 2);
    EXPECT_FALSE(starter.CanBeStarted({})) << "Spawn is above level 1";
    // Pairs with Initialize above and runs while the game that owns the services handed to the
    // starter is still alive.
    starter.Dispose();
}

// Drives a real daily quest through its states by hand and asks the same starter after each
// change, so the answer has to follow the quest's current state and not the one it had when the
// starter was built.
TEST(GameTutorialStartersTest, QuestsOnlyWhileTheQuestIsCompletedNotAvailableNorCollected) {
    ComposedCampaign game(10);
    ASSERT_TRUE(ComposedCampaign::IsLoaded());
    platform::di::Container& c = game.Container();
    const auto& quests = c.Resolve<Dravik::Quests::QuestsContainer>().GetAllByType("daily_quest");
    ASSERT_FALSE(quests.empty());
    // The first daily quest will do, since the config below takes its id from it. The assertion
    // above keeps front() from being called on an empty collection.
    Dravik::Quests::QuestWrapper& quest = *quests.front();
    auto config = Enabled<ClaimQuestsRewardTutorialStarterConfig>("quests_case");
    config._questCollectionId = "daily_quest";
    config._questId = quest.Id();
    config._isRequireQuests = true;
    ClaimQuestsRewardTutorialStarter starter(config, c.Resolve<TutorialSystem>(),
                                             c.Resolve<Dravik::Quests::QuestsContainer>(),
                                             c.Resolve<Dravik::Quests::QuestSystemsController>());
    using State = Dravik::Quests::EQuestState;
    // The one state that starts the tutorial stands between two that do not, so the answer has to
    // turn true and then false again on a single starter.
    const struct {
        State state;
        bool starts;
    } cases[] = {{State::AVAILABLE, false}, {State::COMPLETED, true}, {State::COLLECTED, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(static_cast<int>(each.state));
        quest.ChangeState(each.state);
        EXPECT_EQ(starter.CanBeStarted({}), each.starts);
    }
    config._questId = "no_such_quest";
    // The loop left the quest COLLECTED, which refuses by itself. Putting it back to COMPLETED,
    // the state that passed, leaves the unknown id as the difference from the passing case.
    quest.ChangeState(State::COMPLETED);
    ClaimQuestsRewardTutorialStarter unknown(config, c.Resolve<TutorialSystem>(),
                                             c.Resolve<Dravik::Quests::QuestsContainer>(),
                                             c.Resolve<Dravik::Quests::QuestSystemsController>());
    EXPECT_FALSE(unknown.CanBeStarted({})) << "no such quest";
}

TEST(GameTutorialStartersTest, LeaderEquipOnlyWhileTheDefaultLeaderLeads) {
    ComposedCampaign game(10);
    ASSERT_TRUE(ComposedCampaign::IsLoaded());
    platform::di::Container& c = game.Container();
    Skins::BrevokSkin& captain = SkinById(c, "leader_captain");
    // Unlocks the target and supplies far more fragments and soft than the test counts on, so that
    // the captain can be upgraded and the first check depends on who leads.
    c.Resolve<Skins::SkinLockStateService>().SetLockedState(captain, false);
    c.Resolve<Skins::FragmentsStorage>().SetFragmentsFor("leader_captain", 10000);
    c.Resolve<Quenby::Currencies::CurrencyManager>().GetCurrency("Soft")->Earn(1000000, true);
    auto config = Enabled<LeaderEquipTutorialStarterConfig>("leader_case");
    config._targetLeaderSkinId = "leader_captain";
    LeaderEquipTutorialStarter starter(config, c.Resolve<TutorialSystem>(), c.Resolve<Quenby::SkinSystem::SkinSystem>(),
                                       c.Resolve<Inventory::SkinDataProvider>(),
                                       c.Resolve<Gameplays::GameplayDataController>(), c.Resolve<Menu::UIRemoteConfigs>());
    ASSERT_TRUE(starter.CanBeStarted({})) << "the default leader leads, the captain waits to be upgraded";

    // The marshal is neither the default leader nor the target. The captain's lock, fragments and
    // the soft are not touched here, so the change of leader is what turns the answer.
    c.Resolve<Quenby::SkinSystem::SkinSystem>().SelectSkin(SkinById(c, "leader_marshal"), false);
    EXPECT_FALSE(starter.CanBeStarted({})) << "a non-default leader was chosen";

    config._targetLeaderSkinId = "no_such_leader";
    LeaderEquipTutorialStarter unknown(config, c.Resolve<TutorialSystem>(), c.Resolve<Quenby::SkinSystem::SkinSystem>(),
                                       c.Resolve<Inventory::SkinDataProvider>(),
                                       c.Resolve<Gameplays::GameplayDataController>(), c.Resolve<Menu::UIRemoteConfigs>());
    EXPECT_FALSE(unknown.CanBeStarted({}));
}

// Walks through lock and booster one change at a time: locked with 0 boosters refuses, locked with
// 1 starts, unlocked with 1 refuses. Each step differs from the one before in a single condition.
TEST(GameTutorialStartersTest, OnboardingBoosterOnlyWhileTheTargetIsLockedAndABoosterIsHeldAndAnUnknownTargetIsLogged) {
    ComposedCampaign game(4);
    ASSERT_TRUE(ComposedCampaign::IsLoaded());
    platform::di::Container& c = game.Container();
    auto& boosters = c.Resolve<Boosters::BoosterInventoryService>();
    auto& locks = c.Resolve<Skins::SkinLockStateService>();
    Skins::BrevokSkin& marshal = SkinById(c, "leader_marshal");
    auto config = Enabled<OnboardingBoosterTutorialStarterConfig>("onboarding_case");
    config._boosterId = "onboarding_booster_1";
    config._targetLeaderSkinId = "leader_marshal";
    // Takes the config as a parameter, so the unknown-target case can build a second starter after
    // the config has been edited, with the same services as the first.
    const auto make = [&](const OnboardingBoosterTutorialStarterConfig& cfg) {
        return std::make_unique<OnboardingBoosterTutorialStarter>(
            cfg, c.Resolve<TutorialSystem>(), boosters, c.Resolve<Gameplays::GameplayDataController>(), locks,
            c.Resolve<Quenby::SkinSystem::SkinSystem>(), c.Resolve<Menu::UIRemoteConfigs>());
    };
    auto starter = make(config);
    // Empties the inventory whatever the game started with, so the first check really sees no
    // booster. Take is skipped when there is nothing to remove.
    if (const int held = boosters.GetAmount("onboarding_booster_1"); held > 0) {
        boosters.Take("onboarding_booster_1", held);
    }
    locks.SetLockedState(marshal, true);
    EXPECT_FALSE(starter->CanBeStarted({})) << "no booster held";
    boosters.Add("onboarding_booster_1", 1);
    EXPECT_TRUE(starter->CanBeStarted({}));
    locks.SetLockedState(marshal, false);
    EXPECT_FALSE(starter->CanBeStarted({})) << "the target leader is unlocked";

    config._targetLeaderSkinId = "no_such_leader";
    auto unknown = make(config);
    // The capture begins after the starter has been built, so the warning looked for below has to
    // come from CanBeStarted itself.
    testing_support::LogCapture log;
    // Starts as true so that the check for false passes only if the call returned and assigned its
    // answer; a throw would leave it true and fail both expectations.
    bool answer = true;
    EXPECT_NO_THROW(answer = unknown->CanBeStarted({}));
    EXPECT_FALSE(answer);
    EXPECT_TRUE(log.AnyWarningContains("no skin 'no_such_leader'"));
}

TEST(GameTutorialStartersTest, AMissingBoostersGroupAtTheStoreStepIsLoggedAndCancelsReleasingTheBackButton) {
    ComposedCampaign game(4);
    ASSERT_TRUE(ComposedCampaign::IsLoaded());
    platform::di::Container& c = game.Container();
    auto& tutorials = c.Resolve<TutorialSystem>();
    auto& steps = c.Resolve<Dravik::Tutorials::TutorialStepSystem>();
    auto& back = c.Resolve<Menu::BackButtonWrapper>();
    ASSERT_TRUE(tutorials.TryStart("onboarding_booster"));
    // The lock is confirmed before the failing step; without this, finding the button free at the
    // end would not show that the cancel released it.
    ASSERT_TRUE(back.IsStrongDisabled());
    testing_support::LogCapture log;

    // The store never opened, so its boosters group is nowhere to be found.
    EXPECT_NO_THROW(steps.ProceedNextStep(steps.GetCurrentStep()));

    // Exactly one error is expected. The text stops at the opening quote, so the check does not
    // depend on which group id is printed after it.
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "Onboarding booster tutorial cannot find store group '"), 1);
    EXPECT_FALSE(tutorials.IsTutorialActive());
    EXPECT_FALSE(back.IsStrongDisabled());
    // Being inactive is not enough: a tutorial that ended through an error must not be recorded as
    // finished either.
    EXPECT_FALSE(tutorials.IsTutorialFinished("onboarding_booster"));
}

// A campaign battle at level 4 whose player leads with an ability leader.
class AbilityBattle {
public:
    // Composing the game and loading the level both happen in this initializer. Fatal gtest
    // assertions cannot be used in a constructor, so whether the load succeeded is checked at the
    // start of the next method.
    AbilityBattle() : _game(4) {}

    // Call once, before stepping. It returns void because the ASSERT macros need that, and a
    // failed one leaves only this method, not the calling test.
    void StartBattleWithAbilityLeader() {
        ASSERT_TRUE(ComposedCampaign::IsLoaded());
        auto& c = _game.Container();
        c.Resolve<Quenby::SkinSystem::SkinSystem>().SelectSkin(SkinById(c, "leader_marshal"), false);
        // The level is already loaded by now, so the player's skins are selected again after the
        // leader has changed; the last assertion here checks that the battle's skin data then
        // holds a leader ability.
        c.Resolve<Skins::SkinsManager>().SelectPlayerSkins();
        auto& ui = c.Resolve<Gameplays::EventUIDispatcher>();
        // These two signals stand in for the countdown of the battle's interface, in the order in
        // which they would follow each other; the state controller must report a started game
        // right after them.
        ui.RaiseStreamSignal(Gameplays::Signals::UI::CountdownFinished);
        ui.RaiseStreamSignal(Gameplays::Signals::UI::Started);
        ASSERT_TRUE(c.Resolve<Gameplays::GameplayStateController>().IsGameStarted());
        ASSERT_NE(c.Resolve<Skills::ISkillsSkinsSource>().GetSkinsDataByPlayer(app::PlayerType::Player).LeaderAbility.Ability,
                  nullptr);
    }
    // Steps until the tutorial runs; false when it has not within limit seconds.
    bool StepUntilTutorial(double limit) {
        // The limit is in game time, so 60.0 allows about 3600 frames of 1/60 s. A tutorial that
        // is already active costs no step, and the state is read again after the loop, so one that
        // starts on the very last frame still counts.
        auto& tutorials = _game.Container().Resolve<TutorialSystem>();
        for (double t = 0; t < limit && !tutorials.IsTutorialActive(); t += ComposedCampaign::Frame) {
            _game.Step();
        }
        return tutorials.IsTutorialActive();
    }
    // Advances game time without sleeping: 2.0 is about 120 frames. The sum is in floating point,
    // so do not rely on an exact frame count.
    void StepSeconds(double seconds) {
        for (double t = 0; t < seconds; t += ComposedCampaign::Frame) {
            _game.Step();
        }
    }
    // A snapshot in the order of the level's building list, which lets two of them be compared
    // entry by entry with ==. It needs a loaded level.
    std::vector<int> Populations() {
        std::vector<int> result;
        for (Gameplays::Building* building :
             _game.Container().Resolve<Gameplays::LevelController>().CurrentLevel()->CurrentBuildings()) {
            result.push_back(building->GetPopulation().CurrentPopulation());
        }
        return result;
    }

    ComposedCampaign _game;
};

TEST(AbilityTutorialTest, StartsWhenThePlayersCooldownHasRunOutAndHoldsProductionTheBotsAndTheBackButton) {
    AbilityBattle battle;
    battle.StartBattleWithAbilityLeader();
    auto& c = battle._game.Container();
    auto& tutorials = c.Resolve<TutorialSystem>();
    auto& back = c.Resolve<Menu::BackButtonWrapper>();
    auto& timer = c.Resolve<Abilities::AbilityCooldownTimer>();
    auto& store = c.Resolve<platform::ISettingsStore>();
    int botSends = 0;
    // Owners that come after Player in the enum are counted as bots. The comparison adds 1 for
    // such a spawn and 0 for the player's own.
    const platform::SubscriptionId sends = c.Resolve<Gameplays::IFightersSpawner>().Spawned.Subscribe(
        [&botSends](const Gameplays::FighterSpawnInfo& info) { botSends += info.Owner > app::PlayerType::Player; });

    ASSERT_TRUE(battle.StepUntilTutorial(60.0)) << "the tutorial starts once the cooldown has run out";
    Abilities::TimerProgressModel progress;
    ASSERT_TRUE(timer.TryGetTimerProgress(app::PlayerType::Player, progress));
    // Read with no step after the tutorial was seen active, so an expired timer here shows that
    // the start did not come before the end of the cooldown.
    EXPECT_TRUE(progress.IsExpired());
    EXPECT_TRUE(back.IsStrongDisabled());
    const std::vector<int> held = battle.Populations();
    // Bots were free to send while the cooldown ran, so the count restarts here and covers just
    // the held stretch of about 120 frames.
    botSends = 0;
    battle.StepSeconds(2.0);
    EXPECT_EQ(battle.Populations(), held) << "no building produces, no bot sends";
    EXPECT_EQ(botSends, 0);
    // The handler holds a reference to the local counter, which is destroyed before the battle
    // because it was declared later. Unsubscribing keeps the game from calling into a dead
    // variable.
    c.Resolve<Gameplays::IFightersSpawner>().Spawned.Unsubscribe(sends);
    tutorials.StopTutorial(false);
    EXPECT_FALSE(back.IsStrongDisabled());
    // Looks for the key and not for its value, so even a stored 0 would fail.
    EXPECT_FALSE(store.HasKey(TutorialSystem::FinishedKey("ability_use"))) << "a cancel writes nothing";
}

TEST(AbilityTutorialTest, EveryEndReleasesTheBattleAndOnlyTheAbilityTapWritesTheFlag) {
    enum class End { AbilityTapped, Cancelled, BattleWon };
    // The two flags vary separately: a tap finishes the tutorial and the battle goes on, a cancel
    // leaves it unfinished while the battle goes on, and a win leaves it unfinished with the
    // battle over.
    const struct {
        const char* name;
        End end;
        bool finished;
        bool battleGoesOn;
    } cases[] = {{"the player taps the ability", End::AbilityTapped, true, true},
                 {"cancelled from the developer page", End::Cancelled, false, true},
                 {"the battle is won during it", End::BattleWon, false, false}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        // Each case gets a new game in its own temporary folder, so the finished flag written by
        // the tap case cannot reach the later ones.
        AbilityBattle run;
        run.StartBattleWithAbilityLeader();
        auto& c = run._game.Container();
        auto& tutorials = c.Resolve<TutorialSystem>();
        ASSERT_TRUE(run.StepUntilTutorial(60.0));
        // Taken while the battle is still held, as the base for the comparison after the release.
        const std::vector<int> held = run.Populations();

        switch (each.end) {
            case End::AbilityTapped: {
                const auto* ability = c.Resolve<Skills::ISkillsSkinsSource>()
                                          .GetSkinsDataByPlayer(app::PlayerType::Player)
                                          .LeaderAbility.Ability;
                // The request uses the skill type of the leader's own ability. The pointer can be
                // followed because the battle's start asserted that it is not null.
                EXPECT_TRUE(c.Resolve<Abilities::LeaderAbilityService>().TryRequestAbility(app::PlayerType::Player,
                                                                                            ability->SkillType()));
                break;
            }
            case End::Cancelled:
                tutorials.StopTutorial(false);
                break;
            case End::BattleWon:
                // Nothing here tells the tutorial to stop: it has to end itself in answer to the
                // win.
                c.Resolve<Gameplays::GameplayCompleteHandler>().Win();
                break;
        }

        // No frame is stepped between the end and these checks, so the tutorial and the button
        // lock must be released within the call that ended it.
        EXPECT_FALSE(tutorials.IsTutorialActive());
        EXPECT_FALSE(c.Resolve<Menu::BackButtonWrapper>().IsStrongDisabled());
        EXPECT_EQ(tutorials.IsTutorialFinished("ability_use"), each.finished);
        EXPECT_EQ(c.Resolve<Gameplays::GameplayStateController>().IsGameStarted(), each.battleGoesOn);
        // A won battle has nothing left to resume, so just the other two cases are stepped on.
        // About 180 frames must change at least one building's population from the held snapshot.
        if (each.battleGoesOn) {
            run.StepSeconds(3.0);
            EXPECT_NE(run.Populations(), held) << "production and the bots go on";
        }
    }
}

TEST(AbilityTutorialTest, ABattleThatStopsBeforeTheCooldownRunsOutStartsNothing) {
    AbilityBattle battle;
    battle.StartBattleWithAbilityLeader();
    auto& c = battle._game.Container();
    auto& starter = c.Resolve<AbilityUseTutorialStarter>();
    // Asserted first so that the false after the win means the win ended the wait, and not that
    // the starter had never begun to wait.
    ASSERT_TRUE(starter.IsWaiting());

    c.Resolve<Gameplays::GameplayCompleteHandler>().Win();

    EXPECT_FALSE(starter.IsWaiting());
    // Steps on for about 1800 frames after the win, so a start that merely came late would be
    // caught too.
    EXPECT_FALSE(battle.StepUntilTutorial(30.0));
}

}  // namespace
}  // namespace project
