// The trophy bar and the points text of the shipped road: the fill on the road's largest threshold,
// its jump at activation and its animation with the displayed points, and both at a reset.
#include "quests/trophy_road/view/UITrophyRoadProgressBar.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/ProgressIndicator.h"
#include "platform/ui/Text.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/library/timer/QuestResetTimerService.h"
#include "quests/trophy_road/model/TrophyRoadRewardWrapper.h"
#include "quests/trophy_road/points/TrophyRoadPointsHandler.h"
#include "quests/trophy_road/support/TrophyRoadViewRig.h"
#include "quests/trophy_road/view/TrophyRoadRewardEntitiesContainer.h"
#include "quests/trophy_road/view/UITrophyRoadRewardEntity.h"
#include "quests/trophy_road/view/UITrophyRoadRewardsController.h"
#include "support/LogCapture.h"

namespace quests_tests {
namespace {

using namespace Dravik::Quests;
using namespace Dravik::Quests::TrophyRoad;

constexpr const char* kDaily = "daily_quest";

// OpenTarget is the unlock condition that ShippedRoad closes; a quest held back this way lowers
// each threshold by its trophyRewardAmount.
QuestConfig Disabled(const std::string& id, int trophyRewardAmount) {
    return QuestConfig(id, true, 0, trophyRewardAmount, {std::make_shared<OpenTarget>()},
                       {std::make_shared<KillData>(1)}, {}, {}, {"Quests/" + id});
}

// The shipped road of a daily panel whose collection holds the saved points.
struct ShippedRoad {
    // The order matters: points are saved before Start, the target is closed before the collection
    // is activated, and the road is made last, over a running collection. The bar and the markers
    // are not activated yet, so a test can change rewards or run a frame first.
    ShippedRoad(std::vector<int> thresholds, int points, int disabledQuests = 0) {
        std::vector<QuestConfig> quests;
        for (int i = 0; i < disabledQuests; ++i) {
            quests.push_back(Disabled("off" + std::to_string(i), 5));
        }
        view = std::make_unique<TrophyRoadViewRig>(std::vector{DailyCollection(kDaily, quests)},
                                                   std::vector{Road(kDaily, thresholds)});
        view->rig.Store().Restore({{"daily_quest_trophy_road_points", points}});
        view->rig.Start();
        view->rig.Targets().open = false;
        view->rig.Systems().Activate(kDaily);
        root = &view->MakeAsset("ui/quests/trophy_road");
        // The progress bar and its indicator are two components of the same part, which is why
        // "bar" is looked up twice.
        bar = platform::FindPart<UITrophyRoadProgressBar>(*root, "bar");
        road = platform::FindPart<UITrophyRoadRewardsController>(*root, "road");
        indicator = platform::FindPart<platform::ProgressIndicator>(*root, "bar");
        text = platform::FindPart<platform::Text>(*root, "points/text");
    }
    // The bar follows the points from this call on; the text does not depend on it.
    void Activate() {
        bar->Activate();
        road->Activate();
    }

    std::unique_ptr<TrophyRoadViewRig> view;
    // These pointers lead into the object tree made through view, which destroys it; they own
    // nothing.
    platform::GameObject* root = nullptr;
    UITrophyRoadProgressBar* bar = nullptr;
    UITrophyRoadRewardsController* road = nullptr;
    platform::ProgressIndicator* indicator = nullptr;
    platform::Text* text = nullptr;
};

TEST(UITrophyRoadProgressBarTest, TheBarJumpsToTheRealPointsOnTheScaleOfTheLargestThreshold) {
    // The fill is points / scale, held to 1: 35 of 60 stays a fraction, 75 of 60 gives 1. Two
    // disabled quests lower 60 to 50, so 25 points fill half. With 5 and 10 lowered to -5 and 0
    // the scale is 0, and the bar is expected full rather than empty, even at 0 points.
    const struct {
        const char* name;
        std::vector<int> thresholds;
        int disabledQuests;
        int points;
        int scale;
        float fill;
    } rows[] = {
        {"35 of 60", {10, 30, 60}, 0, 35, 60, 35.0f / 60.0f},
        {"none yet", {10, 30, 60}, 0, 0, 60, 0.0f},
        {"above the largest", {10, 30, 60}, 0, 75, 60, 1.0f},
        {"thresholds lowered by two disabled 5-point quests", {10, 30, 60}, 2, 25, 50, 0.5f},
        {"no positive scale", {5, 10}, 2, 0, 0, 1.0f},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        testing_support::LogCapture log;
        ShippedRoad road(row.thresholds, row.points, row.disabledQuests);
        ASSERT_NE(road.bar, nullptr);

        road.Activate();

        EXPECT_EQ(road.bar->MaxPoints(), row.scale);
        // The row with 0 points on a scale of 0 would give NaN from a plain division.
        EXPECT_FALSE(std::isnan(road.indicator->Value()));
        EXPECT_FLOAT_EQ(road.indicator->Value(), row.fill);
        EXPECT_FALSE(road.indicator->IsPlaying()) << "a jump, not an animation";
        EXPECT_EQ(log.Warnings(), std::vector<std::string>{});
    }
}

TEST(UITrophyRoadProgressBarTest,
     TheDisplayedPointsAnimateTheBarAndWriteTheTextAndADeactivatedBarNoLongerFollows) {
    ShippedRoad road({10, 30, 60}, 30);
    // One frame lets the text component start and write its first value before the panel is
    // activated.
    road.view->rig.Frame();
    EXPECT_EQ(road.text->DisplayedText(), "30") << "the text shows the displayed points from its start";
    road.Activate();
    TrophyRoadPointsHandler& points = road.view->rig.Points(kDaily);

    // Moves the displayed points from 30 to 36: the text changes at once, while the indicator gets
    // 36 / 60 as its new target and plays towards it.
    points.AddFakePoints(6);

    EXPECT_EQ(road.text->DisplayedText(), "36");
    EXPECT_TRUE(road.indicator->IsPlaying());
    EXPECT_FLOAT_EQ(road.indicator->Target(), 36.0f / 60.0f);
    // Enough frames for the animation to arrive at its target.
    road.view->rig.Frame(120);
    EXPECT_FLOAT_EQ(road.indicator->Value(), 36.0f / 60.0f);

    road.bar->Deactivate();
    // The displayed points go on to 42, but the bar has stopped listening, so its target stays at
    // 36 / 60.
    points.AddFakePoints(6);
    EXPECT_FLOAT_EQ(road.indicator->Target(), 36.0f / 60.0f);
    EXPECT_EQ(road.text->DisplayedText(), "42") << "the text follows the component's life, not the panel's";
}

TEST(UITrophyRoadProgressBarTest, AResetWithThePanelOpenEmptiesTheBarZeroesTheTextAndLocksTheMarkers) {
    ShippedRoad road({10, 30, 60}, 35);
    // The states are set before activation, so the markers come up with r10 claimed, r30 available
    // and r60 untouched.
    road.view->rig.Reward(kDaily, "r10").ChangeState(ETrophyRewardState::CLAIMED);
    road.view->rig.Reward(kDaily, "r30").ChangeState(ETrophyRewardState::AVAILABLE);
    road.view->rig.Frame();
    road.Activate();
    std::vector<std::string> announced;
    for (UITrophyRoadRewardEntity* entity : road.view->rig.Shown().RewardEntities()) {
        // Subscribing after activation keeps the first showing out of the list, which then holds
        // what the reset announces.
        entity->TrophyRewardDataUpdated.Subscribe([&](const std::string& id, ETrophyRewardState state) {
            announced.push_back(id + ":" + std::string(ToString(state)));
        });
    }

    road.view->rig.Timers().Get(kDaily).InvokeResetTimerEvent();
    road.view->rig.Frame(120);

    EXPECT_FLOAT_EQ(road.indicator->Value(), 0.0f);
    EXPECT_EQ(road.text->DisplayedText(), "0");
    // r60 is announced too, although the test never unlocked it; the ids come in threshold order.
    EXPECT_EQ(announced, (std::vector<std::string>{"r10:LOCKED", "r30:LOCKED", "r60:LOCKED"}));
    // The state each marker shows is checked as well, since an announcement alone would not prove
    // that the look changed.
    for (UITrophyRoadRewardEntity* entity : road.view->rig.Shown().RewardEntities()) {
        EXPECT_EQ(entity->ShownState(), ETrophyRewardState::LOCKED) << entity->Id();
    }
}

}  // namespace
}  // namespace quests_tests
