// The day's ticket claims: the step ladder, whole tickets, the one commit of a claim and the spins
// counted on every spend.
#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>
#include <vector>

#include "daily/lucky_wheel/support/LuckyWheelRig.h"
#include "support/LogCapture.h"

namespace lucky_wheel_testing {
namespace {

// SetUp builds with the rig's default ladder, 5 tickets for the free claim and 3 for the ad. A
// test that changes spins calls Build again so that the services start from the new values.
class WheelTicketsDailyServiceTest : public ::testing::Test {
protected:
    void SetUp() override { rig.Build(); }

    testing_support::LogCapture log;
    LuckyWheelRig rig;
};

TEST_F(WheelTicketsDailyServiceTest, ClaimsWalkTheStepsInOrderAndStopAfterTheLast) {
    std::vector<std::tuple<app::ECostType, int, int>> claimed;
    // Records each claim as its cost, its tickets and its number in the day, which counts from 1.
    rig.tickets->TicketsClaimed.Subscribe(
        [&](app::ECostType cost, int amount, int number) { claimed.emplace_back(cost, amount, number); });

    ASSERT_TRUE(rig.tickets->CanClaimFree());
    EXPECT_TRUE(rig.tickets->TryClaim(app::ECostType::FREE));
    EXPECT_FALSE(rig.tickets->CanClaimFree());
    EXPECT_EQ(rig.tickets->CurrentCostType(), app::ECostType::ADS);
    EXPECT_TRUE(rig.tickets->TryClaim(app::ECostType::ADS));
    // Both steps are taken by now, so a repeated ad claim is refused and adds neither tickets nor
    // an event.
    EXPECT_FALSE(rig.tickets->TryClaim(app::ECostType::ADS));

    const std::vector<std::tuple<app::ECostType, int, int>> expected{{app::ECostType::FREE, 5, 1},
                                                                     {app::ECostType::ADS, 3, 2}};
    EXPECT_EQ(claimed, expected);
    EXPECT_EQ(rig.currency->Amount(), 8);
    EXPECT_EQ(rig.tickets->ClaimsLeft(), 0);
    EXPECT_EQ(rig.tickets->CurrentCostType(), app::ECostType::NONE);
}

TEST_F(WheelTicketsDailyServiceTest, AnEmptyLadderNeverOffersAClaim) {
    // With no steps, the claimed index of 0 is already past the end. The ladder then reads as
    // finished, with cost type NONE, instead of reaching for a first step.
    rig.spins._claimSteps.clear();
    rig.Build();

    EXPECT_FALSE(rig.tickets->IsClaimAvailable());
    EXPECT_FALSE(rig.tickets->CanClaimFree());
    EXPECT_EQ(rig.tickets->CurrentCostType(), app::ECostType::NONE);
    EXPECT_FALSE(rig.tickets->TryClaim(app::ECostType::FREE));
}

TEST_F(WheelTicketsDailyServiceTest, TicketsReadAsWholeNumbersWithHalvesToEven) {
    // The two halves show the rule: 2.5 goes down to 2 and 3.5 goes up to 4, the even neighbour
    // each time. Rounding halves away from zero would turn 2.5 into 3.
    const struct {
        double amount;
        int tickets;
    } cases[] = {{2.5, 2}, {3.5, 4}, {2.4, 2}, {2.6, 3}};
    for (const auto& c : cases) {
        EXPECT_EQ(WheelSpinsCurrencyController::RoundTickets(c.amount), c.tickets) << c.amount;
    }
}

TEST_F(WheelTicketsDailyServiceTest, AClaimCommitsItsIndexAndItsTicketsTogether) {
    std::vector<std::pair<std::string, int>> atEachCommit;
    // Runs on each save and notes the claim record and the tickets as committed at that moment.
    // Two separate saves would give two entries, the first holding one half of the claim without
    // the other.
    rig.store.onSave = [&] {
        atEachCommit.emplace_back(rig.store.committed.GetString(WheelTicketsDailyDataProvider::SaveKey),
                                  rig.CommittedTickets());
    };

    ASSERT_TRUE(rig.tickets->TryClaim(app::ECostType::FREE));

    ASSERT_EQ(atEachCommit.size(), 1u);
    // The index moves to 1 while SpinsUsed stays 0, because a claim is not a spend.
    EXPECT_EQ(atEachCommit[0].first, R"({"ClaimedIndex":1,"SpinsUsed":0})");
    EXPECT_EQ(atEachCommit[0].second, 5);
}

TEST_F(WheelTicketsDailyServiceTest, EverySpendCountsASpinOfTheDayAndTooFewTicketsSpendNothing) {
    // At a cost of 2 the 5 claimed tickets go 5, 3, 1. The third spend finds 1 ticket, fails, and
    // raises neither event.
    rig.spins._spinCost = 2;
    rig.Build();
    ASSERT_TRUE(rig.tickets->TryClaim(app::ECostType::FREE));
    std::vector<std::string> events;
    rig.currency->Spent.Subscribe([&](int cost) { events.push_back("spent " + std::to_string(cost)); });
    rig.tickets->SpinsUsedChanged.Subscribe(
        [&](int used) { events.push_back("used " + std::to_string(used)); });

    EXPECT_TRUE(rig.currency->TrySpendSpin());
    EXPECT_TRUE(rig.currency->TrySpendSpin());
    EXPECT_FALSE(rig.currency->TrySpendSpin());

    // Sorting keeps the test independent of which of the two events is raised first within a
    // spend.
    std::sort(events.begin(), events.end());
    EXPECT_EQ(events, (std::vector<std::string>{"spent 2", "spent 2", "used 1", "used 2"}));
    EXPECT_EQ(rig.tickets->SpinsUsed(), 2);
    EXPECT_EQ(rig.currency->Amount(), 1);
}

TEST_F(WheelTicketsDailyServiceTest, ARecordThatDoesNotParseStartsTheDayFromZero) {
    // The broken text goes straight into the store and a separate provider is built over it, so
    // the load is tested without the rig's services. The warning has to name the key.
    rig.store.SetString(WheelTicketsDailyDataProvider::SaveKey, "{broken");

    const WheelTicketsDailyDataProvider data(rig.store);

    EXPECT_EQ(data.ClaimedIndex(), 0);
    EXPECT_EQ(data.SpinsUsed(), 0);
    EXPECT_TRUE(log.AnyWarningContains("lucky.wheel.tickets_daily_data"));
}

}  // namespace
}  // namespace lucky_wheel_testing
