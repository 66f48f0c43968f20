/*
 * Drives the developer page of the quests without a real screen: each press draws the page once
 * into a fresh recording GUI that answers the given labels as clicks. What was drawn comes back to
 * the test, while the effects are read from the quest, points, rewards, timer and store of the
 * shared rig. The rig starts with the daily collection active and the weekly one only configured,
 * so a test can show the page before and after an activation. No frame is stepped after the
 * set-up, so the committed values checked here were saved during a press.
 */
#include "quests/trophy_road/debug/QuestsDevToolHandler.h"

#include <gtest/gtest.h>

#include "quests/library/model/QuestWrapper.h"
#include "quests/library/model/QuestsCollectionIdContainer.h"
#include "quests/library/systems/QuestStateHandler.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/library/systems/QuestsProvider.h"
#include "quests/library/systems/QuestsStateUpdater.h"
#include "quests/library/timer/QuestResetTimerService.h"
#include "quests/trophy_road/model/TrophyRoadRewardWrapper.h"
#include "quests/trophy_road/points/TrophyRoadPointsHandler.h"
#include "quests/trophy_road/points/TrophyRoadPointsService.h"
#include "quests/trophy_road/support/TrophyRoadRig.h"
#include "support/RecordingDevToolGui.h"

namespace quests_tests {
namespace {

using namespace Dravik::Quests;
using Dravik::Quests::TrophyRoad::ETrophyRewardState;

constexpr const char* kDaily = "daily_quest";
constexpr const char* kWeekly = "weekly_quest";

class QuestsDevToolHandlerTest : public testing::Test {
protected:
    void SetUp() override {
        rig.Start();
        rig.Systems().Activate(kDaily);
        rig.Frame();
        auto& c = rig.Container();
        // Built after the rig has started, because the services handed over are resolved from its
        // container.
        page = std::make_unique<QuestsDevToolHandler>(
            nullptr, c.Resolve<Timer::QuestResetTimerService>(), c.Resolve<QuestsCollectionIdContainer>(),
            c.Resolve<TrophyRoad::TrophyRoadPointsService>(), c.Resolve<QuestsProvider>(), rig.Quests(),
            rig.States(), c.Resolve<QuestStateHandler>());
    }

    // With the default select the tests work on the daily collection; 1 picks the weekly one,
    // second in the rig's list.
    testing_support::RecordingDevToolGui Press(std::set<std::string> clicks, int select = -1) {
        testing_support::RecordingDevToolGui gui;
        gui.clicks = std::move(clicks);
        gui.select = select;
        page->DrawGUI(gui);
        return gui;
    }

    // The daily quest takes 3 kills and pays 20 points, which lies between the thresholds 10 and
    // 30, so one collect opens r10 and not r30.
    TrophyRoadRig rig{{DailyCollection(kDaily, {Quest("kills", {std::make_shared<KillData>(3)}, 20)}),
                       WeeklyCollection(kWeekly, {Quest("weekly", {std::make_shared<KillData>(1)}, 5)}, 1)},
                      {Road(kDaily, {10, 30})}};
    // Declared after the rig, so it is destroyed first, while the services it was given still
    // exist.
    std::unique_ptr<QuestsDevToolHandler> page;
};

TEST_F(QuestsDevToolHandlerTest, ThePageCountsAndForcesStatesOfTheSelectedCollection) {
    QuestWrapper& quest = rig.QuestById(kDaily, "kills");

    const auto drawn = Press({"+"});
    EXPECT_TRUE(drawn.Drew("grid:2"));
    EXPECT_TRUE(drawn.Drew("button:kills"));
    EXPECT_TRUE(drawn.Drew("button:[AVAILABLE]"));
    EXPECT_TRUE(drawn.Drew("button:COMPLETED"));
    EXPECT_EQ(quest.QuestRequirementsToComplete().front()->CurrentRepeatCount(), 1);
    Press({"-"});
    EXPECT_EQ(quest.QuestRequirementsToComplete().front()->CurrentRepeatCount(), 0);

    // The count is back at 0 here, so the 3 checked below comes from the forced state and not from
    // kills.
    Press({"COMPLETED"});
    EXPECT_EQ(quest.QuestState(), EQuestState::COMPLETED);
    EXPECT_EQ(quest.QuestRequirementsToComplete().front()->CurrentRepeatCount(), 3);
    EXPECT_TRUE(Press({}).Drew("button:[COMPLETED]"));

    Press({"COLLECTED"});
    EXPECT_EQ(quest.QuestState(), EQuestState::COLLECTED);
    EXPECT_EQ(rig.Points(kDaily).Points(), 20) << "a forced collect pays like a real one";
    // Reads the committed copy, not the live value: the collected flag and the 20 points were
    // saved within the press.
    EXPECT_EQ(rig.Store().CommittedString("quest_data.kills.daily_quest"), "True");
    EXPECT_EQ(rig.Store().CommittedInt("daily_quest_trophy_road_points"), 20);
    EXPECT_EQ(rig.Reward(kDaily, "r10").State(), ETrophyRewardState::AVAILABLE);

    const auto inactive = Press({}, 1);
    EXPECT_FALSE(inactive.Drew("button:kills"));
    EXPECT_FALSE(inactive.Drew("button:Reset Timer")) << "an inactive collection has no timer to reset";
    rig.Systems().Activate(kWeekly);
    const auto weekly = Press({}, 1);
    EXPECT_TRUE(weekly.Drew("button:weekly")) << "the grid's choice shows that collection";
    EXPECT_TRUE(weekly.Drew("button:Reset Timer"));
}

TEST_F(QuestsDevToolHandlerTest, PointsButtonsMovePointsAndTheDisplayButNoReward) {
    std::vector<int> displayed;
    rig.Points(kDaily).FakePointsAmountChanged.Subscribe(
        [&](int points, const std::string&) { displayed.push_back(points); });

    // 50 is above both thresholds and 50 - 25 = 25 is still above 10, so r10 staying LOCKED is not
    // for lack of points.
    Press({"50"});
    Press({"-25"});

    EXPECT_EQ(rig.Points(kDaily).Points(), 25);
    EXPECT_EQ(rig.Points(kDaily).FakePoints(), 25);
    EXPECT_EQ(displayed, (std::vector<int>{50, 25}));
    EXPECT_EQ(rig.Store().CommittedInt("daily_quest_trophy_road_points"), 25);
    EXPECT_EQ(rig.Reward(kDaily, "r10").State(), ETrophyRewardState::LOCKED)
        << "only a collected quest opens rewards";
}

TEST_F(QuestsDevToolHandlerTest, CompleteAllQuestsThenResetTimerStartsTheCollectionAgain) {
    Press({"Complete All Quests"});
    QuestWrapper& quest = rig.QuestById(kDaily, "kills");
    EXPECT_EQ(quest.QuestState(), EQuestState::COMPLETED);
    Press({"COLLECTED"});
    // Stops the test unless there are 20 points to lose; with 0 the check after the reset would
    // prove nothing.
    ASSERT_EQ(rig.Points(kDaily).Points(), 20);
    const app::DateTime next = rig.Timers().Get(kDaily).NextTriggerTime();

    Press({"Reset Timer"});

    EXPECT_EQ(quest.QuestState(), EQuestState::AVAILABLE);
    EXPECT_EQ(quest.QuestRequirementsToComplete().front()->CurrentRepeatCount(), 0);
    EXPECT_EQ(rig.Points(kDaily).Points(), 0);
    EXPECT_EQ(rig.Reward(kDaily, "r10").State(), ETrophyRewardState::LOCKED);
    EXPECT_EQ(rig.Timers().Get(kDaily).NextTriggerTime(), next) << "the timer's times stay";
}

}  // namespace
}  // namespace quests_tests
