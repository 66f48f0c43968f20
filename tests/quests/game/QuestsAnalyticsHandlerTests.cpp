// The game's quest analytics: the progress step rule and its rounding, the road's percent (also on
// a road without a positive scale), a collection without rewards, and a claim's events in order.
#include "quests/game/analytics/QuestsAnalyticsHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "quests/game/support/QuestsGameRig.h"
#include "quests/library/model/QuestWrapper.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/library/targets/QuestClickController.h"
#include "quests/trophy_road/model/TrophyRoadRewardWrapper.h"
#include "quests/trophy_road/points/TrophyRoadPointsHandler.h"
#include "quests/trophy_road/services/TrophyRoadProvider.h"
#include "support/LogCapture.h"

namespace quests_tests {
namespace {

using namespace Dravik::Quests;
using namespace Dravik::Quests::TrophyRoad;
using Dravik::Quests::Analytics::QuestsAnalyticsHandler;

// The expected event ids and store keys below spell this id out ("daily_quest_trophy",
// "daily_quest_trophy_road_points"), so changing it means changing those literals too.
constexpr const char* kDaily = "daily_quest";

// A quest built with enabled false carries an OpenTarget, which gives a test a switch: once the
// rig's Targets().open is false, the quest counts as disabled. A quest without that target does
// not react to the switch. The points default to 10, which the totals below rely on.
QuestConfig Kills(const std::string& id, int target, int trophyRewardAmount = 10, bool enabled = true) {
    std::vector<std::shared_ptr<BaseQuestTargetData>> targets;
    if (!enabled) {
        targets.push_back(std::make_shared<OpenTarget>());
    }
    return QuestConfig(id, true, 0, trophyRewardAmount, targets, {std::make_shared<KillData>(target)}, {}, {},
                       {"Quests/" + id});
}

// "id type progress action" of every "meta_progression" event.
std::vector<std::string> Meta(const QuestsGameRig& game) {
    // Flattens events to strings so that one comparison covers four parameters. at() throws if an
    // event lacks one of them, so an incomplete event fails the test rather than passing as an
    // empty field.
    std::vector<std::string> lines;
    for (const auto& event : game.Events("meta_progression")) {
        lines.push_back(event.parameters.at("id") + " " + event.parameters.at("type") + " " +
                        event.parameters.at("progress") + " " + event.parameters.at("action"));
    }
    return lines;
}

// With a step of 25, the rule compares how many whole steps lie below the two percents. 12.5 to 25
// goes from 0 steps to 1 and is sent, 25 to 37.5 stays at 1 and is not, and 87.5 to 100 goes from
// 3 to 4.
TEST(QuestsAnalyticsHandlerTest, ProgressUpdatesGoOutWhenTheyCrossAStepAndAlwaysAtTheEnd) {
    EXPECT_TRUE(QuestsAnalyticsHandler::ShouldSendProgress(12.5f, 25.0f, 25.0f)) << "1 -> 2 of 8";
    EXPECT_FALSE(QuestsAnalyticsHandler::ShouldSendProgress(25.0f, 37.5f, 25.0f)) << "2 -> 3 of 8";
    EXPECT_TRUE(QuestsAnalyticsHandler::ShouldSendProgress(87.5f, 100.0f, 25.0f)) << "7 -> 8 of 8";
    // Halves go to the even neighbour: 12.5 gives 12 and 37.5 gives 38. Rounding halves up would
    // give 13 for the first.
    EXPECT_EQ(QuestsAnalyticsHandler::RoundPercent(12.5f), 12);
    EXPECT_EQ(QuestsAnalyticsHandler::RoundPercent(37.5f), 38);

    QuestsGameRig game{{DailyCollection(kDaily, {Kills("q8", 8), Kills("q0", 0)})}, {GameRoad(kDaily)}};
    game.Start();
    game.rig.Systems().Activate(kDaily);
    auto& handler = game.rig.Container().Resolve<QuestsAnalyticsHandler>();
    QuestWrapper& q8 = game.rig.QuestById(kDaily, "q8");
    // The same three moves as above, now as counts out of 8: 2 of 8 is 25 percent, 3 of 8 is 37.5
    // and 8 of 8 is 100. A null text marks a move that must send nothing.
    const struct {
        int previous;
        int current;
        const char* sent;
    } rows[] = {{1, 2, "q8 daily_quest 25 update"}, {2, 3, nullptr}, {7, 8, "q8 daily_quest 100 update"}};
    for (const auto& row : rows) {
        const std::size_t before = Meta(game).size();
        // The current value comes first here, while ShouldSendProgress takes the previous one
        // first. Swapping two ints compiles without complaint, so watch the order.
        handler.TrackQuestProgressChanged(q8, row.current, row.previous);
        const std::vector<std::string> meta = Meta(game);
        if (row.sent == nullptr) {
            EXPECT_EQ(meta.size(), before) << row.previous << " -> " << row.current;
        } else {
            // ASSERT stops the test if nothing was sent, because back() on an empty list would be
            // undefined.
            ASSERT_EQ(meta.size(), before + 1) << row.previous << " -> " << row.current;
            EXPECT_EQ(meta.back(), row.sent);
        }
    }

    // A target of 0 would make the share 0 / 0. It is expected to count as 100 percent and to be
    // sent even though the previous and current values are equal.
    handler.TrackQuestProgressChanged(game.rig.QuestById(kDaily, "q0"), 0, 0);
    EXPECT_EQ(Meta(game).back(), "q0 daily_quest 100 update") << "nothing to do is done, not NaN";
}

// The scale is the largest threshold less the points of disabled quests. 35 of 60 is 58.3, sent as
// 58; 75 of 60 is capped at 100; with 10 points disabled, 35 of 50 is 70. In the last row 10 - 10
// leaves a scale of 0, which reads as 100 instead of dividing by zero.
TEST(QuestsAnalyticsHandlerTest, TheRoadPercentIsOfTheLargestThresholdAndFullWithoutAPositiveScale) {
    const struct {
        const char* name;
        std::vector<int> thresholds;
        int disabledPoints;
        int points;
        const char* progress;
    } rows[] = {
        {"35 of 60", {10, 30, 60}, 0, 35, "58"},
        {"above the largest", {10, 30, 60}, 0, 75, "100"},
        {"35 of 60 lowered to 50", {10, 30, 60}, 10, 35, "70"},
        {"lowered to 0 and below by a disabled quest", {5, 10}, 10, 0, "100"},
    };
    for (const auto& row : rows) {
        std::vector<QuestConfig> quests;
        if (row.disabledPoints > 0) {
            quests.push_back(Kills("off", 1, row.disabledPoints, false));
        }
        QuestsGameRig game{{DailyCollection(kDaily, quests)}, {Road(kDaily, row.thresholds)}};
        game.Start();
        // The switch is closed before the collection is activated, so the "off" quest is already
        // disabled when the percent is worked out. Rows without disabled points have no quests and
        // are not affected.
        game.rig.Targets().open = false;
        game.rig.Systems().Activate(kDaily);

        game.rig.Provider().AddPoints(kDaily, row.points);

        ASSERT_FALSE(Meta(game).empty()) << row.name;
        EXPECT_EQ(Meta(game).back(),
                  std::string("daily_quest_trophy daily_quest_trophy ") + row.progress + " update")
            << row.name;
    }
}

// The empty second list gives the rig no road for the collection. Collecting must still change the
// quest states and store the points.
TEST(QuestsAnalyticsHandlerTest, ACollectionWithoutRewardsIsLoggedOnceAndItsCollectsGoOnWithoutRoadEvents) {
    testing_support::LogCapture log;
    QuestsGameRig game{{DailyCollection(kDaily, {Kills("a", 1), Kills("b", 1)})}, {}};
    game.Start();
    game.rig.Systems().Activate(kDaily);
    // Both quests need one kill, so this single kill completes the two of them and makes them
    // ready to collect.
    game.rig.Kills().Kill();

    game.rig.Button().TryExecute(game.rig.QuestById(kDaily, "a"));
    game.rig.Button().TryExecute(game.rig.QuestById(kDaily, "b"));

    EXPECT_EQ(game.rig.QuestById(kDaily, "a").QuestState(), EQuestState::COLLECTED);
    EXPECT_EQ(game.rig.QuestById(kDaily, "b").QuestState(), EQuestState::COLLECTED);
    // Two quests at the default 10 points each make 20, read from the committed values and not
    // from memory only.
    EXPECT_EQ(game.rig.Store().CommittedInt("daily_quest_trophy_road_points"), 20)
        << "both collects committed";
    // Two collects run into the missing rewards, yet the error is expected once, so the handler
    // must not repeat it for the same collection.
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "no rewards in collection 'daily_quest'"), 1);
    // Progress events of the quests themselves may appear here; only lines naming the road are
    // ruled out.
    for (const std::string& line : Meta(game)) {
        EXPECT_EQ(line.find("daily_quest_trophy"), std::string::npos) << line;
    }
    EXPECT_EQ(game.Events("quest_action").size(), 2u) << "the two collects' claim_reward stars";
}

TEST(QuestsAnalyticsHandlerTest, AClaimSendsItsProgressThenTheGiftThenTheItemReceived) {
    QuestsGameRig game{{DailyCollection(kDaily, {})}, {GameRoad(kDaily)}};
    // The saved state goes in before Start so that the systems load it: 35 points, and the reward
    // "r10" already AVAILABLE and therefore open to a claim.
    game.rig.Store().Restore({{"daily_quest_trophy_road_points", 35},
                              {"trophy_reward__daily_quest_r10", std::string("AVAILABLE")}});
    game.Start();
    game.rig.Systems().Activate(kDaily);
    // Start and Activate may send events of their own, so the loop below reads only what is added
    // after this count.
    const std::size_t before = game.AllEvents().size();

    game.rig.Provider().TryClaimReward(kDaily, game.rig.Reward(kDaily, "r10"), "quests");

    std::vector<std::string> sent;
    for (std::size_t i = before; i < game.AllEvents().size(); ++i) {
        const auto& event = game.AllEvents()[i];
        // The booster the reward grants is received too, under its own id.
        const bool road =
            event.name == "meta_progression" || event.name == "quest_action" ||
            (event.name == "item_receive" && event.parameters.at("id").starts_with("daily_quest"));
        if (road) {
            std::string line = event.name;
            // The keys are tried in this fixed order and those an event lacks are skipped, so a
            // line is the event name followed by the values it has. Reordering the keys changes
            // the expected strings.
            for (const char* key : {"id", "type", "progress", "action", "quest_type", "reward_type", "cost",
                                    "cost_type", "placement", "amount"}) {
                if (auto found = event.parameters.find(key); found != event.parameters.end()) {
                    line += " " + found->second;
                }
            }
            sent.push_back(line);
        }
    }
    // Comparing whole vectors checks order and number as well as content. The 58 in the first line
    // is 35 of 60 points, rounded.
    EXPECT_EQ(sent, (std::vector<std::string>{
                        "meta_progression daily_quest_trophy daily_quest_trophy 58 claim",
                        "quest_action claim_reward daily_quest gift",
                        "item_receive daily_quest_r10 daily_quest_reward 10 daily_quest_score daily_quest 1",
                    }));
}

}  // namespace
}  // namespace quests_tests
