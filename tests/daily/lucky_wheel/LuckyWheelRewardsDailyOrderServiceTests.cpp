// The day's layout of the wheel: kept through the period and across restarts, made anew when the
// period ends or the sectors no longer match it.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "daily/lucky_wheel/support/LuckyWheelRig.h"
#include "support/LogCapture.h"

namespace lucky_wheel_testing {
namespace {

// Reads the layout in wheel order, not in config order. Asking for the cached rewards also makes
// the day's layout when there is none yet, which is why some tests call this and drop the result.
std::vector<std::string> Ids(LuckyWheelRewardsDailyOrderService& order) {
    std::vector<std::string> ids;
    for (const LuckyWheelRewardConfig* sector : order.GetCachedRewards()) {
        ids.push_back(sector->Id());
    }
    return ids;
}

class LuckyWheelRewardsDailyOrderServiceTest : public ::testing::Test {
protected:
    void SetUp() override { rig.Build(); }

    testing_support::LogCapture log;
    LuckyWheelRig rig;
};

TEST_F(LuckyWheelRewardsDailyOrderServiceTest, TheOrderHoldsThroughThePeriodAndAcrossRestarts) {
    const std::vector<std::string> first = Ids(*rig.order);
    ASSERT_EQ(first.size(), 8u);

    // Five hours stay within the period that ends at midnight, so neither the time passed nor the
    // restart may change the order.
    rig.Advance(5 * 3600.0);
    EXPECT_EQ(Ids(*rig.order), first);
    rig.Restart();
    EXPECT_EQ(Ids(*rig.order), first);
    // What is stored is the moment the period ends, not the one it began.
    EXPECT_EQ(rig.store.committed.GetString(LuckyWheelRewardsDailyOrderService::ResetTimeKey),
              "2026-03-06 00:00:00Z");
    EXPECT_FALSE(log.AnyWarningContains("LuckyWheel"));
}

TEST_F(LuckyWheelRewardsDailyOrderServiceTest, APassedResetMomentMakesTheNextPeriodsOrder) {
    (void)Ids(*rig.order);

    // One second past the stored reset. The clock is set directly, and the next read of the order
    // is what notices that the period is over.
    rig.economy->dateTime.now = app::DateTime::FromParts(2026, 3, 6, 0, 0, 1);
    (void)rig.order->GetRewardsCount();

    // A shuffle may happen to repeat the old layout, so the new end of the period is the proof
    // that the order was made anew, not the ids.
    EXPECT_EQ(rig.store.committed.GetString(LuckyWheelRewardsDailyOrderService::ResetTimeKey),
              "2026-03-07 00:00:00Z");
    EXPECT_EQ(rig.order->LastResetTime(), app::DateTime::FromParts(2026, 3, 7, 0, 0, 0));
}

TEST_F(LuckyWheelRewardsDailyOrderServiceTest, ChangedSectorsReshuffleTheSameDay) {
    const struct {
        const char* change;
        std::function<void(LuckyWheelRewardsConfig&)> apply;
        const char* warning;
    } cases[] = {
        {"renamed",
         [](LuckyWheelRewardsConfig& c) {
             // Seven sectors leave out s7, and the added one brings the count back to 8. The
             // counts then match, and only the comparison of ids can find the change.
             c = EightSectors(10, 7);
             c.RewardConfigs().push_back(SoftSector("renamed", 1, 10));
         },
         "Saved reward ID not found in current config: s7"},
        {"removed", [](LuckyWheelRewardsConfig& c) { c = EightSectors(10, 7); },
         "Reward count mismatch. Saved: 8, Current config: 7"},
        {"added", [](LuckyWheelRewardsConfig& c) { c = EightSectors(10, 9); },
         "Reward count mismatch. Saved: 8, Current config: 9"},
    };
    for (const auto& c : cases) {
        // Puts the eight sectors back and restarts, so that each case begins with a stored layout
        // of eight, whatever the case before left behind.
        rig.rewardsConfig = EightSectors();
        rig.Restart();
        (void)Ids(*rig.order);

        c.apply(rig.rewardsConfig);
        rig.Restart();

        const std::vector<std::string> ids = Ids(*rig.order);
        EXPECT_EQ(ids.size(), rig.rewardsConfig.RewardConfigs().size()) << c.change;
        // The text differs from case to case, so a warning left in the shared log by an earlier
        // case cannot pass for this one.
        EXPECT_TRUE(log.AnyWarningContains(c.warning)) << c.change;
        EXPECT_TRUE(
            log.AnyWarningContains("Saved rewards order contains invalid IDs. Regenerating daily order."))
            << c.change;
    }
}

TEST_F(LuckyWheelRewardsDailyOrderServiceTest, AnOrderThatDoesNotParseIsMadeAnew) {
    (void)Ids(*rig.order);
    // The JSON breaks off inside the array. It is saved before the restart, so that the new
    // services read the broken text.
    rig.store.SetString(LuckyWheelRewardsDailyOrderService::OrderKey, "{\"RewardIds\": [1, ");
    rig.store.Save();

    rig.Restart();

    EXPECT_EQ(Ids(*rig.order).size(), 8u);
    EXPECT_TRUE(log.AnyWarningContains("Failed to parse rewards daily order JSON: "));
}

TEST_F(LuckyWheelRewardsDailyOrderServiceTest, APositionOutOfRangeGivesTheFirstSector) {
    const LuckyWheelRewardConfig& first = rig.order->GetRewardByOrderIndex(0);

    // With eight sectors the positions run from 0 to 7, so 8 is just past the end. The addresses
    // are compared, which shows that it is the very same sector and not an equal one.
    EXPECT_EQ(&rig.order->GetRewardByOrderIndex(8), &first);
    EXPECT_EQ(&rig.order->GetRewardByOrderIndex(-1), &first);
    EXPECT_TRUE(log.AnyWarningContains("Invalid order index: 8. Valid range: 0 to 7"));
}

}  // namespace
}  // namespace lucky_wheel_testing
