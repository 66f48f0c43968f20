/*
 * Checks what the query and progress services report about the current day and how they change it.
 * The tests mostly call them without generating a day first, since these services make the day on
 * demand from the rig's config and clock. A battle setup carries the date of its day, and that
 * date decides later whether a completion still counts. The results are compared with the shared
 * runtime data and its saved JSON.
 */
#include "daily/operations/queries/DailyOperationsStateQueryService.h"

#include <gtest/gtest.h>

#include "daily/operations/support/DailyOperationsRig.h"
#include "support/LogCapture.h"

namespace {

using namespace daily_operations_testing;

class DailyOperationsStateQueryServiceTest : public ::testing::Test {
protected:
    DailyOperationsRig rig;
    // Counts the update events since SetUp, including the one for a newly made day, so tests
    // compare it with an earlier reading and not with a fixed number.
    int updates = 0;

    void SetUp() override {
        rig.runtimeData.DataUpdated.Subscribe([this](bool) { ++updates; });
    }
};

TEST_F(DailyOperationsStateQueryServiceTest, FirstQuestionMakesTheDayAndTheDayEndsAtLocalMidnight) {
    const auto snapshot = rig.queries.GetCurrentStateSnapshot();

    EXPECT_EQ(snapshot.GeneratedDate, app::DateTime::FromParts(2025, 3, 7));
    EXPECT_EQ(snapshot.OperationId, 1);
    EXPECT_EQ(snapshot.GeneratedFromAbsoluteLevelNum, 12);
    EXPECT_EQ(snapshot.Missions,
              (std::vector<brevok::App::DailyOperations::Queries::DailyOperationsMissionStateData>{
                  {1, false}, {2, false}}));
    // The end is the midnight after the clock's date. One second into 8 March it is already 9
    // March, although the snapshot above was made for the 7th.
    rig.clock.now = app::DateTime::FromParts(2025, 3, 8, 0, 0, 1);
    EXPECT_EQ(rig.queries.GetCurrentDayEndTime(), app::DateTime::FromParts(2025, 3, 9));
}

// Disabling works on what is shown, not on what is rolled: the snapshot and the battle setup say
// NONE, while the runtime data and the history keep the real modifier.
TEST_F(DailyOperationsStateQueryServiceTest, DisabledModifiersShowNoneWhileTheRolledOneIsKept) {
    rig.config.SetBalance(10, true);

    const auto snapshot = rig.queries.GetCurrentStateSnapshot();
    const auto setup = rig.queries.CreateBattleSetupData(1);

    EXPECT_EQ(snapshot.ModifierType, EBattleModifierType::NONE);
    EXPECT_EQ(setup.ModifierType, EBattleModifierType::NONE);
    EXPECT_NE(rig.runtimeData.CurrentRuntimeData().CurrentModifierType, EBattleModifierType::NONE);
    EXPECT_EQ(rig.runtimeData.UsedModifierTypesHistory().front(),
              rig.runtimeData.CurrentRuntimeData().CurrentModifierType);
}

// The config has to be replaced before the first setup, because that call generates the day from
// it.
TEST_F(DailyOperationsStateQueryServiceTest, BattleSetupCountsEveryLaunchAndCarriesTheMissionAndTheDay) {
    rig.config.OperationsConfig().SetBalance(
        {{1,
          {Mission(1, ECombatObjectiveType::SKIRMISH), Mission(2, ECombatObjectiveType::DOMINATION),
           Mission(3, ECombatObjectiveType::CAPITAL)}}});
    // Mission 3 finds no level and is skipped, so mission 2 is the last one.
    rig.config.LevelsConfig().SetBalance({{"level_a", 1, "fronts"}});
    rig.config.ObjectiveGroupsConfig().SetBalance(
        {{"fronts", {ECombatObjectiveType::SKIRMISH, ECombatObjectiveType::DOMINATION}}});
    testing_support::LogCapture log;

    const auto first = rig.queries.CreateBattleSetupData(2);
    // Completing the mission between the launches shows that WasMissionCompleted describes the
    // state at launch: false in the first setup, true in the replay.
    ASSERT_TRUE(rig.progress.TrySetMissionCompleted(2, true));
    const auto replay = rig.queries.CreateBattleSetupData(2);

    EXPECT_EQ(first.LevelCount, 1);
    EXPECT_EQ(replay.LevelCount, 2);
    EXPECT_FALSE(first.WasMissionCompleted);
    EXPECT_TRUE(replay.WasMissionCompleted);
    EXPECT_TRUE(first.IsLastMission);
    EXPECT_EQ(first.ObjectiveType, ECombatObjectiveType::DOMINATION);
    EXPECT_EQ(first.Bots.MaxCount, 2);
    EXPECT_EQ(first.LevelSelection, (Data::DailyOperationsLevelSelection{"level_a", 0, 0}));
    EXPECT_EQ(first.GeneratedFromAbsoluteLevelNum, 12);
    EXPECT_EQ(first.GeneratedLocalDate, app::DateTime::FromParts(2025, 3, 7));
    EXPECT_TRUE(first.PlayerSkinsSnapshot.IsValid());
    EXPECT_EQ(rig.Saved()["CurrentRuntimeData"]["CurrentDayLevelCount"], 2);
    // The mission is checked before the launch is counted. Both refusals throw and leave the count
    // at 2, so a failed start does not use up a level number.
    EXPECT_THROW((void)rig.queries.CreateBattleSetupData(3), std::logic_error) << "skipped at generation";
    EXPECT_THROW((void)rig.queries.CreateBattleSetupData(7), std::logic_error) << "not configured";
    EXPECT_EQ(rig.runtimeData.CurrentRuntimeData().CurrentDayLevelCount, 2)
        << "a refused launch counts nothing";
}

TEST_F(DailyOperationsStateQueryServiceTest, RewardSetsMatchIgnoringLetterCaseAndAMissingOneIsReported) {
    rig.config.WinRewardsConfig().SetBalance({{"Mission_Win", SoftRewards(100)}});
    project::Rewards::RewardDataList rewards;

    EXPECT_EQ(rig.queries.GetRewardsDataById("MISSION_WIN").front()->RewardAmount(), 100);
    EXPECT_TRUE(rig.queries.TryGetRewardsDataById("mission_win", rewards));
    EXPECT_EQ(rewards.size(), 1u);
    EXPECT_FALSE(rig.queries.TryGetRewardsDataById("gone", rewards));
    // The list still held one reward from the successful lookup. A failed one empties it, so the
    // caller cannot pay out an earlier result by mistake.
    EXPECT_TRUE(rewards.empty());
    try {
        (void)rig.queries.GetRewardsDataById("gone");
        FAIL() << "no failure";
    } catch (const std::logic_error& failure) {
        EXPECT_STREQ(
            failure.what(),
            "DailyOperationsStateQueryService->GetRewardsDataById: win rewards with id gone was not found");
    }
}

TEST_F(DailyOperationsStateQueryServiceTest, CompletingTwiceChangesNothingTheSecondTime) {
    ASSERT_TRUE(rig.progress.TrySetMissionCompleted(1, true));
    // The first completion also makes the day, which may raise events of its own, so the count is
    // taken after it.
    const int afterFirst = updates;

    EXPECT_FALSE(rig.progress.TrySetMissionCompleted(1, true));
    EXPECT_EQ(updates, afterFirst);
    EXPECT_TRUE(rig.progress.IsMissionCompleted(1));
    EXPECT_TRUE(rig.Saved()["CurrentRuntimeData"]["Missions"][0]["IsCompleted"].get<bool>());
    // Asking about a mission the day does not contain throws, so callers need a number taken from
    // the day's own missions.
    EXPECT_THROW((void)rig.progress.IsMissionCompleted(5), std::logic_error);
}

// Mission numbers repeat from day to day, so a number alone cannot tell which day's mission was
// won. The launch date from the setup is compared with the held day to keep yesterday's win off
// today's mission.
TEST_F(DailyOperationsStateQueryServiceTest, CompletionGoesToTheLaunchDayOnlyWhileItIsHeld) {
    const auto setup = rig.queries.CreateBattleSetupData(1);
    testing_support::LogCapture log;

    // Midnight passes during the battle.
    rig.clock.now = app::DateTime::FromParts(2025, 3, 8, 0, 0, 30);
    // This call notices that the date has changed and generates 8 March before comparing, so the
    // launch date no longer matches and nothing is marked.
    EXPECT_FALSE(
        rig.progress.TrySetMissionCompletedOnDay(setup.GeneratedLocalDate, setup.MissionNumber, true));

    EXPECT_EQ(rig.runtimeData.CurrentRuntimeData().LastGeneratedLocalDate(),
              app::DateTime::FromParts(2025, 3, 8));
    EXPECT_FALSE(rig.runtimeData.CurrentRuntimeData().Missions[0].IsCompleted)
        << "the new day's mission 1 stays open";
    EXPECT_TRUE(log.AnyWarningContains(
        "the battle's day 2025-03-07 00:00:00Z is over; mission 1 is not marked completed"));

    const auto today = rig.queries.CreateBattleSetupData(1);
    EXPECT_TRUE(rig.progress.TrySetMissionCompletedOnDay(today.GeneratedLocalDate, 1, true));
    EXPECT_TRUE(rig.runtimeData.CurrentRuntimeData().Missions[0].IsCompleted);
    // An unknown mission gives false here, unlike IsMissionCompleted, which throws for one.
    EXPECT_FALSE(rig.progress.TrySetMissionCompletedOnDay(today.GeneratedLocalDate, 9, true))
        << "absent: no throw";
}

TEST_F(DailyOperationsStateQueryServiceTest, RerollReportsTheRolledModifierAndWhetherItChanged) {
    const EBattleModifierType before = rig.queries.GetCurrentStateSnapshot().ModifierType;
    EBattleModifierType rolled = EBattleModifierType::NONE;

    EXPECT_TRUE(rig.progress.TryRerollCurrentModifier(rolled, true));
    EXPECT_NE(rolled, before);
    // The first roll of the day has number 1, so a single reroll saves 2.
    EXPECT_EQ(rig.Saved()["CurrentRuntimeData"]["CurrentDayModifierRollNumber"], 2);
}

}  // namespace
