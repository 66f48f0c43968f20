/*
 * Checks when a shown reward marker takes the claimable look and what tapping it does. Both tests
 * put a fake entity into the rig's container together with a reward, then drive it by reward
 * state, displayed points or taps. The entity's recorded looks, the store's coins and the
 * granter's placements show the outcome. An entity has to be in the container for its taps to
 * count, and both tests take it out again.
 */
#include "quests/trophy_road/view/TrophyRoadRewardEntityStateUpdater.h"

#include <gtest/gtest.h>

#include "quests/library/systems/QuestSystemsController.h"
#include "quests/trophy_road/model/TrophyRoadRewardWrapper.h"
#include "quests/trophy_road/points/TrophyRoadPointsHandler.h"
#include "quests/trophy_road/services/TrophyRoadProvider.h"
#include "quests/trophy_road/support/TrophyRoadRig.h"
#include "quests/trophy_road/view/TrophyRoadRewardClickController.h"
#include "quests/trophy_road/view/TrophyRoadRewardEntitiesContainer.h"

namespace quests_tests {
namespace {

using namespace Dravik::Quests;
using namespace Dravik::Quests::TrophyRoad;

constexpr const char* kDaily = "daily_quest";

// Builds a quest whose OpenTarget condition stays unmet while the rig's Targets().open is false,
// so its points come off the thresholds.
QuestConfig Locked(const std::string& id, int trophyRewardAmount) {
    return QuestConfig(id, true, 0, trophyRewardAmount, {std::make_shared<OpenTarget>()},
                       {std::make_shared<KillData>(1)}, {}, {}, {"Quests/" + id});
}

// One reward of threshold 30, lowered to 20 by a disabled 10-point quest; the points 25 reach
// the lowered threshold but no collect ran the pass.
class TrophyRoadRewardEntityStateUpdaterTest : public testing::Test {
protected:
    // The saved points go in before Start and the target is closed before Activate, so the
    // collection comes up with 25 points and the quest disabled.
    void SetUp() override {
        rig.Store().Restore({{"daily_quest_trophy_road_points", 25}});
        rig.Start();
        rig.Targets().open = false;
        rig.Systems().Activate(kDaily);
    }

    TrophyRoadRig rig{{DailyCollection(kDaily, {Locked("off", 10)})}, {Road(kDaily, {30})}};
    FakeRewardEntity entity{rig, kDaily, "quests_panel"};
};

TEST_F(TrophyRoadRewardEntityStateUpdaterTest, OnlyARewardATapWouldClaimTakesTheClaimableLook) {
    TrophyRoadRewardWrapper& reward = rig.Reward(kDaily, "r30");
    ASSERT_EQ(reward.GetPointsToClaim(), 20);
    // The claimable look needs both the state and the points: LOCKED fails at 25, above the
    // threshold of 20; AVAILABLE fails at 19 and passes at exactly 20; CLAIMED fails even at 40.
    const struct {
        ETrophyRewardState state;
        int displayed;
        std::vector<ETrophyRewardState> looks;
    } rows[] = {
        {ETrophyRewardState::LOCKED, 25, {}},
        {ETrophyRewardState::AVAILABLE, 19, {}},
        {ETrophyRewardState::AVAILABLE, 20, {ETrophyRewardState::AVAILABLE}},
        {ETrophyRewardState::CLAIMED, 40, {}},
    };
    for (const auto& row : rows) {
        reward.ChangeState(row.state);
        rig.Points(kDaily).ResetFakePoints();
        // Adding the difference lands on the wanted value whatever the reset leaves: from 25, the
        // row for 19 adds -6.
        rig.Points(kDaily).AddFakePoints(row.displayed - rig.Points(kDaily).FakePoints());
        entity.looks.clear();
        rig.Shown().Add(reward, entity);
        // Adding zero announces a points change without moving the points, which gives the second
        // look counted below.
        rig.Points(kDaily).AddFakePoints(0);
        EXPECT_EQ(entity.looks.size(), row.looks.size() * 2)
            << "state " << ToString(row.state) << " at " << row.displayed
            << ": on show and on a points change";
        for (ETrophyRewardState look : entity.looks) {
            EXPECT_EQ(look, ETrophyRewardState::AVAILABLE);
        }
        rig.Shown().RemoveAll();
    }
}

TEST_F(TrophyRoadRewardEntityStateUpdaterTest, ATapClaimsOnlyAnAvailableRewardAndEveryTapIsReported) {
    TrophyRoadRewardWrapper& reward = rig.Reward(kDaily, "r30");
    auto& clicks = rig.Container().Resolve<TrophyRoadRewardClickController>();
    std::vector<std::string> clicked;
    // The state is read inside the callback. The second entry is AVAILABLE although that tap
    // claims the reward, so the click is reported before the claim.
    clicks.Clicked.Subscribe([&](UITrophyRoadRewardEntity&, TrophyRoadRewardWrapper& wrapper) {
        clicked.push_back(std::string(ToString(wrapper.State())));
    });
    rig.Shown().Add(reward, entity);

    entity.Tap();
    EXPECT_EQ(reward.State(), ETrophyRewardState::LOCKED)
        << "a locked reward shows its tooltip, claims nothing";
    EXPECT_EQ(rig.Store().GetInt("coins"), 0);

    rig.Provider().ChangeRewardState(reward, ETrophyRewardState::AVAILABLE);
    // Drops the looks recorded up to here, so what remains comes from the two taps.
    entity.looks.clear();
    entity.Tap();
    entity.Tap();

    EXPECT_EQ(clicked, (std::vector<std::string>{"LOCKED", "AVAILABLE", "CLAIMED"}));
    EXPECT_EQ(reward.State(), ETrophyRewardState::CLAIMED);
    EXPECT_EQ(entity.looks, std::vector<ETrophyRewardState>{ETrophyRewardState::CLAIMED});
    EXPECT_EQ(rig.Store().GetInt("coins"), 30) << "claimed once";
    EXPECT_EQ(rig.Granter().placements, std::vector<std::string>{"quests_panel"});

    rig.Shown().RemoveAll();
    rig.Provider().ChangeRewardState(reward, ETrophyRewardState::AVAILABLE);
    entity.Tap();
    EXPECT_EQ(reward.State(), ETrophyRewardState::AVAILABLE) << "a removed entity is no longer heard";
}

}  // namespace
}  // namespace quests_tests
