/*
 * Checks the snapshot that the battle pass screen is drawn from, for a pass without a season, at
 * several point totals, after claims and with a missing store product. The fixture starts a rig
 * with a four-level catalogue and builds the snapshot factory when it is first asked for. Each
 * test puts the services into some state and then calls Create, which reads that state as it is at
 * that moment. A snapshot made earlier keeps its values, so tests can hold two and compare them.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "monetization/purchases/PurchaseRecords.h"
#include "quests/battle_pass/claims/BattlePassRewardEntityFactory.h"
#include "quests/battle_pass/claims/BattlePassRewardsProvider.h"
#include "quests/battle_pass/claims/BattlePassRewardsService.h"
#include "quests/battle_pass/premium/BattlePassPremiumProductProvider.h"
#include "quests/battle_pass/progress/BattlePassPointsService.h"
#include "quests/battle_pass/progress/BattlePassProgressProvider.h"
#include "quests/battle_pass/progress/BattlePassStateService.h"
#include "quests/battle_pass/screen/BattlePassLevelsFactory.h"
#include "quests/battle_pass/screen/BattlePassScreenSnapshotFactory.h"
#include "quests/battle_pass/season/BattlePassAvailabilityService.h"
#include "quests/battle_pass/season/BattlePassCurrentSeasonProvider.h"
#include "quests/battle_pass/season/BattlePassRemoteConfig.h"
#include "quests/battle_pass/support/BattlePassRig.h"
#include "support/LogCapture.h"

namespace {

using namespace brevok::BattlePass;
using battle_pass_tests::BattlePassRig;
using battle_pass_tests::CatalogSpec;

// Price and threshold at one position belong to the same level: position 1 is level 2, reached at
// 100 points or bought for 10 Hard. Level 1 needs neither.
CatalogSpec FourLevels() {
    CatalogSpec spec;
    spec.thresholds = {0, 100, 250, 450};
    spec.hardCosts = {0, 10, 20, 30};
    spec.endlessPoints = 200;
    return spec;
}

// The rig is only started, not unlocked, so a test begins without a season and calls Unlock itself
// when it needs one.
class BattlePassScreenSnapshotFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The store lists the premium product under the catalogue's own product id, which is how
        // the price text is found.
        rig.purchases.products[FourLevels().productId] = Quenby::Purchases::ProductData{};
        rig.purchases.products[FourLevels().productId].LocalizedPriceText = "$9.99";
        rig.Start();
    }

    // Built on first use and then kept, so later calls in a test get the same factory. The rig
    // binds the pass services in Start, so this must not be called earlier.
    BattlePassScreenSnapshotFactory& Factory() {
        if (_factory == nullptr) {
            // The snapshot factory is given a reference to this object, so it has to be created
            // first and kept by the fixture.
            _levels = std::make_unique<BattlePassLevelsFactory>(
                rig.Get<BattlePassStateService>(), rig.Get<BattlePassProgressProvider>(),
                rig.Get<BattlePassCurrentSeasonProvider>(), rig.Get<BattlePassRewardEntityFactory>());
            _factory = std::make_unique<BattlePassScreenSnapshotFactory>(
                rig.Get<BattlePassStateService>(), rig.Get<BattlePassProgressProvider>(),
                rig.Get<BattlePassRewardsProvider>(), rig.Get<BattlePassAvailabilityService>(), *_levels,
                rig.Get<BattlePassCurrentSeasonProvider>(), rig.Get<BattlePassPremiumProductProvider>(),
                rig.Get<BattlePassRewardEntityFactory>(), rig.Get<BattlePassCatalogConfig>(),
                rig.Get<BattlePassRemoteConfig>());
        }
        return *_factory;
    }

    BattlePassRig rig{FourLevels()};

private:
    std::unique_ptr<BattlePassLevelsFactory> _levels;
    std::unique_ptr<BattlePassScreenSnapshotFactory> _factory;
};

TEST_F(BattlePassScreenSnapshotFactoryTest, WithoutASeasonTheSnapshotIsTheUnavailableOne) {
    // No Unlock has happened, so Create must manage without a season and still return an object,
    // not null.
    const BattlePassScreenSnapshotPtr snapshot = Factory().Create();

    EXPECT_FALSE(snapshot->IsAvailable);
    EXPECT_EQ(snapshot->ReachedLevel, 0);
    EXPECT_EQ(snapshot->MaxLevel, 0);
    EXPECT_TRUE(snapshot->SeasonTitleLocalizationKey.empty());
    // Empty even though the store does have the product and its price.
    EXPECT_TRUE(snapshot->PremiumPrice.empty());
    EXPECT_TRUE(snapshot->LevelList().empty());
    EXPECT_FALSE(snapshot->ShouldShowBuyNextLevelButton);
    // Without a season the end time is the smallest date, so it must not be read as a real end.
    EXPECT_EQ(snapshot->EndUtc, app::DateTime::MinValue());
}

// Levels at 0, 100, 250 and 450 points, each bought for 10 more Hard than the one before.
TEST_F(BattlePassScreenSnapshotFactoryTest, PointsGiveTheReachedLevelItsSegmentAndTheNextLevelsPrice) {
    // One point total and what the screen must show for it; segment is the pair of points gained
    // and points needed within the current level.
    struct Case {
        int points;
        int reached;
        BattlePassProgressSegment segment;
        bool buyButton;
        int cost;
        bool endlessUnlocked;
    };
    // At 180 points level 2 began at 100 and level 3 begins at 250, so 80 of 150 are done and
    // level 3 costs 20. At 450 the last level is reached: the segment turns to the endless reward,
    // starting at 0 of 200, and there is nothing left to buy. At 1000 points 550 have been gained
    // since, but the segment stops at 200.
    const Case cases[] = {
        {0, 1, {0, 100}, true, 10, false},     {180, 2, {80, 150}, true, 20, false},
        {449, 3, {199, 200}, true, 30, false}, {450, 4, {0, 200}, false, 0, true},
        {1000, 4, {200, 200}, false, 0, true},
    };
    rig.Unlock();
    for (const Case& c : cases) {
        // Sets the total rather than adding to it, so each case stands by itself within the one
        // season.
        rig.Get<BattlePassPointsService>().SetPoints(c.points);

        const BattlePassScreenSnapshotPtr snapshot = Factory().Create();

        SCOPED_TRACE("points " + std::to_string(c.points));
        EXPECT_TRUE(snapshot->IsAvailable);
        EXPECT_EQ(snapshot->ReachedLevel, c.reached);
        EXPECT_EQ(snapshot->MaxLevel, 4);
        EXPECT_EQ(snapshot->ProgressSegment, c.segment);
        EXPECT_EQ(snapshot->ShouldShowBuyNextLevelButton, c.buyButton);
        EXPECT_EQ(snapshot->BuyNextLevelHardCost, c.cost);
        EXPECT_EQ(snapshot->EndlessReward.IsUnlocked, c.endlessUnlocked);
        // The endless reward shows its requirement at every total, also while it is locked.
        EXPECT_EQ(snapshot->EndlessReward.ProgressSegment.RequiredPoints, 200);
        ASSERT_EQ(snapshot->LevelList().size(), 4U);
        for (int level = 1; level <= 4; ++level) {
            // Rows are in level order from level 1, so a level sits one position below its number.
            const BattlePassLevelData& row = snapshot->LevelList()[static_cast<std::size_t>(level - 1)];
            EXPECT_EQ(row.Level, level);
            // Nothing is claimed in this test, so each level up to the reached one is claimable
            // and those above it are locked.
            EXPECT_EQ(row.FreeTrackReward.State, level <= c.reached ? EBattlePassRewardState::Claimable
                                                                    : EBattlePassRewardState::Locked);
            // Premium is off.
            EXPECT_EQ(row.PremiumTrackReward.State, EBattlePassRewardState::Locked);
        }
    }
}

TEST_F(BattlePassScreenSnapshotFactoryTest, ClaimedRewardsAndPremiumShowInTheLevelsAndTheBadge) {
    rig.Unlock();
    rig.Get<BattlePassPointsService>().SetPoints(120);

    // 120 points reach level 2, so this takes the free rewards of levels 1 and 2 and leaves
    // nothing claimable.
    rig.Get<BattlePassRewardsService>().ClaimAllAvailableRewards();
    const BattlePassScreenSnapshotPtr claimed = Factory().Create();
    // Switching premium on opens the premium rewards of the levels already reached, so the badge
    // comes back without any new points.
    rig.Get<BattlePassStateService>().ActivatePremium();
    const BattlePassScreenSnapshotPtr premium = Factory().Create();

    EXPECT_FALSE(claimed->HasClaimableRewards);
    EXPECT_EQ(claimed->LevelList()[0].FreeTrackReward.State, EBattlePassRewardState::Claimed);
    EXPECT_EQ(claimed->LevelList()[1].FreeTrackReward.State, EBattlePassRewardState::Claimed);
    EXPECT_TRUE(premium->IsPremiumActivated);
    EXPECT_TRUE(premium->HasClaimableRewards);
    EXPECT_EQ(premium->LevelList()[1].PremiumTrackReward.State, EBattlePassRewardState::Claimable);
    // Level 3 begins at 250 points; premium alone does not open a level the player has not
    // reached.
    EXPECT_EQ(premium->LevelList()[2].PremiumTrackReward.State, EBattlePassRewardState::Locked);
}

TEST_F(BattlePassScreenSnapshotFactoryTest, AProductTheStoreLacksLeavesThePriceEmptyAndBuildsTheRest) {
    rig.Unlock();
    // Read while the product is still there, to show that the price goes away with the product.
    const std::string price = Factory().Create()->PremiumPrice;
    rig.purchases.products.clear();
    // Starts after the first snapshot, so the count covers just the two made without the product.
    testing_support::LogCapture log;

    const BattlePassScreenSnapshotPtr first = Factory().Create();
    const BattlePassScreenSnapshotPtr second = Factory().Create();

    EXPECT_EQ(price, "$9.99");
    EXPECT_TRUE(first->PremiumPrice.empty());
    // A missing price must not take the pass off the screen: levels and season number are still
    // filled in.
    EXPECT_TRUE(first->IsAvailable);
    EXPECT_EQ(first->LevelList().size(), 4U);
    EXPECT_EQ(first->SeasonNumber, 1);
    EXPECT_TRUE(second->PremiumPrice.empty());
    // Logged once for the product, not on every snapshot.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "Battle Pass premium product is not configured"), 1);
}

}  // namespace
