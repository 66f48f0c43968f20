/*
 * Follows points from a collected quest to the rewards they open, and back to a locked road when
 * the collection's timer resets. A collect adds the quest's amount to its collection and then runs
 * a pass that opens reached rewards in the other collections too. Quests whose unlock condition
 * does not hold lower the thresholds by what they would have paid. The tests compare live state
 * with committed state, because the collected flag, the points and the opened rewards have to
 * reach the store together.
 */
#include "quests/trophy_road/services/TrophyRoadStatesHandler.h"

#include <gtest/gtest.h>

#include "quests/library/model/QuestWrapper.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/library/targets/QuestClickController.h"
#include "quests/library/timer/QuestResetTimerService.h"
#include "quests/trophy_road/model/TrophyRoadRewardWrapper.h"
#include "quests/trophy_road/points/TrophyRoadPointsHandler.h"
#include "quests/trophy_road/points/TrophyRoadPointsService.h"
#include "quests/trophy_road/services/TrophyRoadProvider.h"
#include "quests/trophy_road/support/TrophyRoadRig.h"

namespace quests_tests {
namespace {

using namespace Dravik::Quests;
using Dravik::Quests::TrophyRoad::ETrophyRewardState;

constexpr const char* kDaily = "daily_quest";
constexpr const char* kWeekly = "weekly_quest";

// A quest that is enabled while the rig's OpenTargetProvider is open. Its amount is what
// thresholds drop by while it is disabled.
QuestConfig Locked(const std::string& id, int trophyRewardAmount) {
    return QuestConfig(id, true, 0, trophyRewardAmount, {std::make_shared<OpenTarget>()},
                       {std::make_shared<KillData>(1)}, {}, {}, {"Quests/" + id});
}

// Kills until the quest is COMPLETED, then presses its button.
void Collect(TrophyRoadRig& rig, QuestWrapper& quest) {
    // Kills are the only progress made here, so every other requirement of the quest must be met
    // before the call, or the loop does not end. A quest already past AVAILABLE goes straight to
    // the button.
    while (quest.QuestState() == EQuestState::AVAILABLE) {
        rig.Kills().Kill();
    }
    rig.Button().TryExecute(quest);
}

// The saved state of r10 before the start, where an empty text means no saved key, and the state
// expected after the collect.
struct CollectCase {
    const char* savedTenState;
    ETrophyRewardState tenAfter;
};

// GoogleTest finds this by argument type and uses it to print the parameter.
void PrintTo(const CollectCase& c, std::ostream* out) {
    *out << "saved '" << c.savedTenState << "'";
}

class TrophyRoadStatesHandlerCollectTest : public testing::TestWithParam<CollectCase> {};

TEST_P(TrophyRoadStatesHandlerCollectTest, ACollectedQuestPaysItsAmountAndOpensTheRewardsItsPointsReach) {
    // With 25 saved points and a quest paying 10, the total of 35 reaches 10 and 30 but not 60.
    TrophyRoadRig rig(
        {DailyCollection(
            kDaily, {Quest("q10", {std::make_shared<KillData>(1), std::make_shared<LoginData>(1)}, 10)})},
        {Road(kDaily, {10, 30, 60})});
    rig.Store().Restore({{"daily_quest_trophy_road_points", 25}});
    // The empty case leaves the key out altogether, as on a first run.
    if (*GetParam().savedTenState != '\0') {
        rig.Store().Restore({{"trophy_reward__daily_quest_r10", std::string(GetParam().savedTenState)}});
    }
    rig.Start();
    rig.Systems().Activate(kDaily);
    // Commits what the start-up left pending, so the lists below begin with the login and the
    // collect.
    rig.Frame();
    std::vector<int> amounts;
    std::vector<int> added;
    rig.Points(kDaily).PointsAmountChanged.Subscribe(
        [&](int points, const std::string&) { amounts.push_back(points); });
    rig.PointsService().PointsAdded.Subscribe(
        [&](int points, const std::string&) { added.push_back(points); });
    // Every commit holds the collected flag, the points and the rewards they open together, or none.
    std::vector<std::string> commits;
    rig.Store().onSave = [&] {
        commits.push_back(rig.Store().CommittedString("quest_data.q10.daily_quest") + "/" +
                          std::to_string(rig.Store().CommittedInt("daily_quest_trophy_road_points")) + "/" +
                          rig.Store().CommittedString("trophy_reward__daily_quest_r30"));
    };

    // The quest needs a login as well as a kill, and Collect makes only kills, so the login has to
    // come first.
    rig.Logins().Login();
    Collect(rig, rig.QuestById(kDaily, "q10"));
    rig.Frame();

    EXPECT_EQ(rig.Points(kDaily).Points(), 35);
    EXPECT_EQ(rig.Points(kDaily).FakePoints(), 25) << "the panel moves the displayed points";
    // One list gets the new total, 35, and the other the amount added, 10; one entry in both shows
    // the quest paid once.
    EXPECT_EQ(amounts, std::vector<int>{35});
    EXPECT_EQ(added, std::vector<int>{10});
    EXPECT_EQ(rig.Reward(kDaily, "r10").State(), GetParam().tenAfter);
    EXPECT_EQ(rig.Reward(kDaily, "r30").State(), ETrophyRewardState::AVAILABLE);
    EXPECT_EQ(rig.Reward(kDaily, "r60").State(), ETrophyRewardState::LOCKED);
    // Only the state before and the state after are allowed. "True/25/" would be a collected quest
    // that was not paid, and "False/35/AVAILABLE" one that could pay again after a restart.
    for (const std::string& commit : commits) {
        EXPECT_TRUE(commit == "False/25/" || commit == "True/35/AVAILABLE") << commit;
    }
    // Must stop the test when it fails, since back() needs a non-empty list.
    ASSERT_FALSE(commits.empty());
    EXPECT_EQ(commits.back(), "True/35/AVAILABLE");

    // A kill at any point leaves one of those commits; the last one starts collected and paid once.
    const auto left = rig.Store().committed;
    // Same configuration, new container and store: what it knows of the first run comes from the
    // committed values.
    TrophyRoadRig next(
        {DailyCollection(
            kDaily, {Quest("q10", {std::make_shared<KillData>(1), std::make_shared<LoginData>(1)}, 10)})},
        {Road(kDaily, {10, 30, 60})});
    next.Store().Restore(left);
    next.Start();
    next.Systems().Activate(kDaily);
    next.Frame();
    // COLLECTED and still 35, not 45: loading the finished quest does not pay it again.
    EXPECT_EQ(next.QuestById(kDaily, "q10").QuestState(), EQuestState::COLLECTED);
    EXPECT_EQ(next.Points(kDaily).Points(), 35);
    EXPECT_EQ(next.Reward(kDaily, "r30").State(), ETrophyRewardState::AVAILABLE);
}

// The three cases show that the pass opens a LOCKED reward, leaves an AVAILABLE one as it is and
// does not reopen a CLAIMED one.
INSTANTIATE_TEST_SUITE_P(SavedStateOfTheTen, TrophyRoadStatesHandlerCollectTest,
                         testing::Values(CollectCase{"", ETrophyRewardState::AVAILABLE},
                                         CollectCase{"AVAILABLE", ETrophyRewardState::AVAILABLE},
                                         CollectCase{"CLAIMED", ETrophyRewardState::CLAIMED}));

TEST(TrophyRoadStatesHandlerTest,
     DisabledQuestsLowerEveryThresholdAndTheNextCollectAnywhereOpensWhatTheyReach) {
    // The two conditional quests are worth 5 + 5 = 10, so the thresholds 10, 30 and 60 drop to 0,
    // 20 and 50 while they are disabled. d10 has no condition and lowers nothing.
    TrophyRoadRig rig({DailyCollection(kDaily, {Locked("d5a", 5), Locked("d5b", 5),
                                                Quest("d10", {std::make_shared<KillData>(2)}, 10)}),
                       WeeklyCollection(kWeekly, {Quest("w10", {std::make_shared<KillData>(1)}, 10)}, 1)},
                      {Road(kDaily, {10, 30, 60}), Road(kWeekly, {100})});
    rig.Start();
    // Set before the collections are activated, so both quests begin disabled; the plain field is
    // enough because no change has to be announced yet.
    rig.Targets().open = false;
    rig.Systems().Activate(kDaily);
    rig.Systems().Activate(kWeekly);
    rig.Frame();

    const struct {
        const char* id;
        int lowered;
    } rows[] = {{"r10", 0}, {"r30", 20}, {"r60", 50}};
    for (const auto& row : rows) {
        EXPECT_EQ(rig.Reward(kDaily, row.id).GetPointsToClaim(), row.lowered) << row.id;
        EXPECT_EQ(rig.Reward(kDaily, row.id).State(), ETrophyRewardState::LOCKED)
            << row.id << ": a lowered threshold alone opens nothing";
    }

    // Pays 10 points to the weekly road, short of its 100, and none to the daily one. Daily r10
    // opens all the same, because its lowered threshold of 0 is met by 0 points, while r30 still
    // needs 20.
    Collect(rig, rig.QuestById(kWeekly, "w10"));

    EXPECT_EQ(rig.Points(kDaily).Points(), 0);
    EXPECT_EQ(rig.Reward(kDaily, "r10").State(), ETrophyRewardState::AVAILABLE)
        << "a collect in the other collection runs the pass";
    EXPECT_EQ(rig.Reward(kDaily, "r30").State(), ETrophyRewardState::LOCKED);
    EXPECT_EQ(rig.Reward(kWeekly, "r100").State(), ETrophyRewardState::LOCKED);

    // Goes through SetOpen because the change must be announced for the running quests to be
    // enabled and the thresholds to rise again.
    rig.Targets().SetOpen(true);
    for (const auto& row : rows) {
        EXPECT_EQ(rig.Reward(kDaily, row.id).GetPointsToClaim(), row.lowered + 10) << row.id;
    }
    // r10 needs 10 points again and there are 0, yet an opened reward is not locked by a rising
    // threshold.
    EXPECT_EQ(rig.Reward(kDaily, "r10").State(), ETrophyRewardState::AVAILABLE);
}

TEST(TrophyRoadStatesHandlerTest, TheResetZeroesThePointsAndLocksTheWholeRoadOfThatCollectionOnly) {
    // The last argument binds one analytics handler, which the call to front() below relies on.
    TrophyRoadRig rig({DailyCollection(kDaily, {Quest("d", {std::make_shared<KillData>(1)}, 40)}),
                       WeeklyCollection(kWeekly, {Quest("w", {std::make_shared<KillData>(1)}, 40)}, 1)},
                      {Road(kDaily, {10, 30, 60}), Road(kWeekly, {10})}, 1);
    rig.Start();
    rig.Systems().Activate(kDaily);
    rig.Systems().Activate(kWeekly);
    Collect(rig, rig.QuestById(kDaily, "d"));
    Collect(rig, rig.QuestById(kWeekly, "w"));
    // Leaves the daily road in three different states before the reset: r10 CLAIMED, r30 AVAILABLE
    // at 40 points and r60 LOCKED.
    rig.Provider().TryClaimReward(kDaily, rig.Reward(kDaily, "r10"), "trophy_road");
    ASSERT_EQ(rig.Reward(kDaily, "r30").State(), ETrophyRewardState::AVAILABLE);
    rig.Frame();
    RecordingAnalytics& analytics = *rig.Analytics().front();
    // Drops the calls made by the collects and the claim, so what follows belongs to the reset.
    analytics.calls.clear();

    // Fires the reset directly, without moving the clock.
    rig.Timers().Get(kDaily).InvokeResetTimerEvent();

    EXPECT_EQ(rig.Points(kDaily).Points(), 0);
    EXPECT_EQ(rig.Points(kDaily).FakePoints(), 0);
    // The default of -1 tells a committed 0 from a key that was not committed.
    EXPECT_EQ(rig.Store().CommittedInt("daily_quest_trophy_road_points", -1), 0);
    for (const char* id : {"r10", "r30", "r60"}) {
        EXPECT_EQ(rig.Reward(kDaily, id).State(), ETrophyRewardState::LOCKED) << id;
        EXPECT_EQ(rig.Store().CommittedString(std::string("trophy_reward__daily_quest_") + id), "LOCKED")
            << id;
    }
    std::vector<std::string> rewardCalls;
    // Keeps the reward calls in their order and skips other kinds, so the comparison below does
    // not depend on what is reported between them.
    for (const std::string& call : analytics.calls) {
        if (call.rfind("reward:", 0) == 0) {
            rewardCalls.push_back(call);
        }
    }
    // The collection's reset is reported ahead of the changes it causes.
    EXPECT_EQ(analytics.calls.front(), "reset:daily_quest");
    EXPECT_EQ(rewardCalls,
              (std::vector<std::string>{"reward:r10:LOCKED", "reward:r30:LOCKED", "reward:r60:LOCKED"}))
        << "every reward is announced, also the one already LOCKED";
    EXPECT_EQ(rig.Points(kWeekly).Points(), 40);
    EXPECT_EQ(rig.Reward(kWeekly, "r10").State(), ETrophyRewardState::AVAILABLE);
}

}  // namespace
}  // namespace quests_tests
