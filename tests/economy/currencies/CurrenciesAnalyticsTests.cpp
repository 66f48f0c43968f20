// Currency reports: the per-currency event of earns and spends, the common balance parameters and
// the bridge's lifetime.
#include <gtest/gtest.h>

#include "economy/currencies/CurrenciesAnalyticsBridge.h"
#include "economy/currencies/CurrenciesAssetInstaller.h"
#include "economy/currencies/CurrencyManager.h"
#include "economy/support/AnalyticsRecorder.h"
#include "support/TestContainer.h"

namespace Quenby::Currencies {
namespace {

// Sets up three currencies that differ in their analytics flags, with a recorder in place of the
// real sender. Hard has its own event and a common balance, Soft only the balance, and Supply
// neither.
class CurrenciesAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        CurrencyConfig hard;
        hard.Type = "Hard";
        hard.SaveLifetimeTotals = true;
        hard.TrackPersonalAnalytics = true;
        hard.TrackCommonAnalytics = true;
        CurrencyConfig soft;
        soft.Type = "Soft";
        // The fraction tells truncation from rounding: 12.9 must be reported as 12, not 13.
        soft.DefaultAmount = 12.9f;
        soft.TrackCommonAnalytics = true;
        CurrencyConfig quiet;
        quiet.Type = "Supply";
        // The recorder is bound before the currencies are installed and the container started; the
        // manager and bridge are resolved only after that.
        _analytics.Bind(_test.Container());
        CurrenciesAssetInstaller(CurrenciesConfigs({hard, soft, quiet})).InstallBindings(_test.Container());
        _test.Start();
        _manager = &_test.Container().Resolve<CurrencyManager>();
        _bridge = &_test.Container().Resolve<CurrenciesAnalyticsBridge>();
    }

    // Declared before the container, so it is destroyed after the services that report to it.
    economy_testing::AnalyticsRecorder _analytics;
    testing_support::TestContainer _test;
    CurrencyManager* _manager = nullptr;
    CurrenciesAnalyticsBridge* _bridge = nullptr;
};

TEST_F(CurrenciesAnalyticsTest, EarnAndSpendReportsSendThePersonalEventWithTotals) {
    Currency& hard = *_manager->GetCurrency("Hard");
    // These calls build the totals, 100 + 50 earned and 30 spent, but send no event themselves;
    // the silent earn counts too.
    hard.Earn(100);
    hard.Spend(30);
    hard.Earn(50, true);

    // A report describes a change without making one: its 50 does not raise the earned total of
    // 150.
    _bridge->TrackCurrencyEarn(hard, 50, "real", "pack_1", "store");
    _bridge->TrackCurrencySpend(hard, 20, "hard", "soft_pack", "");
    _bridge->TrackCurrencyEarn(*_manager->GetCurrency("Supply"), 5, "real", "x", "store");

    auto events = _analytics.wrapper.Named("hard_currency");
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].parameters["value"], "50");
    EXPECT_EQ(events[0].parameters["earned"], "150");
    EXPECT_EQ(events[0].parameters["spent"], "30");
    EXPECT_EQ(events[0].parameters["item_id"], "pack_1");
    EXPECT_EQ(events[0].parameters["screen_id"], "store");
    // A spend is reported with a minus sign, and its empty screen leaves the parameter out
    // altogether.
    EXPECT_EQ(events[1].parameters["value"], "-20");
    EXPECT_FALSE(events[1].parameters.contains("screen_id"));
    EXPECT_TRUE(_analytics.wrapper.Named("supply_currency").empty());
}

TEST_F(CurrenciesAnalyticsTest, EveryEventCarriesTheMarkedBalancesTruncated) {
    _manager->GetCurrency("Hard")->Earn(3);

    // An event that has nothing to do with currencies, to show that the balances are added to it
    // as well.
    _analytics.analytic.TrackEvent("any_event", Dravik::Analytics::AnalyticMask(8), true);

    auto events = _analytics.wrapper.Named("any_event");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].parameters["soft_balance"], "12");
    EXPECT_EQ(events[0].parameters["hard_balance"], "3");
    EXPECT_FALSE(events[0].parameters.contains("supply_balance"));
}

TEST_F(CurrenciesAnalyticsTest, ReportsAfterTheBridgeIsDisposedAreDropped) {
    Currency& hard = *_manager->GetCurrency("Hard");
    // Only the bridge is disposed; the recorder still works, so an empty list means the report was
    // dropped.
    _bridge->Dispose();

    _bridge->TrackCurrencyEarn(hard, 5, "", "", "");

    EXPECT_TRUE(_analytics.wrapper.Named("hard_currency").empty());
}

}  // namespace
}  // namespace Quenby::Currencies
