// One spin as the popup asks for it: paid by the free claim or by tickets, refused before anything
// is spent, and written whole so that a kill leaves all of it or none.
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

#include "daily/lucky_wheel/support/LuckyWheelRig.h"
#include "support/LogCapture.h"

namespace lucky_wheel_testing {
namespace {

class LuckyWheelSpinTransactionTest : public ::testing::Test {
protected:
    void SetUp() override { rig.Build(); }

    // What a kill right now would leave: tickets, Soft, spins without a jackpot, the day's record.
    [[nodiscard]] std::tuple<int, double, std::string, std::string> Committed() const {
        // Reads the committed side of the store, so a value that was set but not yet saved does
        // not show up. The two records are compared as raw JSON text, which makes field order and
        // spacing part of the check.
        return {rig.CommittedTickets(), rig.CommittedSoft(),
                rig.store.committed.GetString(LuckyWheelPityDataProvider::SaveKey),
                rig.store.committed.GetString(WheelTicketsDailyDataProvider::SaveKey)};
    }

    testing_support::LogCapture log;
    LuckyWheelRig rig;
};

TEST_F(LuckyWheelSpinTransactionTest, TheSpinButtonTable) {
    // Tickets left are what was there plus any claim, less the spin cost of 1: the free claim
    // gives 0 + 5 - 1 = 4, two tickets give 2 - 1 = 1, and the shop case spends nothing.
    const struct {
        const char* name;
        bool freeClaimWaits;
        int tickets;
        ELuckyWheelSpinOutcome outcome;
        app::ECostType costType;
        int ticketsAfter;
    } cases[] = {
        {"free claim", true, 0, ELuckyWheelSpinOutcome::SPUN, app::ECostType::FREE, 4},
        {"tickets", false, 2, ELuckyWheelSpinOutcome::SPUN, app::ECostType::WHEEL_TICKET, 1},
        {"shop", false, 0, ELuckyWheelSpinOutcome::NOT_ENOUGH_TICKETS, app::ECostType::NONE, 0},
    };
    for (const auto& c : cases) {
        // Saving right after the wipe empties the committed side too, so Restart finds no keys to
        // carry over and each case starts without the tickets and claims of the one before.
        rig.store.DeleteAll();
        rig.store.Save();
        rig.Restart();
        if (!c.freeClaimWaits) {
            // Uses up the free claim, then removes its 5 tickets directly from the currency. Going
            // through TrySpendSpin instead would count a spin and upset the SpinsUsed check.
            ASSERT_TRUE(rig.tickets->TryClaim(app::ECostType::FREE));
            rig.currency->SpinsCurrency().Spend(rig.currency->SpinsCurrency().Amount());
        }
        rig.currency->Earn(c.tickets);

        LuckyWheelSpinResult result;
        EXPECT_EQ(rig.transaction->TrySpin(result), c.outcome) << c.name;

        EXPECT_EQ(result.CostType, c.costType) << c.name;
        EXPECT_EQ(rig.currency->Amount(), c.ticketsAfter) << c.name;
        EXPECT_EQ(rig.tickets->SpinsUsed(), c.outcome == ELuckyWheelSpinOutcome::SPUN ? 1 : 0) << c.name;
        // A fresh economy holds 100 Soft and each sector grants 10, so the total does not depend
        // on which sector is drawn.
        EXPECT_EQ(rig.Soft(), c.outcome == ELuckyWheelSpinOutcome::SPUN ? 110 : 100) << c.name;
    }
}

TEST_F(LuckyWheelSpinTransactionTest, SpendPityCountAndRewardLandInOneCommit) {
    // Claiming before the snapshot leaves 5 tickets in it, and the commits recorded below then
    // belong to the spin alone.
    ASSERT_TRUE(rig.tickets->TryClaim(app::ECostType::FREE));
    const auto before = Committed();
    std::vector<std::tuple<int, double, std::string, std::string>> commits;
    rig.store.onSave = [&] { commits.push_back(Committed()); };

    LuckyWheelSpinResult result;
    ASSERT_EQ(rig.transaction->TrySpin(result), ELuckyWheelSpinOutcome::SPUN);

    // Every commit of the spin holds either none of it or all of it.
    const std::tuple<int, double, std::string, std::string> after{4, 110.0, R"({"SpinsWithoutJackpot":1})",
                                                                  R"({"ClaimedIndex":1,"SpinsUsed":1})"};
    ASSERT_FALSE(commits.empty());
    // A commit that still equals the old state is accepted, but one with, say, 4 tickets and 100
    // Soft would mean a spin paid and not rewarded. The check after the loop makes sure the last
    // commit is the complete one.
    for (const auto& commit : commits) {
        EXPECT_TRUE(commit == before || commit == after);
    }
    EXPECT_EQ(commits.back(), after);
    ASSERT_EQ(result.Rewards.size(), 1u);
    EXPECT_EQ(result.Rewards[0].RewardId, "Soft");
}

TEST_F(LuckyWheelSpinTransactionTest, ARestartAfterTheSpinFindsItPaidAndGranted) {
    LuckyWheelSpinResult result;
    // The free claim still waits here, so the spin takes it first: 5 tickets claimed, 1 spent, 4
    // left.
    ASSERT_EQ(rig.transaction->TrySpin(result), ELuckyWheelSpinOutcome::SPUN);

    rig.Restart();

    EXPECT_EQ(rig.currency->Amount(), 4);
    EXPECT_EQ(rig.Soft(), 110);
    EXPECT_EQ(rig.tickets->SpinsUsed(), 1);
    EXPECT_EQ(rig.pity->SpinsLeft(), 9);
}

TEST_F(LuckyWheelSpinTransactionTest, ASectorThatCannotPayTakesNoTickets) {
    // With a single sector the draw has nowhere else to land, and a booster amount of 0 gives it
    // nothing to grant.
    std::vector<LuckyWheelRewardConfig> sectors{
        {"broken",
         1,
         false,
         {std::make_shared<project::Rewards::SkinsBoosterRewardData>("blue_booster", 0)}}};
    rig.rewardsConfig = LuckyWheelRewardsConfig(std::move(sectors), 10, 3);
    rig.Build();
    ASSERT_TRUE(rig.tickets->TryClaim(app::ECostType::FREE));

    LuckyWheelSpinResult result;
    EXPECT_EQ(rig.transaction->TrySpin(result), ELuckyWheelSpinOutcome::REFUSED);

    // All 5 claimed tickets remain, no spin is counted and the pity cycle still has its full 10
    // spins.
    EXPECT_EQ(rig.currency->Amount(), 5);
    EXPECT_EQ(rig.tickets->SpinsUsed(), 0);
    EXPECT_EQ(rig.pity->SpinsLeft(), 10);
    EXPECT_EQ(result.Sector, nullptr);
}

}  // namespace
}  // namespace lucky_wheel_testing
