// Daily-operations battles in the built game: a mission launched as the developer page does, won with
// the battle's development win and closed with the win screen's continue. The first win marks the
// mission and pays its win set; a replay pays the replay set and marks nothing; a battle whose day
// went by while it was played marks nothing on the new day and still pays the set it was launched
// with; campaign battles afterwards run without a modifier.
#include <gtest/gtest.h>

#include <string>

#include "battle/completion/GameplayCompleteHandler.h"
#include "battle/levels/ILevelController.h"
#include "battle/state/GameplayStateController.h"
#include "battle_rules/modifiers/BattleModifierService.h"
#include "composition/harness/ComposedGame.h"
#include "composition/harness/FingerScenarioTest.h"
#include "daily/operations/data/DailyOperationsCurrentRuntimeDataController.h"
#include "daily/operations/gameplay/DailyOperationsBattleContext.h"
#include "daily/operations/gameplay/DailyOperationsGameplayLauncher.h"
#include "daily/operations/queries/DailyOperationsStateQueryService.h"
#include "economy/currencies/Currency.h"
#include "economy/currencies/CurrencyManager.h"
#include "menu/seams/MenuEconomySeams.h"

namespace project {
namespace {

using namespace brevok::App::DailyOperations;
using brevok::Gameplays::EGameMode;

constexpr double FrameSeconds = 1.0 / 60.0;
constexpr const char* Continue = "MenuCanvas/WINScreen/continue/button";

class DailyOperationsBattleScenarioTest : public harness::FingerScenarioTest {
protected:
    void SetUp() override {
        // Past the first level, which the campaign may start on its own, and below the pre-battle
        // bonuses' level, so a started battle runs at once.
        Start(harness::ComposedGame::Settings{5, FrameSeconds, 3, {}});
        for (const char* path :
             {"GdprCanvas/GDPRWindow/panel/accept", "ConsentFormCanvas/ConsentForm/panel/accept_all"}) {
            ASSERT_TRUE(TapWhenShown(path)) << path;
        }
        // The sheets are applied by then, the day's operations among them.
        ASSERT_TRUE(StepUntil([this] { return Ready("MenuCanvas/MainMenu/play"); }, 60.0));
    }

    template <class T>
    T& Get() {
        return _game->Container().Resolve<T>();
    }

    void Launch(int mission) {
        Get<Gameplay::DailyOperationsGameplayLauncher>().StartMission(mission);
        auto& state = Get<brevok::Gameplays::GameplayStateController>();
        ASSERT_TRUE(StepUntil([&state] { return state.IsGameStarted(); }, 30.0));
        EXPECT_EQ(Get<brevok::Gameplays::ILevelController>().GameMode(), EGameMode::DAILY_OPERATIONS);
    }

    void WinAndContinue() {
        // What the battle's development "win" button does.
        Get<brevok::Gameplays::GameplayCompleteHandler>().Win();
        ASSERT_TRUE(TapWhenShown(Continue));
        auto& context = Get<Gameplay::DailyOperationsBattleContext>();
        ASSERT_TRUE(StepUntil([&context] { return !context.HasCurrentBattle(); }, 30.0));
        // Back in the main menu, where missions are launched from.
        ASSERT_TRUE(StepUntil([this] { return Ready("MenuCanvas/MainMenu/play"); }, 30.0));
    }

    // The soft of a reward set as the win screen pays it for the day's level.
    int SoftOf(const std::string& rewardsId) {
        project::Rewards::RewardDataList rewards;
        if (!Get<DailyOperationsStateQueryService>().TryGetRewardsDataById(rewardsId, rewards)) {
            return 0;
        }
        const int level = Get<Data::DailyOperationsCurrentRuntimeDataController>()
                              .CurrentRuntimeData()
                              .GeneratedFromAbsoluteLevelNum;
        int soft = 0;
        for (const auto& reward : Get<brevok::Menu::IMenuRewards>().ParseRewards(rewards, level)) {
            if (reward.RewardType == project::Rewards::ERewardType::CURRENCY && reward.RewardId == "Soft") {
                soft += reward.RewardAmount;
            }
        }
        return soft;
    }

    double Soft() { return Get<Quenby::Currencies::CurrencyManager>().GetCurrency("Soft")->Amount(); }

    const Data::DailyOperationsRuntimeData& Day() {
        return Get<Data::DailyOperationsCurrentRuntimeDataController>().CurrentRuntimeData();
    }
};

TEST_F(DailyOperationsBattleScenarioTest, TheFirstWinMarksTheMissionAndPaysItsWinSet) {
    Launch(1);
    const Gameplay::DailyOperationsBattleSetupData setup =
        Get<Gameplay::DailyOperationsBattleContext>().CurrentSetup();
    EXPECT_EQ(Get<brevok::Gameplays::BattleModifiers::BattleModifierService>().CurrentModifierType(),
              setup.ModifierType);
    const double before = Soft();

    WinAndContinue();

    EXPECT_DOUBLE_EQ(Soft() - before, SoftOf(setup.WinRewardsId));
    EXPECT_TRUE(Day().IsMissionCompleted(1));
    EXPECT_EQ(Day().CurrentDayLevelCount, 1);
    // The campaign's next battles run without the day's modifier.
    EXPECT_EQ(Get<brevok::Gameplays::BattleModifiers::BattleModifierService>().SelectedModifierType(),
              brevok::Gameplays::BattleModifiers::EBattleModifierType::NONE);
}

TEST_F(DailyOperationsBattleScenarioTest, AReplayWinPaysTheReplaySetAndChangesNoCompletion) {
    Launch(1);
    WinAndContinue();
    const auto missionsBefore = Day().Missions;
    Launch(1);
    const Gameplay::DailyOperationsBattleSetupData replay =
        Get<Gameplay::DailyOperationsBattleContext>().CurrentSetup();
    ASSERT_TRUE(replay.WasMissionCompleted);
    int updates = 0;
    auto& runtime = Get<Data::DailyOperationsCurrentRuntimeDataController>();
    const auto subscription = runtime.DataUpdated.Subscribe([&updates](bool) { ++updates; });
    const double before = Soft();

    WinAndContinue();

    runtime.DataUpdated.Unsubscribe(subscription);
    EXPECT_DOUBLE_EQ(Soft() - before, SoftOf(replay.ReplayRewardsId));
    EXPECT_EQ(updates, 0);
    EXPECT_EQ(Day().Missions, missionsBefore);
    EXPECT_EQ(Day().CurrentDayLevelCount, 2);
}

TEST_F(DailyOperationsBattleScenarioTest, ABattleWhoseDayWentByMarksNothingAndStillPaysItsSet) {
    Launch(1);
    // The battle was launched on a day that is now gone: the held day and the battle both say yesterday.
    auto& runtime = Get<Data::DailyOperationsCurrentRuntimeDataController>();
    Data::DailyOperationsRuntimeData yesterday = runtime.CurrentRuntimeData();
    app::DateTime date;
    ASSERT_TRUE(yesterday.LastGeneratedLocalDate().TryAddTicks(-app::DateTime::TicksPerDay, date));
    yesterday.SetLastGeneratedLocalDate(date);
    runtime.UpdateCurrentRuntimeData(yesterday, true);
    auto& context = Get<Gameplay::DailyOperationsBattleContext>();
    Gameplay::DailyOperationsBattleSetupData setup = context.CurrentSetup();
    setup.GeneratedLocalDate = date;
    context.SetCurrentBattle(setup);
    const double before = Soft();

    WinAndContinue();

    EXPECT_DOUBLE_EQ(Soft() - before, SoftOf(setup.WinRewardsId));
    (void)Get<DailyOperationsStateQueryService>().GetCurrentStateSnapshot();
    EXPECT_FALSE(Day().LastGeneratedLocalDate() == date);
    EXPECT_FALSE(Day().IsMissionCompleted(1));
}

}  // namespace
}  // namespace project
