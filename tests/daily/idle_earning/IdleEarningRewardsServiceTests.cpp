/*
 * Follows the idle reward from the saved claim time to the payout. IdleTimeCounter turns the time
 * since the last claim into capped seconds, the configs choose the band for the player's level,
 * the factory turns rates and seconds into whole amounts, and IdleEarningRewardsService pays them
 * and restarts the time. Tests usually choose the idle time by moving the saved claim and leaving
 * the clock alone, and they do so before Start.
 */
#include <gtest/gtest.h>

#include "app/time/DateTimeExtensions.h"
#include "daily/idle_earning/IdleEarningRewardsFactory.h"
#include "daily/idle_earning/IdleEarningRewardsService.h"
#include "daily/idle_earning/IdleEarningRig.h"
#include "daily/idle_earning/IdleTimeCounter.h"

namespace {

using namespace brevok::IdleEarning;
using idle_testing::IdleEarningRig;
using project::Rewards::ERewardType;

// Negative seconds give a moment after now. The cast comes before the multiplication so that the
// tick count is worked out in 64 bits; three days of ticks would not fit in 32.
app::DateTime SecondsBefore(const app::DateTime& now, int seconds) {
    app::DateTime out = now;
    EXPECT_TRUE(now.TryAddTicks(-static_cast<std::int64_t>(seconds) * app::DateTime::TicksPerSecond, out));
    return out;
}

void SaveLastClaim(IdleEarningRig& rig, int secondsAgo) {
    rig.store.SetString(
        IdleTimeCounter::LastClaimTimeKey,
        app::DateTimeExtensions::ToSerializableString(SecondsBefore(rig.economy.dateTime.now, secondsAgo)));
}

TEST(IdleEarningRewardsFactory, AmountIsTheHourlyRateCutTowardZero) {
    struct Case {
        float rate;
        int seconds;
        int amount;
    };
    // 120 an hour for 1799 seconds is 59.97, which pays 59; one second more pays the full 60. 29
    // seconds are worth 0.97 and pay nothing.
    const Case cases[] = {{120.0f, 1799, 59}, {120.0f, 1800, 60}, {0.5f, 43200, 6}, {120.0f, 29, 0}};
    IdleEarningRig rig;
    rig.Start();
    auto& factory = rig.Get<IdleEarningRewardsFactory>();
    for (const Case& c : cases) {
        const IdleEarningRewardData row{ERewardType::CURRENCY, "Soft", c.rate, true};
        EXPECT_EQ(factory.CreateRewardData(row, c.seconds).RewardAmount, c.amount)
            << c.rate << " at " << c.seconds;
    }
    // A zero amount is left out of the band's rewards.
    const std::vector<IdleEarningRewardData> rows{{ERewardType::CURRENCY, "Soft", 120.0f, true}};
    EXPECT_TRUE(factory.GetRewardEntities(rows, 29).empty());
}

TEST(IdleEarningRewardsFactory, CurrencyByLevelPaysTheLevelRateTimesTheHours) {
    IdleEarningRig rig;
    // The rate is stored for level 5, the level the rig's player has.
    rig.economy.rates.rates[{"Soft", 5}] = 70.0f;
    rig.Start();
    // Here the row's rate counts hours of the level's income: 70 an hour times 2, for half an
    // hour, is 70. The reward comes out as plain CURRENCY, so what pays it needs no knowledge of
    // levels.
    const IdleEarningRewardData row{ERewardType::CURRENCY_BY_LEVEL, "Soft", 2.0f, true};
    const auto reward = rig.Get<IdleEarningRewardsFactory>().CreateRewardData(row, 1800);
    EXPECT_EQ(reward.RewardType, ERewardType::CURRENCY);
    EXPECT_EQ(reward.RewardAmount, 70);
}

TEST(IdleEarningRewardsConfigs, BandIsTheLastOneAtOrBelowTheLevelAndTheLastOneBelowAll) {
    IdleEarningRewardsConfigs configs;
    configs.SetRewardsData({{3, {{ERewardType::CURRENCY, "Soft", 1.0f, true}}},
                            {10, {{ERewardType::CURRENCY, "Soft", 2.0f, true}}}});
    // Level 1 is below both bands and takes the last one, not the nearest. Level 9 still belongs
    // to the band from 3, and 10 is the first level of the next.
    const std::pair<int, float> cases[] = {{1, 2.0f}, {3, 1.0f}, {9, 1.0f}, {10, 2.0f}, {50, 2.0f}};
    for (const auto& [level, rate] : cases) {
        EXPECT_EQ(configs.GetRewardsForLevel(level).front().Rate, rate) << "level " << level;
    }
}

TEST(IdleEarningRewardsService, ClaimNeedsExactlyTheMinimumIdleTime) {
    struct Case {
        int idleSeconds;
        bool claims;
        double soft;
    };
    // 120 Soft an hour at level 5; the rig's player starts with 100.
    const Case cases[] = {{30 * 60, true, 160.0}, {30 * 60 - 1, false, 100.0}};
    // 30 minutes at 120 an hour add 60 to the starting 100. One second less must pay nothing,
    // since the minimum is a threshold and not a rounding.
    for (const Case& c : cases) {
        IdleEarningRig rig;
        SaveLastClaim(rig, c.idleSeconds);
        rig.Start();
        auto& service = rig.Get<IdleEarningRewardsService>();
        int completed = 0;
        int claimedEvents = 0;
        service.RewardClaimed.Subscribe([&](bool instant, int seconds) {
            ++claimedEvents;
            EXPECT_FALSE(instant);
            EXPECT_EQ(seconds, c.idleSeconds);
        });
        // The question and the claim have to agree, or a button could offer a claim that is then
        // refused. It is asked first because a successful claim restarts the time.
        EXPECT_EQ(service.CanClaimIdleReward(), c.claims);
        EXPECT_EQ(service.TryClaimIdleReward(app::ECostType::FREE, [&] { ++completed; }), c.claims);
        EXPECT_EQ(completed, 1) << "the callback runs either way";
        EXPECT_EQ(claimedEvents, c.claims ? 1 : 0);
        EXPECT_EQ(rig.Soft(), c.soft);
        EXPECT_EQ(rig.economy.rewardsView.shown.size(), c.claims ? 1u : 0u);
    }
}

TEST(IdleEarningRewardsService, ClaimCommitsTheGrantAndTheResetTogetherBeforeThePopup) {
    IdleEarningRig rig;
    // Three days is well past the 720 minute maximum, so the payout also shows the cap at work.
    SaveLastClaim(rig, 3 * 86400);
    rig.Start();
    const std::string now = app::DateTimeExtensions::ToSerializableString(rig.economy.dateTime.now);
    struct Commit {
        std::string soft;
        std::string lastClaim;
        std::size_t popups;
    };
    std::vector<Commit> commits;
    // The number of popups already shown is recorded with each commit; 0 there proves that the
    // reward was stored before the player saw it.
    rig.store.onSave = [&] {
        commits.push_back({rig.store.GetString("Currency_Soft"),
                           rig.store.GetString(IdleTimeCounter::LastClaimTimeKey),
                           rig.economy.rewardsView.shown.size()});
    };

    ASSERT_TRUE(rig.Get<IdleEarningRewardsService>().TryClaimIdleReward(app::ECostType::FREE));

    // 720 minutes at most: 12 hours of 120 Soft on top of 100.
    ASSERT_EQ(commits.size(), 1u);
    EXPECT_EQ(commits[0].soft, "1540");
    // The time restarts from now, so the hours beyond the cap are lost and not carried over to the
    // next claim.
    EXPECT_EQ(commits[0].lastClaim, now);
    EXPECT_EQ(commits[0].popups, 0u);
    EXPECT_EQ(rig.economy.rewardsView.shown.size(), 1u);
}

TEST(IdleTimeCounter, IdleTimeCapsAtTheMaximumAndReadsZeroBeforeTheLastClaim) {
    // Times under the maximum pass unchanged, and 5 seconds over it are cut off. The negative
    // entry saves a claim one hour in the future, as after the clock is set back, and must read as
    // zero.
    const std::pair<int, int> cases[] = {{600, 600}, {720 * 60 + 5, 720 * 60}, {-3600, 0}};
    for (const auto& [secondsAgo, idle] : cases) {
        IdleEarningRig rig;
        SaveLastClaim(rig, secondsAgo);
        rig.Start();
        EXPECT_EQ(rig.Get<IdleTimeCounter>().GetIdleSeconds(), idle) << secondsAgo;
    }
}

TEST(IdleTimeCounter, OpeningLeavesFirstRewardTimeWaitingOnceAndAMissingTextReadsAsFull) {
    IdleEarningRig rig;
    // One level below the opening, so Start writes no claim time. The missing text then reads as a
    // full storage of 720 minutes.
    rig.economy.level.level = 4;
    rig.Start();
    auto& counter = rig.Get<IdleTimeCounter>();
    EXPECT_FALSE(rig.store.HasKey(IdleTimeCounter::LastClaimTimeKey));
    EXPECT_EQ(counter.GetIdleSeconds(), 720 * 60);

    // Reaching level 5 opens the feature and saves a claim time 60 minutes in the past, the first
    // reward time in the rig's configs.
    rig.economy.level.Set(5);
    EXPECT_EQ(counter.GetIdleSeconds(), 60 * 60);
    // Half an hour later the saved time gives 60 + 30 = 90 minutes. Granting the first reward time
    // again at level 6 would bring it back to 60.
    rig.SetNow(2026, 3, 5, 10, 30);
    rig.economy.level.Set(6);
    EXPECT_EQ(counter.GetIdleSeconds(), 90 * 60) << "a second opening leaves the saved time";
}

}  // namespace
