// The pick and the grant: the pity guarantee, weighted draws, the forced sector and what a spin
// reports.
#include <gtest/gtest.h>

#include <vector>

#include "daily/lucky_wheel/support/LuckyWheelRig.h"
#include "support/LogCapture.h"

namespace lucky_wheel_testing {
namespace {

class LuckyWheelRewardsServiceTest : public ::testing::Test {
protected:
    // Picks and grants one spin; whether it was reported as guaranteed.
    bool Spin(const LuckyWheelRewardConfig** won = nullptr) {
        bool guaranteed = false;
        const platform::SubscriptionId id =
            rig.rewards->SpinRewardIssued.Subscribe([&](const LuckyWheelRewardConfig&, app::ECostType,
                                                        bool isGuaranteed) { guaranteed = isGuaranteed; });
        const LuckyWheelPick pick = rig.rewards->GetRandomReward();
        rig.rewards->IssueReward(*pick.Sector, app::ECostType::WHEEL_TICKET, "roulette_v1");
        // The handler writes to a local variable, so it has to be removed before this method
        // returns, or the next spin would write to a variable that no longer exists.
        rig.rewards->SpinRewardIssued.Unsubscribe(id);
        if (won != nullptr) {
            *won = pick.Sector;
        }
        return guaranteed;
    }

    testing_support::LogCapture log;
    LuckyWheelRig rig;
};

TEST_F(LuckyWheelRewardsServiceTest, TheLastSpinOfAPityCycleIsAGuaranteedJackpot) {
    rig.rewardsConfig = EightSectors(10);
    rig.Build();
    // With a cycle of 10, nine spins go by without a jackpot and leave 1, so the tenth is the
    // guaranteed one.
    for (int i = 0; i < 9; ++i) {
        const LuckyWheelRewardConfig* won = nullptr;
        EXPECT_FALSE(Spin(&won));
        EXPECT_FALSE(won->IsJackpot());
    }
    EXPECT_EQ(rig.pity->SpinsLeft(), 1);
    EXPECT_TRUE(rig.pity->IsNextSpinGuaranteed());

    const LuckyWheelRewardConfig* won = nullptr;
    EXPECT_TRUE(Spin(&won));

    EXPECT_TRUE(won->IsJackpot());
    EXPECT_EQ(rig.pityData->SpinsWithoutJackpot(), 0);
    EXPECT_EQ(rig.store.committed.GetString(LuckyWheelPityDataProvider::SaveKey),
              R"({"SpinsWithoutJackpot":0})");
    // The balance starts at 100, and each of the ten spins, the jackpot included, adds 10.
    EXPECT_EQ(rig.Soft(), 100 + 10 * 10);
}

TEST_F(LuckyWheelRewardsServiceTest, AllWeightsZeroPickTheFirstPosition) {
    LuckyWheelRewardsConfig config = EightSectors(100);
    for (LuckyWheelRewardConfig& sector : config.RewardConfigs()) {
        // Sets the weight to 0 and clears the jackpot flag but keeps the sector's rewards. Without
        // a jackpot, no guarantee can take the place of the weighted draw.
        sector.SetBalance(0, false, sector.RewardsData().Rewards());
    }
    rig.rewardsConfig = config;
    rig.Build();

    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(rig.rewards->GetRandomReward().Position, 0);
    }
}

TEST_F(LuckyWheelRewardsServiceTest, AForcedSectorWinsEverySpinWhileItIsConfigured) {
    rig.rewardsConfig = EightSectors(10);
    rig.Build();
    // Two spins move the pity counter off 0, so the 0 checked after the forced spin shows a real
    // reset.
    Spin();
    Spin();

    rig.rewards->SetForceRewardId("s7");
    const LuckyWheelPick forced = rig.rewards->GetRandomReward();
    EXPECT_EQ(forced.Sector->Id(), "s7");
    // The position counts within the day's layout, so it must lead back to the same sector through
    // the order service.
    EXPECT_EQ(rig.order->GetRewardByOrderIndex(forced.Position).Id(), "s7");
    Spin();
    EXPECT_EQ(rig.pityData->SpinsWithoutJackpot(), 0);

    // An id that no sector has forces nothing, and the usual draw is back. The forced jackpot has
    // just reset the counter, so no guarantee is due in these five picks.
    rig.rewards->SetForceRewardId("nowhere");
    for (int i = 0; i < 5; ++i) {
        EXPECT_NE(rig.rewards->GetRandomReward().Sector->Id(), "s7");
    }
}

TEST_F(LuckyWheelRewardsServiceTest, WithoutAJackpotThePityCounterRunsPastItsCycle) {
    LuckyWheelRewardsConfig config = EightSectors(3);
    // Takes the jackpot flag off the last sector and leaves it an ordinary one of weight 1.
    config.RewardConfigs().back().SetBalance(1, false, config.RewardConfigs().back().RewardsData().Rewards());
    rig.rewardsConfig = config;
    rig.Build();

    for (int i = 0; i < 5; ++i) {
        Spin();
    }

    // 3 - 5 = -2: the counter is reset only by a jackpot, and there is none to win. The guarantee
    // is due on the third, fourth and fifth spins, hence the three log lines below.
    EXPECT_EQ(rig.pity->SpinsLeft(), -2);
    EXPECT_GT(rig.pity->Progress(), 1.0f);
    EXPECT_EQ(log.Count(platform::LogLevel::Info,
                        "LuckyWheelRewardsService->GetRandomReward: Pity guaranteed jackpot"),
              3);
}

}  // namespace
}  // namespace lucky_wheel_testing
