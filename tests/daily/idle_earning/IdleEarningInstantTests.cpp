/*
 * Checks the stock of free instant rewards: a claim takes one, the first claim fixes the moment of
 * the next refill, and reaching that moment fills the stock again. Each test builds a rig, sets
 * the clock or writes saved values, and calls Start before it uses any service. Claims go through
 * IdleEarningRewardsService, and their effect is read from the counter, the reset service and the
 * store.
 */
#include <gtest/gtest.h>

#include "app/time/DateTimeExtensions.h"
#include "daily/idle_earning/FreeInstantRewardResetService.h"
#include "daily/idle_earning/IdleEarningFreeInstantRewardCounterService.h"
#include "daily/idle_earning/IdleEarningInstantRewardCurrencyController.h"
#include "daily/idle_earning/IdleEarningRewardsService.h"
#include "daily/idle_earning/IdleEarningRig.h"
#include "daily/idle_earning/IdleTimeCounter.h"

namespace {

using namespace brevok::IdleEarning;
using idle_testing::IdleEarningRig;

std::string Text(const app::DateTime& time) {
    return app::DateTimeExtensions::ToSerializableString(time);
}

TEST(FreeInstantRewardResetService, RefillMomentIsTheNextTimeOfDayAfterTheFirstClaim) {
    struct Case {
        int hour;
        const char* refill;
    };
    // The rig refills at 10:00. A claim at 9 therefore waits for 10:00 the same day, while one at
    // 11 has already missed it and waits for the next day.
    const Case cases[] = {{9, "2026-03-05 10:00:00Z"}, {11, "2026-03-06 10:00:00Z"}};
    for (const Case& c : cases) {
        IdleEarningRig rig;
        rig.SetNow(2026, 3, 5, c.hour);
        rig.Start();
        auto& reset = rig.Get<FreeInstantRewardResetService>();
        auto& counter = rig.Get<IdleEarningFreeInstantRewardCounterService>();
        ASSERT_EQ(counter.GetRemainFreeInstantRewardsCount(), 3) << "a first start fills the stock";

        // Both cost types draw on the same stock of 3, which leaves 1 after the two claims.
        ASSERT_TRUE(rig.Get<IdleEarningRewardsService>().TryClaimInstantReward(app::ECostType::SKIPIT));
        ASSERT_TRUE(rig.Get<IdleEarningRewardsService>().TryClaimInstantReward(app::ECostType::ADS));
        EXPECT_EQ(counter.GetRemainFreeInstantRewardsCount(), 1);
        EXPECT_EQ(counter.GetInstantRewardsUsedCount(), 2);
        EXPECT_EQ(Text(reset.TimeOut()), c.refill) << "the second claim keeps the moment";

        // The clock is set to the refill moment itself, not past it, so this also proves that the
        // exact second counts as due.
        rig.economy.dateTime.now = app::DateTimeExtensions::ParseFromSerializableString(c.refill);
        reset.CheckTimer();
        EXPECT_EQ(counter.GetRemainFreeInstantRewardsCount(), 3);
        EXPECT_EQ(counter.GetInstantRewardsUsedCount(), 0);
        EXPECT_FALSE(reset.IsTimerActive());
    }
}

TEST(FreeInstantRewardResetService, AMomentMoreThanADayAheadIsRecomputedAndADueOneRefillsAtStart) {
    struct Case {
        const char* saved;
        const char* timeOut;
        int countAfterStart;
    };
    // Now is 2026-03-05 10:00:00 with 1 claim left.
    const Case cases[] = {{"2026-03-09 10:00:00Z", "2026-03-05 10:00:00Z", 3},
                          {"2026-03-06 09:00:00Z", "2026-03-06 09:00:00Z", 1},
                          {"2026-03-05 09:59:59Z", "2026-03-05 09:59:59Z", 3}};
    // A moment four days ahead is recomputed to 10:00 today, which is now, so the stock fills at
    // once. One 23 hours ahead is kept and the single claim stays. One a second ago is due and
    // refills, with its saved text left alone.
    for (const Case& c : cases) {
        IdleEarningRig rig;
        // Written before Start, since the check for a due refill is made while starting.
        rig.store.SetString(IdleEarningFreeInstantRewardResetDataProvider::TimeOutKey, c.saved);
        rig.store.SetString("Currency_IdleEarning_InstantReward", "1");
        rig.Start();
        EXPECT_EQ(rig.Get<IdleEarningFreeInstantRewardCounterService>().GetRemainFreeInstantRewardsCount(),
                  c.countAfterStart)
            << c.saved;
        EXPECT_EQ(Text(rig.Get<FreeInstantRewardResetService>().TimeOut()), c.timeOut) << c.saved;
    }
}

TEST(IdleEarningInstantRewardsService, ClaimSpendsAndGrantsInOneCommitAndLeavesTheIdleTime) {
    IdleEarningRig rig;
    rig.SetNow(2026, 3, 5, 10, 30);
    rig.store.SetString(IdleTimeCounter::LastClaimTimeKey, "2026-03-05 09:30:00Z");
    rig.Start();
    std::vector<std::pair<std::string, std::string>> commits;
    // Set after Start, so the commits recorded belong to the claim. Each entry pairs the claims
    // left with the Soft balance.
    rig.store.onSave = [&] {
        commits.emplace_back(rig.store.GetString("Currency_IdleEarning_InstantReward"),
                             rig.store.GetString("Currency_Soft"));
    };
    int claimedSeconds = 0;
    rig.Get<IdleEarningRewardsService>().RewardClaimed.Subscribe([&](bool instant, int seconds) {
        EXPECT_TRUE(instant);
        claimedSeconds = seconds;
    });

    ASSERT_TRUE(rig.Get<IdleEarningRewardsService>().TryClaimInstantReward(app::ECostType::SKIPIT));

    // 60 minutes at 120 an hour.
    ASSERT_EQ(commits.size(), 1u);
    // The stock goes from 3 to 2 and Soft from 100 to 220, both already present in the one commit.
    EXPECT_EQ(commits[0], (std::pair<std::string, std::string>{"2", "220"}));
    EXPECT_EQ(claimedSeconds, 3600);
    // The idle time still runs from 9:30 to 10:30. It equals the claimed 3600 seconds only because
    // the instant reward is also worth 60 minutes.
    EXPECT_EQ(rig.Get<IdleTimeCounter>().GetIdleSeconds(), 3600);
}

TEST(IdleEarningInstantRewardsService, NoCountLeftRefusesAndOnlyRunsTheCallback) {
    IdleEarningRig rig;
    // The refill moment is exactly one day ahead, which is still accepted. Without it, or with a
    // due one, Start could fill the empty stock and the claim would succeed.
    rig.store.SetString(IdleEarningFreeInstantRewardResetDataProvider::TimeOutKey, "2026-03-06 10:00:00Z");
    rig.store.SetString("Currency_IdleEarning_InstantReward", "0");
    rig.Start();
    int completed = 0;
    EXPECT_FALSE(rig.Get<IdleEarningRewardsService>().TryClaimInstantReward(app::ECostType::ADS,
                                                                            [&] { ++completed; }));
    // The callback runs on refusal too, so a caller waiting for it is not left hanging.
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(rig.Soft(), 100.0);
    EXPECT_TRUE(rig.economy.rewardsView.shown.empty());
}

}  // namespace
