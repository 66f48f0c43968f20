// The road's layout: markers ordered by effective threshold along the road's width, the last on the
// final template, pooled markers reused, and a road without a positive scale kept at the start.
#include "quests/trophy_road/view/UITrophyRoadItemsSpawner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/FindPart.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "quests/library/systems/QuestSystemsController.h"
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

// A road 600 units wide with the shipped marker templates.
constexpr const char* kRoad = R"({"name": "road", "components": [
    {"type": "RectTransform", "fields": {"sizeDelta": [600, 20]}},
    {"type": "UITrophyRoadItemsSpawner", "fields": {"contentPanel": ".",
        "rewardEntityTemplate": "ui/quests/trophy_road_reward",
        "finalRewardEntityTemplate": "ui/quests/trophy_road_final_reward"}},
    {"type": "UITrophyRoadRewardsController", "fields": {"itemsSpawner": ".", "placement": "quests"}}]})";

// A quest whose unlock condition the rig keeps closed: its points lower every threshold.
QuestConfig Disabled(const std::string& id, int trophyRewardAmount) {
    return QuestConfig(id, true, 0, trophyRewardAmount, {std::make_shared<OpenTarget>()},
                       {std::make_shared<KillData>(1)}, {}, {}, {"Quests/" + id});
}

// What a test compares for one marker: its position along the road, the text it displays and the
// object name, which tells the two templates apart.
struct Marker {
    float x = 0.0f;
    std::string shown;
    std::string name;
};

// Reads the markers in the order the container lists them, without sorting, so the tests check
// that order too. A marker without a points/text part yields an empty string.
std::vector<Marker> Markers(TrophyRoadRig& rig) {
    std::vector<Marker> markers;
    for (UITrophyRoadRewardEntity* entity : rig.Shown().RewardEntities()) {
        auto* text = platform::FindPart<platform::Text>(entity->GetGameObject(), "points/text");
        markers.push_back({entity->RectTransform()->AnchoredPosition().x,
                           text != nullptr ? text->DisplayedText() : "", entity->GetGameObject().Name()});
    }
    return markers;
}

TEST(UITrophyRoadItemsSpawnerTest, MarkersSitAtTheirThresholdOnTheScaleOfTheLargestAndTheLastIsTheFinalOne) {
    // x is threshold / largest threshold * 600, after lowering. Two disabled 5-point quests take
    // 10 off each threshold: 10, 30, 60 become 0, 20, 50, and the middle marker sits at 20 / 50 *
    // 600 = 240. In the last row 5 and 10 become -5 and 0, so the largest is 0 and cannot serve as
    // a divisor; both markers stay at 0 while their texts keep the lowered values.
    const struct {
        const char* name;
        std::vector<int> thresholds;
        int disabledQuests;
        std::vector<float> x;
        std::vector<std::string> shown;
    } rows[] = {
        {"thresholds 10, 30, 60", {10, 30, 60}, 0, {100, 300, 600}, {"10", "30", "60"}},
        {"out of order", {60, 10, 30}, 0, {100, 300, 600}, {"10", "30", "60"}},
        {"lowered by two disabled 5-point quests", {10, 30, 60}, 2, {0, 240, 600}, {"0", "20", "50"}},
        {"no positive scale", {5, 10}, 2, {0, 0}, {"-5", "0"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        std::vector<QuestConfig> quests;
        for (int i = 0; i < row.disabledQuests; ++i) {
            quests.push_back(Disabled("off" + std::to_string(i), 5));
        }
        TrophyRoadViewRig view({DailyCollection(kDaily, quests)}, {Road(kDaily, row.thresholds)});
        view.rig.Start();
        // Closing the target before activation makes the Disabled quests count as disabled when
        // the collection comes up.
        view.rig.Targets().open = false;
        view.rig.Systems().Activate(kDaily);
        // Capturing starts after the set-up, so the warning check below covers making the road and
        // activating it.
        testing_support::LogCapture log;
        auto* road = view.Make(kRoad).GetComponent<UITrophyRoadRewardsController>();

        road->Activate();

        const std::vector<Marker> markers = Markers(view.rig);
        ASSERT_EQ(markers.size(), row.x.size());
        for (std::size_t i = 0; i < markers.size(); ++i) {
            // Checked apart from the position, so that a zero scale ending in 0 / 0 is reported as
            // such.
            EXPECT_FALSE(std::isnan(markers[i].x));
            EXPECT_FLOAT_EQ(markers[i].x, row.x[i]) << "marker " << i;
            EXPECT_EQ(markers[i].shown, row.shown[i]) << "marker " << i;
            // The final template goes to the last marker in threshold order, not to the last in
            // the config: for 60, 10, 30 it is the marker of 60.
            EXPECT_EQ(markers[i].name,
                      i + 1 == markers.size() ? "TrophyRoadFinalReward" : "TrophyRoadReward");
        }
        EXPECT_EQ(log.Warnings(), std::vector<std::string>{});
    }
}

TEST(UITrophyRoadItemsSpawnerTest, HidingParksTheMarkersAndShowingAgainReusesThemWithoutANewInjection) {
    TrophyRoadViewRig view({DailyCollection(kDaily, {})}, {Road(kDaily, {10, 30, 60})});
    view.rig.Start();
    view.rig.Systems().Activate(kDaily);
    auto* road = view.Make(kRoad).GetComponent<UITrophyRoadRewardsController>();
    road->Activate();
    // A separate list of the pointers, taken before hiding empties the container, to compare with
    // the markers shown later.
    const std::vector<UITrophyRoadRewardEntity*> first = view.rig.Shown().RewardEntities();
    std::vector<std::string> despawned;
    // The handle is kept so that the callback, which refers to a local list, can be removed once
    // the order is checked.
    const auto subscription =
        view.rig.Shown().Despawned.Subscribe([&](UITrophyRoadRewardEntity& entity, TrophyRoadRewardWrapper&) {
            despawned.push_back(entity.Id());
            EXPECT_FALSE(entity.GetGameObject().ActiveSelf()) << "parked before it is removed";
        });

    road->Deactivate();

    EXPECT_TRUE(view.rig.Shown().RewardEntities().empty());
    EXPECT_EQ(despawned, (std::vector<std::string>{"r60", "r30", "r10"})) << "from the last to the first";
    view.rig.Shown().Despawned.Unsubscribe(subscription);
    road->Activate();
    const std::vector<UITrophyRoadRewardEntity*> second = view.rig.Shown().RewardEntities();
    // Compared as sets: the same markers must come back, but one may return at another threshold.
    EXPECT_EQ(std::set<UITrophyRoadRewardEntity*>(first.begin(), first.end()),
              std::set<UITrophyRoadRewardEntity*>(second.begin(), second.end()));
    for (UITrophyRoadRewardEntity* entity : second) {
        EXPECT_TRUE(entity->IsInjected());
        EXPECT_TRUE(entity->GetGameObject().ActiveSelf());
    }
}

TEST(UITrophyRoadItemsSpawnerTest, AnEmptyRoadShowsNothing) {
    // No road config is passed at all, so the collection is active without a road and Activate has
    // nothing to place.
    TrophyRoadViewRig view({DailyCollection(kDaily, {})}, {});
    view.rig.Start();
    view.rig.Systems().Activate(kDaily);
    auto* road = view.Make(kRoad).GetComponent<UITrophyRoadRewardsController>();

    road->Activate();

    EXPECT_TRUE(view.rig.Shown().RewardEntities().empty());
}

}  // namespace
}  // namespace quests_tests
