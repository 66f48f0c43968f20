/*
 * Checks when the screen controller sends out a new snapshot and what it reports as the screen
 * opens. The fixture starts and unlocks a rig, builds the snapshot factory and the controller by
 * hand on top of the rig's services, and collects each snapshot delivered after that. The tests
 * then change points, claims or premium through the services or the controller and read the
 * collected list. Its length shows how often the screen was refreshed, its last entry what the
 * screen would show.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "quests/battle_pass/claims/BattlePassRewardEntityFactory.h"
#include "quests/battle_pass/claims/BattlePassRewardsProvider.h"
#include "quests/battle_pass/claims/BattlePassRewardsService.h"
#include "quests/battle_pass/premium/BattlePassLevelPurchaseService.h"
#include "quests/battle_pass/premium/BattlePassPremiumActivationService.h"
#include "quests/battle_pass/premium/BattlePassPremiumProductProvider.h"
#include "quests/battle_pass/premium/BattlePassPremiumPurchaseService.h"
#include "quests/battle_pass/progress/BattlePassPointsService.h"
#include "quests/battle_pass/progress/BattlePassProgressProvider.h"
#include "quests/battle_pass/progress/BattlePassStateService.h"
#include "quests/battle_pass/screen/BattlePassLevelsFactory.h"
#include "quests/battle_pass/screen/BattlePassScreenController.h"
#include "quests/battle_pass/screen/BattlePassScreenSnapshotFactory.h"
#include "quests/battle_pass/season/BattlePassAvailabilityService.h"
#include "quests/battle_pass/season/BattlePassCurrentSeasonProvider.h"
#include "quests/battle_pass/season/BattlePassRemoteConfig.h"
#include "quests/battle_pass/support/BattlePassRig.h"

namespace {

using namespace brevok::BattlePass;
using battle_pass_tests::BattlePassRig;

// The controller and its two factories are made here, while everything they depend on comes from
// the rig, so a change made through a rig service reaches the controller under test.
class BattlePassScreenControllerTest : public ::testing::Test {
protected:
    // The steps build on each other: services exist only once the rig has started, the snapshot
    // factory takes the levels factory, and the controller takes the snapshot factory.
    void SetUp() override {
        rig.Start();
        rig.Unlock();
        _levels = std::make_unique<BattlePassLevelsFactory>(
            rig.Get<BattlePassStateService>(), rig.Get<BattlePassProgressProvider>(),
            rig.Get<BattlePassCurrentSeasonProvider>(), rig.Get<BattlePassRewardEntityFactory>());
        _factory = std::make_unique<BattlePassScreenSnapshotFactory>(
            rig.Get<BattlePassStateService>(), rig.Get<BattlePassProgressProvider>(),
            rig.Get<BattlePassRewardsProvider>(), rig.Get<BattlePassAvailabilityService>(), *_levels,
            rig.Get<BattlePassCurrentSeasonProvider>(), rig.Get<BattlePassPremiumProductProvider>(),
            rig.Get<BattlePassRewardEntityFactory>(), rig.Get<BattlePassCatalogConfig>(),
            rig.Get<BattlePassRemoteConfig>());
        controller = std::make_unique<BattlePassScreenController>(
            rig.Get<BattlePassPointsService>(), rig.Get<BattlePassRewardsService>(),
            rig.Get<BattlePassPremiumActivationService>(), rig.Get<BattlePassPremiumPurchaseService>(),
            rig.Get<BattlePassStateService>(), rig.Get<BattlePassAvailabilityService>(),
            rig.Get<BattlePassLevelPurchaseService>(), *_factory);
        controller->Initialize();
        // Subscribing comes after Unlock and Initialize, so the list starts empty and the tests
        // count only what they cause themselves.
        controller->SnapshotChanged.Subscribe(
            [this](const BattlePassScreenSnapshotPtr& snapshot) { snapshots.push_back(snapshot); });
    }
    // Members are destroyed in reverse order, _factory before controller, so the controller is
    // disposed here while all it was given is still alive.
    void TearDown() override { controller->Dispose(); }

    BattlePassRig rig;
    std::unique_ptr<BattlePassScreenController> controller;
    // Kept in order of delivery; the counts taken in the tests are used as positions in this list.
    std::vector<BattlePassScreenSnapshotPtr> snapshots;

private:
    std::unique_ptr<BattlePassLevelsFactory> _levels;
    std::unique_ptr<BattlePassScreenSnapshotFactory> _factory;
};

TEST_F(BattlePassScreenControllerTest, EveryChangeOfThePassDeliversANewSnapshot) {
    rig.AddTrophyPoints(120);
    // One action may deliver several snapshots, so the count is noted after each and the entry
    // just before it is the last one of that action.
    const int afterPoints = static_cast<int>(snapshots.size());
    controller->ClaimReward(1, EBattlePassTrack::Free);
    const int afterClaim = static_cast<int>(snapshots.size());
    rig.Get<BattlePassPremiumActivationService>().ActivatePremium();

    EXPECT_GE(afterPoints, 1);
    // 120 points lie past the second level's threshold but short of the third's.
    EXPECT_EQ(snapshots[static_cast<std::size_t>(afterPoints - 1)]->ReachedLevel, 2);
    EXPECT_GT(afterClaim, afterPoints);
    EXPECT_EQ(snapshots[static_cast<std::size_t>(afterClaim - 1)]->LevelList()[0].FreeTrackReward.State,
              EBattlePassRewardState::Claimed);
    EXPECT_TRUE(snapshots.back()->IsPremiumActivated);
    // The controller hands out the very object it delivered last, not another one with equal
    // content.
    EXPECT_EQ(controller->Snapshot(), snapshots.back());
}

TEST_F(BattlePassScreenControllerTest, ASeasonEndGrantLeavesTheRefreshToTheSeasonChange) {
    const std::vector<BattlePassRewardClaim> none;

    // The event is raised directly and with no claims, so the reason is the only thing that
    // differs between the two calls.
    rig.Get<BattlePassRewardsService>().RewardsClaimed.Invoke(none, EBattlePassRewardClaimReason::SeasonEnd);
    const std::size_t afterSeasonEnd = snapshots.size();
    rig.Get<BattlePassRewardsService>().RewardsClaimed.Invoke(none, EBattlePassRewardClaimReason::Manual);

    // A season-end claim must bring no refresh of its own, while the manual claim after it brings
    // exactly one.
    EXPECT_EQ(afterSeasonEnd, 0U);
    EXPECT_EQ(snapshots.size(), 1U);
}

TEST_F(BattlePassScreenControllerTest, OpeningTheScreenRefreshesAndTellsTheAnalyticsWhatItShows) {
    // 260 points reach level 3, the number expected in both texts below.
    rig.AddTrophyPoints(260);
    std::vector<std::string> opened;
    controller->ScreenOpened.Subscribe(
        [&](const BattlePassScreenSnapshotPtr& snapshot, const std::string& placement) {
            opened.push_back(placement + ":" + std::to_string(snapshot->ReachedLevel));
        });
    std::vector<std::string> analytics;
    controller->ScreenOpenedForAnalytics.Subscribe(
        [&](bool available, int level, bool premium, const std::string& placement) {
            // A bool becomes 1 or 0 in std::to_string, so "icon:130" reads as available 1, level
            // 3, premium 0.
            analytics.push_back(placement + ":" + std::to_string(available) + std::to_string(level) +
                                std::to_string(premium));
        });
    // Adding the points has already delivered snapshots, so the check compares with this count
    // instead of with zero.
    const std::size_t before = snapshots.size();

    controller->OnScreenOpened("icon");

    // Opening refreshes exactly once, even though nothing in the pass has changed since the last
    // snapshot.
    EXPECT_EQ(snapshots.size(), before + 1);
    EXPECT_EQ(opened, std::vector<std::string>{"icon:3"});
    EXPECT_EQ(analytics, std::vector<std::string>{"icon:130"});
}

}  // namespace
