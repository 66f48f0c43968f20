/*
 * Checks what the cloud wrapper, the user properties wrapper and the fibs tracker hand to the SDK,
 * by parsing the JSON lines it keeps. The fixture starts the SDK and finishes its initializer
 * before each test, so sends through _wrapper go out at once. Tests about a late start create a
 * second, unfinished initializer of their own. The fibs tests also share _store between trackers,
 * which stands for the same install being started again.
 */
#include "services/analytics/wrappers/CloudAnalyticsWrapper.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/sdk/CloudAnalyticsSdk.h"
#include "services/analytics/common/UserPropertiesBridge.h"
#include "services/analytics/core/BaseAnalyticsEventData.h"
#include "services/analytics/revenue/AdRevenueAnalyticsEventData.h"
#include "services/analytics/revenue/IapRevenueAnalyticsEventData.h"
#include "services/analytics/wrappers/CloudFibsTracker.h"
#include "services/analytics/wrappers/CloudUserPropertiesWrapper.h"
#include "services/support/FakeSdkInitializer.h"
#include "services/support/LogCapture.h"
#include "services/support/SaveCountingStore.h"
#include "support/FrameStepper.h"

namespace Dravik::Analytics {
namespace {

class EveryKind final : public BaseAnalyticsEventData {
public:
    void GetData(AnalyticsParameters& data) const override {
        data.Set("i32", std::int32_t{-5});
        // 1 << 40 is 1099511627776, too large for 32 bits, so a narrowed value would show.
        data.Set("i64", std::int64_t{1} << 40);
        // Above 2147483647, the largest signed 32-bit value, so a conversion to int32 would change
        // it.
        data.Set("u32", std::uint32_t{4000000000u});
        data.Set("f", 0.5f);
        data.Set("d", 0.25);
        data.Set("b", true);
        data.Set("s", "text");
        // A parameter with an empty name must be left out: eight are set here and seven arrive.
        data.Set("", "nameless");
    }
};

class CloudAnalyticsWrapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        _sdk.Start();
        _stepper.Step();
        // No test here calls Initialize on _wrapper; once the initializer has finished, its sends
        // reach the SDK without it.
        _initializer.Finish(true);
    }
    nlohmann::json Line(std::size_t index) const { return nlohmann::json::parse(_sdk.Lines().at(index)); }
    static platform::SdkStandInOptions Options() {
        platform::SdkStandInOptions options;
        options.keepLines = 50;
        return options;
    }

    services_testing::LogCapture _log;
    testing_support::FrameStepper _stepper;
    platform::CloudAnalyticsSdk _sdk{_stepper.Loop(), Options()};
    services_testing::FakeCloudSdkInitializer _initializer;
    services_testing::SaveCountingStore _store;
    CloudAnalyticsWrapper _wrapper{_initializer, _sdk};
};

TEST_F(CloudAnalyticsWrapperTest, ParameterKindsFollowTheSdksThreeTypes) {
    EveryKind record;
    const IAnalyticsEventData* records[] = {&record};

    ASSERT_TRUE(_wrapper.TrackEvent("kinds", AnalyticsEventsView(records)));

    auto params = Line(0)["params"];
    EXPECT_EQ(params["i32"], -5);
    EXPECT_EQ(params["i64"], 1099511627776LL);
    // Unsigned values and bools travel as text, signed integers as integers, and float and double
    // as floating-point numbers. 0.5 and 0.25 are exact in binary, so they can be compared with
    // EXPECT_EQ.
    EXPECT_EQ(params["u32"], "4000000000");
    EXPECT_EQ(params["f"], 0.5);
    EXPECT_EQ(params["d"], 0.25);
    EXPECT_EQ(params["b"], "True");
    EXPECT_EQ(params["s"], "text");
    EXPECT_EQ(params.size(), 7u);
}

TEST_F(CloudAnalyticsWrapperTest, AdImpressionCarriesNineParametersInOrder) {
    AdRevenueAnalyticsEventData revenue;
    revenue.AdUnitIdentifier = "unit";
    revenue.NetworkName = "net";
    revenue.Revenue = 0.003;
    revenue.Currency = "USD";
    revenue.Location = "DE";
    revenue.Mediator = "ads_mediation";
    revenue.AdType = "REWARDED";

    _wrapper.TrackAdvRevenue(revenue);

    auto line = Line(0);
    EXPECT_EQ(line["name"], platform::CloudAnalyticsSdk::AdImpressionEvent);
    std::vector<std::string> keys;
    for (auto it = line["params"].begin(); it != line["params"].end(); ++it) {
        keys.push_back(it.key());
    }
    // nlohmann sorts keys; the order check reads the raw line instead.
    const std::string raw = _sdk.Lines().at(0);
    // Each name must be found further along the raw line than the one before it. The quotes and
    // the colon in the search text keep a parameter's value, or a longer name, from matching.
    std::size_t previous = 0;
    for (const char* key : {"adUnitIdentifier", "networkName", "value", "currency", "location", "ad_platform",
                            "ad_source", "ad_format", "ad_unit_name"}) {
        std::size_t at = raw.find(std::string("\"") + key + "\":");
        // Has to stop the test, because npos is the largest size_t and would pass the greater-than
        // check below.
        ASSERT_NE(at, std::string::npos) << key;
        EXPECT_GT(at, previous) << key;
        previous = at;
    }
    EXPECT_EQ(keys.size(), 9u);
    EXPECT_EQ(line["params"]["value"], 0.003);
    // Filled from the network name, not from the mediator.
    EXPECT_EQ(line["params"]["ad_source"], "net");
}

TEST_F(CloudAnalyticsWrapperTest, PurchaseBecomesTheSdksPurchaseEvent) {
    IapRevenueAnalyticsEventData purchase;
    purchase.Id = "gems_100";
    purchase.Title = "100 gems";
    purchase.Type = "Consumable";
    purchase.Currency = "EUR";
    purchase.Price = 1.99;

    EXPECT_TRUE(_wrapper.TrackIapRevenue(purchase));

    auto params = Line(0)["params"];
    EXPECT_EQ(Line(0)["name"], "purchase");
    // The exact match means the price keeps double precision on its way; rounded to float, 1.99
    // would no longer be equal.
    EXPECT_EQ(params["value"], 1.99);
    EXPECT_EQ(params["item_id"], "gems_100");
    EXPECT_EQ(params["item_name"], "100 gems");
    EXPECT_EQ(params["item_category"], "Consumable");
}

TEST_F(CloudAnalyticsWrapperTest, UserPropertiesReachPropertiesAndCrashKeysAsText) {
    UserPropertiesBridge bridge;
    CloudUserPropertiesWrapper properties(bridge, _sdk);
    properties.Initialize();

    bridge.Set("first_session_rc_loaded", true);
    bridge.Set("level", 12);
    bridge.Unset("campaign");

    ASSERT_EQ(_sdk.Lines().size(), 6u);
    EXPECT_EQ(Line(0)["type"], "user_property");
    EXPECT_EQ(Line(0)["value"], "TRUE");
    EXPECT_EQ(Line(1)["type"], "crash_custom_key");
    EXPECT_EQ(Line(1)["value"], "TRUE");
    EXPECT_EQ(Line(2)["value"], "12");
    EXPECT_EQ(Line(4)["name"], "campaign");
    EXPECT_EQ(Line(4)["value"], "");
    properties.Dispose();
    // Dispose must take the handler off the bridge, or a later Set would still call into a
    // disposed wrapper.
    EXPECT_EQ(bridge.HandlerCount(), 0u);
}

TEST_F(CloudAnalyticsWrapperTest, PropertiesSetWhileTheSdkStartsAreSentOnceItHasStarted) {
    for (const bool success : {true, false}) {
        SCOPED_TRACE(success);
        // Both passes share the fixture's SDK and log, so lines and warnings are counted from
        // where the pass began.
        const std::size_t before = _sdk.Lines().size();
        const std::size_t warnings = _log.Warnings().size();
        UserPropertiesBridge bridge;
        services_testing::FakeCloudSdkInitializer starting;
        CloudUserPropertiesWrapper properties(bridge, _sdk, &starting);
        properties.Initialize();

        bridge.Set("app_language", "English");
        bridge.Set("level", 3);
        // Replaces the waiting value but keeps its place. Two properties with two lines each make
        // four: the language at before, the level at before + 2.
        bridge.Set("app_language", "Deutsch");
        EXPECT_EQ(_sdk.Lines().size(), before);
        starting.Finish(success);

        if (success) {
            ASSERT_EQ(_sdk.Lines().size(), before + 4);
            EXPECT_EQ(Line(before)["name"], "app_language");
            EXPECT_EQ(Line(before)["value"], "Deutsch");
            EXPECT_EQ(Line(before + 2)["name"], "level");
        } else {
            EXPECT_EQ(_sdk.Lines().size(), before);
            // After a failed start the waiting properties are dropped with a single warning, not
            // one for each.
            EXPECT_EQ(_log.Warnings().size(), warnings + 1);
        }
        properties.Dispose();
    }
}

TEST_F(CloudAnalyticsWrapperTest, FibEventsAreSentOncePerInstall) {
    {
        // The initializer has already finished, so Initialize sends both fibs at once and records
        // a flag for each in _store.
        CloudFibsTracker tracker(_initializer, _sdk, _store);
        tracker.Initialize();
        tracker.Dispose();
    }
    ASSERT_EQ(_sdk.Lines().size(), 2u);
    EXPECT_EQ(Line(0)["name"], "fib_low_value_0_01");
    EXPECT_NEAR(Line(0)["params"]["value"].get<double>(), 0.01, 1e-6);
    EXPECT_EQ(Line(0)["params"]["currency"], "USD");
    EXPECT_EQ(_store.GetInt("CLOUD_FIB_SENT_fib_low_value_0_05"), 1);

    CloudFibsTracker nextStart(_initializer, _sdk, _store);
    nextStart.Initialize();
    // Still two lines: the new tracker finds the flags in the store and sends nothing.
    EXPECT_EQ(_sdk.Lines().size(), 2u);
    nextStart.Dispose();
}

TEST_F(CloudAnalyticsWrapperTest, RefusedFibKeepsItsFlagClearForTheNextStart) {
    // Only the first fib is refused. It must not get its flag, and it must not keep the second fib
    // from being sent and flagged.
    _sdk.FailNextSends(1);
    CloudFibsTracker tracker(_initializer, _sdk, _store);
    tracker.Initialize();

    EXPECT_FALSE(_store.HasKey("CLOUD_FIB_SENT_fib_low_value_0_01"));
    EXPECT_EQ(_store.GetInt("CLOUD_FIB_SENT_fib_low_value_0_05"), 1);

    tracker.Dispose();
    CloudFibsTracker nextStart(_initializer, _sdk, _store);
    nextStart.Initialize();
    EXPECT_EQ(_store.GetInt("CLOUD_FIB_SENT_fib_low_value_0_01"), 1);
    EXPECT_EQ(Line(1)["name"], "fib_low_value_0_01");
    nextStart.Dispose();
}

TEST_F(CloudAnalyticsWrapperTest, FibsWaitForALateStart) {
    // The SDK itself is already running, so it is this initializer that holds the fibs back.
    services_testing::FakeCloudSdkInitializer late;
    CloudFibsTracker tracker(late, _sdk, _store);
    tracker.Initialize();
    EXPECT_TRUE(_sdk.Lines().empty());

    late.Finish(true);

    EXPECT_EQ(_sdk.Lines().size(), 2u);
    tracker.Dispose();
}

}  // namespace
}  // namespace Dravik::Analytics
