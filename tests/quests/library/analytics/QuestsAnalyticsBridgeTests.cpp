/*
 * Plays a daily collection of one quest through a kill, its collection and a reset, and checks
 * which analytics events are heard and at what moment. Each test builds its own rig, whose last
 * argument sets how many times the recording handler is bound, and starts it before activating the
 * collection. The handler writes each event down as a string, or runs a callback when a reset is
 * announced.
 */
#include "quests/library/analytics/QuestsAnalyticsBridge.h"

#include <gtest/gtest.h>

#include "quests/library/model/QuestWrapper.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/library/targets/QuestClickController.h"
#include "quests/library/timer/QuestResetTimerService.h"
#include "quests/trophy_road/points/TrophyRoadPointsHandler.h"
#include "quests/trophy_road/support/TrophyRoadRig.h"

namespace quests_tests {
namespace {

using namespace Dravik::Quests;

constexpr const char* kDaily = "daily_quest";

TEST(QuestsAnalyticsBridgeTest, EveryEventReachesEveryBindingOfAHandlerInOrder) {
    TrophyRoadRig rig({DailyCollection(kDaily, {Quest("q", {std::make_shared<KillData>(1)}, 10)})},
                      {Road(kDaily, {10})}, 2);
    rig.Start();
    rig.Systems().Activate(kDaily);

    rig.Kills().Kill();
    rig.Button().TryExecute(rig.QuestById(kDaily, "q"));
    rig.Container().Resolve<QuestsAnalyticsBridge>().TrackQuestCollectionOpened(kDaily);

    // One kill meets the target of 1, and the change of state is reported before the progress.
    // Collecting then pays 10 points, which reaches the road's reward at 10.
    const std::vector<std::string> once{"state:q:COMPLETED",    "progress:q:0->1",
                                        "state:q:COLLECTED",    "points:daily_quest:10",
                                        "reward:r10:AVAILABLE", "opened:daily_quest"};
    std::vector<std::string> twice;
    // Both copies of an event stand next to each other, so an event must reach every binding
    // before the next one is sent.
    for (const std::string& call : once) {
        twice.push_back(call);
        twice.push_back(call);
    }
    const auto handlers = rig.Analytics();
    ASSERT_EQ(handlers.size(), 2u);
    EXPECT_EQ(handlers[0], handlers[1]) << "one handler bound twice";
    EXPECT_EQ(handlers[0]->calls, twice);
}

TEST(QuestsAnalyticsBridgeTest, AResetIsHeardBeforeAnyQuestIsResetAndAfterThePointsAreZero) {
    TrophyRoadRig rig({DailyCollection(kDaily, {Quest("q", {std::make_shared<KillData>(1)}, 10)})},
                      {Road(kDaily, {10})}, 1);
    rig.Start();
    rig.Systems().Activate(kDaily);
    rig.Kills().Kill();
    rig.Button().TryExecute(rig.QuestById(kDaily, "q"));
    RecordingAnalytics& analytics = *rig.Analytics().front();
    std::vector<std::string> seen;
    // Reads the quest and the points from inside the event, which pins down its place in the
    // reset: the points are already 0 while the quest is still collected.
    analytics.onReset = [&](const std::string&) {
        seen.push_back(std::string(ToString(rig.QuestById(kDaily, "q").QuestState())) + "/" +
                       std::to_string(rig.Points(kDaily).Points()));
    };

    // The next trigger, reached while the game runs.
    rig.Clock().now = rig.Timers().Get(kDaily).NextTriggerTime();
    rig.Frame(3);

    // A single entry also shows that the reset was announced once, although three frames ran after
    // the trigger time.
    EXPECT_EQ(seen, std::vector<std::string>{"COLLECTED/0"});
}

}  // namespace
}  // namespace quests_tests
