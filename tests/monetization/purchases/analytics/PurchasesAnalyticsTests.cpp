// The purchases analytics over recording back ends: revenue and "payment_succeed" with "is_first", the
// payer count across restores, and the "payer" common parameter.
#include "monetization/purchases/analytics/PurchasesAnalyticsHandler.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "../PurchasesTestRig.h"
#include "monetization/purchases/analytics/PayerCommonEventsDataProvider.h"
#include "monetization/purchases/analytics/PurchasesPayerStateHandler.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/revenue/IapRevenueDispatcher.h"
#include "services/support/RecordingAnalyticsWrapper.h"

namespace purchases_tests {
namespace {

using Dravik::Analytics::EAnalytic;

// Counts the revenue and the flushes a back end is sent.
class RevenueWrapper final : public Dravik::Analytics::IAnalyticsWrapper {
public:
    // The bit is fixed at construction, which lets this one class stand for both the attribution
    // and the live-ops back end of the fixture.
    explicit RevenueWrapper(EAnalytic bit) : _bit(bit) {}
    [[nodiscard]] EAnalytic Analytic() const override { return _bit; }
    [[nodiscard]] bool IsInitialized() const override { return true; }
    [[nodiscard]] bool IsInitializedSuccess() const override { return true; }
    // Events are accepted and dropped here; the tests read them from the recording cloud wrapper
    // instead.
    bool TrackEvent(std::string_view) override { return true; }
    bool TrackEvent(std::string_view, Dravik::Analytics::AnalyticsEventsView) override { return true; }
    void TrackAdvRevenue(const Dravik::Analytics::AdRevenueAnalyticsEventData&) override {}
    // Each payment is kept as one text, such as gems/T1@store, so a test can compare the content
    // and the order of all payments in a single expectation.
    bool TrackIapRevenue(const Dravik::Analytics::IapRevenueAnalyticsEventData& data) override {
        revenue.push_back(data.Id + "/" + data.TransactionId + "@" + data.Placement);
        return true;
    }
    void FlushBuffer() override { ++flushes; }

    std::vector<std::string> revenue;
    int flushes = 0;

private:
    EAnalytic _bit;
};

// Joins a scripted store and the facade to the real analytics classes, with recording back ends at
// the far end. A delivery makes the facade raise its events, the payer state and the handler react
// to them, and the dispatcher passes revenue on when it is ticked. No timer runs, so a test must
// tick before it looks at the back ends.
class PurchasesAnalyticsTest : public ::testing::Test {
protected:
    void SetUp() override {
        store.AddProduct("gems", EProductType::Consumable, EProductPayoutType::Currency, "Hard", 80);
        store.AddProduct("no_ads", EProductType::NonConsumable, EProductPayoutType::Item, "no_ads", 1);
        // The store has its products before the run connects to it, and the payer state is
        // initialised before the handler and the parameter provider that are built on it. TearDown
        // disposes of the three in the opposite order, so neither user outlives the state it
        // refers to.
        run.Connect();
        payer.Initialize();
        handler.Initialize();
        payerParameter.Initialize();
    }
    void TearDown() override {
        payerParameter.Dispose();
        handler.Dispose();
        payer.Dispose();
    }
    // Takes one purchase through its start, its delivery and one dispatcher tick. The result of
    // the start is dropped, so a refusal shows only in the expectations that follow.
    void Buy(const std::string& product, const std::string& transaction) {
        run.facade.InitializePurchase(product, "store");
        store.Deliver(product, transaction);
        dispatcher.Tick();
    }
    // Collects one parameter over all payment events in the order they were sent. A payment
    // without the parameter makes at() throw, so it fails the test instead of being skipped.
    std::vector<std::string> Payments(const std::string& parameter) {
        std::vector<std::string> values;
        for (const auto& event : cloud.Named("payment_succeed")) {
            values.push_back(event.parameters.at(parameter));
        }
        return values;
    }

    // Members are built in the order written here and destroyed in reverse. The later ones take
    // the earlier ones: run takes settings and store, and the analytics objects take the wrapper
    // list and run.facade. Moving one above something it takes would hand it an object that does
    // not exist yet.
    testing_support::SaveCountingStore settings;
    ScriptedStore store;
    PurchasesRun run{settings, store};
    platform::Clock clock;
    Dravik::Analytics::Testing::RecordingAnalyticsWrapper cloud{EAnalytic::CLOUD};
    RevenueWrapper attribution{EAnalytic::ATTRIBUTION};
    RevenueWrapper liveOps{EAnalytic::LIVEOPS_TELEMETRY};
    // Holds plain pointers to the three members above and owns none of them.
    std::vector<Dravik::Analytics::IAnalyticsWrapper*> wrappers{&cloud, &attribution, &liveOps};
    Dravik::Analytics::CommonEventsDataController common;
    Dravik::Analytics::IapRevenueDispatcher dispatcher{wrappers, {}, clock};
    Dravik::Analytics::Analytic analytic{wrappers, common, dispatcher};
    Quenby::Purchases::Analytics::PurchasesPayerStateHandler payer{run.facade, settings};
    Quenby::Purchases::Analytics::PurchasesAnalyticsHandler handler{run.facade, payer, analytic};
    Quenby::Purchases::Analytics::PayerCommonEventsDataProvider payerParameter{common, payer};
};

TEST_F(PurchasesAnalyticsTest, TheFirstPaymentIsFirstAndTheSecondIsNotWithRevenueToAttributionAndAFlush) {
    Buy("gems", "T1");
    Buy("gems", "T2");

    EXPECT_EQ(Payments("is_first"), (std::vector<std::string>{"True", "False"}));
    EXPECT_EQ(Payments("inapp_source"), (std::vector<std::string>{"ScriptedStore", "ScriptedStore"}));
    EXPECT_EQ(Payments("placement"), (std::vector<std::string>{"store", "store"}));
    EXPECT_EQ(attribution.revenue, (std::vector<std::string>{"gems/T1@store", "gems/T2@store"}));
    // This is a lower bound: two payments need at least two flushes, and further ones do no harm.
    EXPECT_GE(liveOps.flushes, 2);
    EXPECT_EQ(settings.GetInt("IAP.purchases_count"), 2);
}

TEST_F(PurchasesAnalyticsTest, TheReceiptReachesNoBackEnd) {
    Buy("gems", "T1");

    // Goes through every event the cloud back end received, not only payment_succeed, so a receipt
    // that slipped into another event would be found as well.
    for (const auto& event : cloud.sent) {
        for (const auto& [name, value] : event.parameters) {
            EXPECT_EQ(value.find("receipt-"), std::string::npos) << name;
        }
    }
}

TEST_F(PurchasesAnalyticsTest, ARestoreOnAFreshInstallCountsOneOnceAndTheNextPurchaseIsNotFirst) {
    ASSERT_TRUE(run.facade.TryRestorePurchases("settings"));
    store.Deliver("no_ads", "R1");
    store.Deliver("no_ads", "R2");
    store.RestoreFinished.Invoke(true);
    dispatcher.Tick();
    Buy("gems", "T1");

    EXPECT_EQ(Payments("is_first"), (std::vector<std::string>{"True", "False", "False"}));
    // Three payments were reported but two are counted: R1 and R2 restore the same product and
    // count as one, and T1 adds the second.
    EXPECT_EQ(settings.GetInt("IAP.purchases_count"), 2);
}

// The facade fails such a payment; raised here as if it had completed.
TEST_F(PurchasesAnalyticsTest, APaymentOfAnUnknownProductCountsButSendsNothingAndThePayerParameterFlips) {
    analytic.TrackEvent("before", EAnalytic::CLOUD, true);
    run.facade.PurchaseCompleted.Invoke(PaymentData{"unknown", 1, "T1", "r", "", "ScriptedStore", false}, "");
    dispatcher.Tick();
    analytic.TrackEvent("after", EAnalytic::CLOUD, true);

    EXPECT_TRUE(cloud.Named("payment_succeed").empty());
    EXPECT_TRUE(attribution.revenue.empty());
    // The count rises although no payment event or revenue went out, so counting does not depend
    // on finding the product.
    EXPECT_EQ(payer.PurchasesCount(), 1);
    // The parameter keeps the value it had when the event was sent: before still says False after
    // the count has become 1.
    EXPECT_EQ(cloud.Named("before").at(0).parameters.at("payer"), "False");
    EXPECT_EQ(cloud.Named("after").at(0).parameters.at("payer"), "True");
}

}  // namespace
}  // namespace purchases_tests
