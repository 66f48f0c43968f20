#include "services/analytics/revenue/IapRevenueDispatcher.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Clock.h"
#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/CloudAnalyticsSdk.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/core/AnalyticsEventsExtensions.h"
#include "services/analytics/core/BaseAnalyticsEventData.h"
#include "services/analytics/revenue/AdRevenueAnalyticsEventData.h"
#include "services/analytics/wrappers/AttributionAnalyticsWrapper.h"
#include "services/analytics/wrappers/CloudAnalyticsWrapper.h"
#include "services/support/FakeSdkInitializer.h"
#include "services/support/LogCapture.h"
#include "support/FrameStepper.h"

namespace Dravik::Analytics {
namespace {

using platform::LogLevel;

// A back end steered by two flags: started answers both initialization questions, and accepts is
// the result of each send that carries data. Sends are recorded before the result is returned, so
// the lists count attempts, including refused ones.
class ScriptedWrapper final : public IAnalyticsWrapper {
public:
    explicit ScriptedWrapper(EAnalytic bit) : _bit(bit) {}
    [[nodiscard]] EAnalytic Analytic() const override { return _bit; }
    [[nodiscard]] bool IsInitialized() const override { return started; }
    [[nodiscard]] bool IsInitializedSuccess() const override { return started; }
    bool TrackEvent(std::string_view) override { return true; }
    bool TrackEvent(std::string_view eventName, AnalyticsEventsView eventsData) override {
        AnalyticsParameters data;
        AnalyticsEventsExtensions::GetData(eventsData, data);
        events.push_back(
            {std::string(eventName), data.Find("placement") ? ToText(*data.Find("placement")) : ""});
        return accepts;
    }
    void TrackAdvRevenue(const AdRevenueAnalyticsEventData&) override {}
    bool TrackIapRevenue(const IapRevenueAnalyticsEventData& data) override {
        revenues.push_back(data.Id);
        return accepts;
    }
    void FlushBuffer() override { ++flushes; }

    bool started = false;
    bool accepts = true;
    std::vector<std::string> revenues;
    std::vector<std::pair<std::string, std::string>> events;
    int flushes = 0;

private:
    EAnalytic _bit;
};

// The field stays public so that a test can change it after the record has been handed over.
class PlacementRecord final : public BaseAnalyticsEventData {
public:
    explicit PlacementRecord(std::string placement) : placement(std::move(placement)) {}
    void GetData(AnalyticsParameters& data) const override { data.Set("placement", placement); }
    std::string placement;
};

// Currency and price are fixed, so purchases in these tests differ only by id and transaction.
IapRevenueAnalyticsEventData Purchase(std::string id, std::string transaction) {
    IapRevenueAnalyticsEventData data;
    data.Id = std::move(id);
    data.TransactionId = std::move(transaction);
    data.Currency = "USD";
    data.Price = 0.99;
    return data;
}

class IapRevenueDispatcherTest : public ::testing::Test {
protected:
    // Has to run before Frame, which uses the dispatcher without a null check. All three scripted
    // wrappers are always present; without registrations the dispatcher falls back on its own
    // settings.
    IapRevenueDispatcher& Make(std::vector<IapRevenueDispatcher::Registration*> registrations = {}) {
        _dispatcher = std::make_unique<IapRevenueDispatcher>(
            std::vector<IAnalyticsWrapper*>{&_attribution, &_cloud, &_liveops}, std::move(registrations),
            _clock);
        return *_dispatcher;
    }
    void Frame(double seconds = 1.0 / 60.0) {
        // Time moves before the tick, so a retry that becomes due in this frame is seen by it.
        _clock.Advance(seconds);
        _dispatcher->Tick();
    }

    // The wrappers and the clock stand above the dispatcher, so they are destroyed after it.
    services_testing::LogCapture _log;
    platform::Clock _clock;
    ScriptedWrapper _attribution{EAnalytic::ATTRIBUTION};
    ScriptedWrapper _cloud{EAnalytic::CLOUD};
    ScriptedWrapper _liveops{EAnalytic::LIVEOPS_TELEMETRY};
    std::unique_ptr<IapRevenueDispatcher> _dispatcher;
};

TEST_F(IapRevenueDispatcherTest, PurchaseWaitsForEachBackEndAndIsSentOnceToEach) {
    IapRevenueDispatcher& dispatcher = Make();
    _attribution.started = true;

    dispatcher.Track(AnalyticMask(45), Purchase("gems", "t1"));
    EXPECT_EQ(_attribution.revenues.size(), 1u);
    EXPECT_TRUE(_cloud.revenues.empty());
    // Two back ends are still waiting, yet the count is 1: it counts purchases, not deliveries.
    EXPECT_EQ(dispatcher.PendingCount(), 1u);

    Frame();
    _cloud.started = true;
    _liveops.started = true;
    Frame();
    // One more frame after everything was delivered, to catch a second send.
    Frame();

    EXPECT_EQ(_attribution.revenues.size(), 1u);
    EXPECT_EQ(_cloud.revenues, std::vector<std::string>{"gems"});
    EXPECT_EQ(_liveops.revenues.size(), 1u);
    EXPECT_EQ(dispatcher.PendingCount(), 0u);
}

// The transaction id identifies a purchase. The first "t1" is already sent when the second one
// arrives, so delivered transactions must be remembered too, not just queued ones; "t2" is new and
// makes the total 2.
TEST_F(IapRevenueDispatcherTest, SameTransactionTrackedTwiceIsSentOncePerBackEnd) {
    IapRevenueDispatcher& dispatcher = Make();
    _cloud.started = true;
    dispatcher.Track(EAnalytic::CLOUD, Purchase("gems", "t1"));
    dispatcher.Track(EAnalytic::CLOUD, Purchase("gems", "t1"));
    dispatcher.Track(EAnalytic::CLOUD, Purchase("gems", "t2"));
    EXPECT_EQ(_cloud.revenues.size(), 2u);
}

TEST_F(IapRevenueDispatcherTest, PaymentReusesThePurchaseAndFreezesItsParametersAtTheCall) {
    IapRevenueDispatcher& dispatcher = Make();
    dispatcher.Track(EAnalytic::CLOUD, Purchase("gems", "t1"));
    PlacementRecord record("shop");
    const IAnalyticsEventData* records[] = {&record};
    dispatcher.TrackPaymentSucceed(EAnalytic::CLOUD, Purchase("gems", "t1"), AnalyticsEventsView(records));
    // The payment is still queued when the record changes. The event must later carry "shop", so
    // the parameters have to be read during the call and not at the time of sending.
    record.placement = "changed later";
    dispatcher.TrackPaymentSucceed(EAnalytic::CLOUD, Purchase("gems", "t1"), AnalyticsEventsView(records));
    // One revenue call and two payment calls for "t1" share a single queue entry, and the repeated
    // payment does not replace the parameters of the first.
    EXPECT_EQ(dispatcher.PendingCount(), 1u);

    _cloud.started = true;
    Frame();

    ASSERT_EQ(_cloud.events.size(), 1u);
    EXPECT_EQ(_cloud.events[0], (std::pair<std::string, std::string>{"payment_succeed", "shop"}));
    EXPECT_EQ(_cloud.revenues.size(), 1u);
}

// The flush is expected exactly once, right after the payment event and without waiting for a
// tick.
TEST_F(IapRevenueDispatcherTest, PaymentToTelemetryBackEndsIsFlushed) {
    IapRevenueDispatcher& dispatcher = Make();
    _liveops.started = true;
    dispatcher.TrackPaymentSucceed(AnalyticMask(44), Purchase("gems", "t1"), {});
    EXPECT_EQ(_liveops.events.size(), 1u);
    EXPECT_EQ(_liveops.flushes, 1);
}

// Such a target could never be served, so queuing it would keep the purchase pending forever.
TEST_F(IapRevenueDispatcherTest, BitsWithoutAWrapperAreNeverQueued) {
    IapRevenueDispatcher& dispatcher = Make();
    dispatcher.Track(AnalyticMask(4 | 16 | 256), Purchase("gems", "t1"));
    EXPECT_EQ(dispatcher.PendingCount(), 0u);
}

TEST_F(IapRevenueDispatcherTest, BackEndWithSendingOffNeverGetsThePurchaseAndDoesNotKeepItQueued) {
    // Both settings are off, so neither the revenue nor the payment event may leave.
    IapRevenueDispatcher::Registration off{EAnalytic::CLOUD, IapRevenueSettings(false),
                                           IapRevenueSettings(false)};
    IapRevenueDispatcher& dispatcher = Make({&off});
    dispatcher.Track(EAnalytic::CLOUD, Purchase("gems", "t1"));
    dispatcher.TrackPaymentSucceed(EAnalytic::CLOUD, Purchase("gems", "t1"), {});
    EXPECT_EQ(dispatcher.PendingCount(), 0u);
    // Started only now, to show that the purchase was dropped for this back end and not merely
    // postponed.
    _cloud.started = true;
    Frame();
    EXPECT_TRUE(_cloud.revenues.empty());
    EXPECT_TRUE(_cloud.events.empty());
}

TEST_F(IapRevenueDispatcherTest, RefusedSendIsRetriedAfterTheIntervalThenReportedAsFailed) {
    IapRevenueDispatcher& dispatcher = Make();
    _cloud.started = true;
    _cloud.accepts = false;

    dispatcher.Track(EAnalytic::CLOUD, Purchase("gems", "t1"));
    // Track made the first attempt itself. Half a second is shorter than the retry interval, so
    // this tick must not try again.
    Frame(0.5);
    EXPECT_EQ(_cloud.revenues.size(), 1u);  // still inside the retry interval
    // More frames than there are attempts left. The attempt in Track and four retries make five;
    // the remaining frames must add nothing, and the failure is logged once.
    for (int i = 0; i < 10; ++i) {
        Frame(IapRevenueDispatcher::RetryIntervalSeconds);
    }

    EXPECT_EQ(_cloud.revenues.size(), static_cast<std::size_t>(IapRevenueDispatcher::MaxSendAttempts));
    EXPECT_EQ(dispatcher.PendingCount(), 0u);
    EXPECT_EQ(_log.Count(LogLevel::Error, "revenue of gems failed for CLOUD after 5 attempts"), 1);
}

TEST_F(IapRevenueDispatcherTest, RefusedSendThatLaterGetsThroughIsSentExactlyOnce) {
    IapRevenueDispatcher& dispatcher = Make();
    _cloud.started = true;
    _cloud.accepts = false;
    dispatcher.Track(EAnalytic::CLOUD, Purchase("gems", "t1"));
    _cloud.accepts = true;
    // The retry goes through in this frame; the next one shows that an accepted send ends the
    // retries.
    Frame(IapRevenueDispatcher::RetryIntervalSeconds);
    Frame(IapRevenueDispatcher::RetryIntervalSeconds);
    EXPECT_EQ(_cloud.revenues.size(), 2u);  // one refused, one accepted
    EXPECT_EQ(dispatcher.PendingCount(), 0u);
}

// With two registrations, the settings for the bit would be ambiguous, so the constructor refuses
// them instead of picking one.
TEST_F(IapRevenueDispatcherTest, TwoRegistrationsForOneBitAreAConfigurationError) {
    IapRevenueDispatcher::Registration a{EAnalytic::CLOUD, {}, {}};
    IapRevenueDispatcher::Registration b{EAnalytic::CLOUD, {}, {}};
    EXPECT_THROW(Make({&a, &b}), std::invalid_argument);
}

// Ticking stays allowed after Dispose and simply finds nothing left to send.
TEST_F(IapRevenueDispatcherTest, DisposeForgetsEverything) {
    IapRevenueDispatcher& dispatcher = Make();
    dispatcher.Track(EAnalytic::CLOUD, Purchase("gems", "t1"));
    dispatcher.Dispose();
    _cloud.started = true;
    Frame();
    EXPECT_TRUE(_cloud.revenues.empty());
}

// The whole road: facade, dispatcher, real wrappers and SDK stand-ins, back ends started late.
TEST(IapRevenueLateStartTest, PurchaseRevenueReachesEachBackEndOnceAfterALateSdkStart) {
    services_testing::LogCapture log;
    testing_support::FrameStepper stepper;
    platform::SdkStandInOptions options;
    options.keepLines = 20;
    platform::AttributionSdk attributionSdk(stepper.Loop(), options);
    platform::CloudAnalyticsSdk cloudSdk(stepper.Loop(), options);
    services_testing::FakeAttributionSdkInitializer attributionInit;
    services_testing::FakeCloudSdkInitializer cloudInit;
    AttributionAnalyticsWrapper attribution(attributionInit, attributionSdk);
    CloudAnalyticsWrapper cloud(cloudInit, cloudSdk);
    attribution.Initialize();
    cloud.Initialize();
    std::vector<IAnalyticsWrapper*> wrappers{&attribution, &cloud};
    IapRevenueDispatcher::Registration attributionRevenue{EAnalytic::ATTRIBUTION, {}, {}};
    IapRevenueDispatcher::Registration cloudRevenue{EAnalytic::CLOUD, {}, IapRevenueSettings()};
    IapRevenueDispatcher dispatcher(wrappers, {&attributionRevenue, &cloudRevenue}, stepper.Clock());
    CommonEventsDataController common;
    Analytic analytic(wrappers, common, dispatcher);
    // Hooks the dispatcher into the loop's Update phase, so stepping the frames is all that drives
    // the queue from here on.
    stepper.Loop().Add(
        platform::FramePhase::Update, [&] { dispatcher.Tick(); }, -100);

    auto purchase = Purchase("starter_pack", "GPA.42");
    analytic.TrackIapRevenue(AnalyticMask(45), purchase);
    // The same purchase is reported twice on purpose; the counts at the end must still be 1.
    analytic.TrackIapRevenue(AnalyticMask(45), purchase);
    stepper.Step(5);
    EXPECT_TRUE(cloudSdk.Lines().empty());

    // The SDKs start one after the other, with frames in between, so the purchase has to wait for
    // each back end separately.
    cloudSdk.Start([&](bool ok) { cloudInit.Finish(ok); });
    stepper.Step(3);
    attributionSdk.Start([&](bool ok) { attributionInit.Finish(ok); });
    stepper.Step(3);

    auto count = [](const platform::SdkStandIn& sdk, std::string_view name) {
        int n = 0;
        for (const auto& line : sdk.Lines()) {
            // Each line is a JSON object. One without a name yields an empty text and is not
            // counted, so other events in the log do no harm.
            n += nlohmann::json::parse(line).value("name", "") == name ? 1 : 0;
        }
        return n;
    };
    EXPECT_EQ(count(cloudSdk, platform::CloudAnalyticsSdk::PurchaseEvent), 1);
    EXPECT_EQ(count(attributionSdk, platform::AttributionSdk::PurchaseEventName), 1);
    EXPECT_EQ(dispatcher.PendingCount(), 0u);
    // The wrappers are disposed while their initializers and SDKs are still in scope.
    attribution.Dispose();
    cloud.Dispose();
}

}  // namespace
}  // namespace Dravik::Analytics
