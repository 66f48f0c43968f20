// The wheel popup's spin tap over the real tickets, claims and spin transaction: what a tap claims,
// spends and spins (a free claim, tickets, or the tickets shop), and that taps in the same frame or
// during a running spin start no second spin and spend nothing more. Also: a day change during a
// spin reaches the sectors only after the spin; hiding the popup during a spin ends the flow with the
// spin paid and granted.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "daily/lucky_wheel/support/LuckyWheelUiRig.h"
#include "economy/currencies/CurrencySavesStorage.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Popup.h"

namespace lucky_wheel_testing {
namespace {

struct SpinTapCase {
    const char* name;
    bool freeClaimTaken;
    int ticketsBefore;
    bool spins;
    app::ECostType costType;
    int ticketsAfter;
    int claimedIndex;
};

class UILuckyWheelPopupSpinTapTest : public LuckyWheelUiRig,
                                     public ::testing::WithParamInterface<SpinTapCase> {};

TEST_P(UILuckyWheelPopupSpinTapTest, OneSpinAndOneSpendWhateverTheTapsDuringIt) {
    const SpinTapCase& c = GetParam();
    Build();
    if (c.freeClaimTaken) {
        dailyData->SetClaimedIndex(1);
    }
    currency->Earn(c.ticketsBefore);
    Open();
    std::vector<app::ECostType> spins;
    Buttons().SpinRequested.Subscribe(
        [&](const LuckyWheelSpinResult& spin) { spins.push_back(spin.CostType); });

    // Two taps in one frame, then one during the spin with the buttons wrongly left active.
    Buttons().OnSpinClicked();
    Buttons().OnSpinClicked();
    Frame(20);
    Buttons().SetActive(true);
    Buttons().OnSpinClicked();
    _stepper.StepSeconds(8.0);

    EXPECT_EQ(spins.size(), c.spins ? 1u : 0u);
    if (c.spins) {
        EXPECT_EQ(spins.front(), c.costType);
    }
    EXPECT_EQ(Tickets(), c.ticketsAfter);
    EXPECT_EQ(dailyData->ClaimedIndex(), c.claimedIndex);
    EXPECT_EQ(tickets->SpinsUsed(), c.spins ? 1 : 0);
    EXPECT_EQ(economy->rewardsView.shown.size(), c.spins ? 1u : 0u);
    // Without tickets every tap opens the tickets shop, and none spends.
    EXPECT_EQ(miniShop.requests.size(), c.spins ? 0u : 3u);
    EXPECT_FALSE(Popup()->IsWheelProcessing());
    EXPECT_TRUE(Buttons().IsActive());
}

INSTANTIATE_TEST_SUITE_P(
    Taps, UILuckyWheelPopupSpinTapTest,
    ::testing::Values(SpinTapCase{"FreeClaim", false, 0, true, app::ECostType::FREE, 4, 1},
                      SpinTapCase{"Tickets", true, 2, true, app::ECostType::WHEEL_TICKET, 1, 1},
                      SpinTapCase{"Shop", true, 0, false, app::ECostType::NONE, 0, 1}),
    [](const ::testing::TestParamInfo<SpinTapCase>& info) { return std::string(info.param.name); });

class UILuckyWheelPopupTest : public LuckyWheelUiRig {};

TEST_F(UILuckyWheelPopupTest, ADayChangeDuringASpinReachesTheSectorsAfterTheSpin) {
    Build();
    currency->Earn(1);
    Open();
    Buttons().OnSpinClicked();
    Frame(10);
    ASSERT_TRUE(Popup()->IsWheelProcessing());
    const LuckyWheelRewardConfig* before = Popup()->RewardConfigs()[0].Sector;
    LuckyWheelSectors sectors = service->CollectSectors();
    const LuckyWheelRewardConfig* other = sectors[1];

    // The new day puts another sector first.
    sectors[0] = other;
    Popup()->UpdatePopup(sectors);
    const LuckyWheelRewardConfig* duringSpin = Popup()->RewardConfigs()[0].Sector;
    _stepper.StepSeconds(8.0);

    EXPECT_EQ(duringSpin, before);
    EXPECT_FALSE(Popup()->IsWheelProcessing());
    EXPECT_EQ(Popup()->RewardConfigs()[0].Sector, other);
}

TEST_F(UILuckyWheelPopupTest, HidingDuringASpinKeepsTheGrantAndEndsTheFlow) {
    Build();
    dailyData->SetClaimedIndex(1);
    currency->Earn(1);
    Open();
    bool hidden = false;
    service->PopupClosed.Subscribe([&] { hidden = true; });
    const double softBefore = Soft();
    Buttons().OnSpinClicked();
    Frame(30);

    made.back()->GetComponent<platform::Popup>()->Hide();
    _stepper.StepSeconds(1.0);

    EXPECT_TRUE(hidden);
    EXPECT_EQ(Tickets(), 0);
    EXPECT_EQ(tickets->SpinsUsed(), 1);
    EXPECT_EQ(
        Quenby::Currencies::CurrencySavesStorage::ReadSaved(store.committed, "Currency_Wheel_Spin", -1.0),
        0.0);
    EXPECT_GT(Soft(), softBefore);
    // The rewards popup never opened: the spin's flow ended with the hide.
    EXPECT_TRUE(economy->rewardsView.shown.empty());
}

}  // namespace
}  // namespace lucky_wheel_testing
