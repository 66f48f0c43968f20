/*
 * Checks how the social, attribution and short video wrappers turn the same revenue records into
 * the differing shapes their SDKs expect. Each test starts an SDK, finishes its initializer, sends
 * through the wrapper and parses the JSON lines that were kept. The social tests go further and
 * follow a count and a sum held in the store: impressions add to both until a threshold is
 * reached, then one purchase event carries the total and both start again from zero.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/sdk/AttributionSdk.h"
#include "platform/sdk/ShortVideoSdk.h"
#include "platform/sdk/SocialSdk.h"
#include "services/analytics/core/BaseAnalyticsEventData.h"
#include "services/analytics/revenue/AdRevenueAnalyticsEventData.h"
#include "services/analytics/revenue/IapRevenueAnalyticsEventData.h"
#include "services/analytics/wrappers/AttributionAnalyticsWrapper.h"
#include "services/analytics/wrappers/ShortVideoAnalyticsWrapper.h"
#include "services/analytics/wrappers/SocialAnalyticsWrapper.h"
#include "services/support/FakeSdkInitializer.h"
#include "services/support/LogCapture.h"
#include "services/support/SaveCountingStore.h"
#include "support/FrameStepper.h"

namespace Dravik::Analytics {
namespace {

platform::SdkStandInOptions KeepLines() {
    platform::SdkStandInOptions options;
    options.keepLines = 50;
    return options;
}

std::vector<nlohmann::json> Parse(const std::vector<std::string>& lines) {
    std::vector<nlohmann::json> parsed;
    for (const auto& line : lines) {
        parsed.push_back(nlohmann::json::parse(line));
    }
    return parsed;
}

// The text fields all differ, so a value that lands under the wrong parameter shows up. Only the
// revenue changes between callers.
AdRevenueAnalyticsEventData Impression(double revenue) {
    AdRevenueAnalyticsEventData data;
    data.Revenue = revenue;
    data.Currency = "USD";
    data.NetworkName = "net";
    data.AdType = "INTERSTITIAL";
    data.AdUnitIdentifier = "unit";
    data.Placement = "level_end";
    data.Location = "FR";
    data.Mediator = "ads_mediation";
    data.NetworkPlacement = "np";
    return data;
}

class SocialAnalyticsWrapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        _sdk.Start();
        _stepper.Step();
        _initializer.Finish(true);
    }
    // Leaves out the custom event sent for each impression, so that only the cumulative purchases
    // remain.
    std::vector<nlohmann::json> Purchases() const {
        std::vector<nlohmann::json> purchases;
        // The reference has to be non-const: on a const json, operator[] with a missing key is
        // undefined behaviour, while here a line without a name just yields null.
        for (auto& line : Parse(_sdk.Lines())) {
            if (line["name"] == platform::SocialSdk::PurchaseEventName) {
                purchases.push_back(line);
            }
        }
        return purchases;
    }

    services_testing::LogCapture _log;
    testing_support::FrameStepper _stepper;
    platform::SocialSdk _sdk{_stepper.Loop(), KeepLines()};
    services_testing::FakeSocialSdkInitializer _initializer;
    services_testing::SaveCountingStore _store;
    // Tests set the threshold after _wrapper has been built and it still applies, so the wrapper
    // must look it up here later and not copy it when constructed.
    SocialAnalyticsCumulativeRevenue _cumulative;
    SocialAnalyticsWrapper _wrapper{_initializer, _sdk, _store, _cumulative};
};

TEST_F(SocialAnalyticsWrapperTest, EveryImpressionIsACustomRevenueEvent) {
    _wrapper.TrackAdvRevenue(Impression(0.25));
    auto line = Parse(_sdk.Lines()).at(0);
    EXPECT_EQ(line["name"], "ad_revenue_mediation");
    EXPECT_EQ(line["value_to_sum"], 0.25);
    EXPECT_EQ(line["params"]["content_id"], "net");
    EXPECT_EQ(line["params"]["content_type"], "INTERSTITIAL");
    EXPECT_EQ(line["params"]["num_items"], 1);
    EXPECT_EQ(line["params"]["adUnitIdentifier"], "unit");
}

TEST_F(SocialAnalyticsWrapperTest, ImpressionsAddUpToOneCumulativePurchasePerThreshold) {
    struct Case {
        int threshold;
        int impressions;
        std::vector<int> itemsPerPurchase;
        int countLeft;
    };
    // With threshold 3, four impressions give one purchase of 3 items at the third and leave a
    // count of 1. Threshold 0 makes each impression a purchase of its own. Five impressions under
    // a threshold of 30 send no purchase and leave a count of 5.
    const Case cases[] = {{3, 3, {3}, 0}, {0, 2, {1, 1}, 0}, {3, 4, {3}, 1}, {30, 5, {}, 5}};
    for (const Case& c : cases) {
        // The count lives in the store, so the 1 left by the third case would otherwise turn the
        // last case's 5 into 6.
        _store.DeleteAll();
        testing_support::FrameStepper stepper;
        // A new SDK for each case keeps purchases of earlier cases out of the lines read below.
        platform::SocialSdk sdk(stepper.Loop(), KeepLines());
        sdk.Start();
        stepper.Step();
        _cumulative.SetAdsCumulativeAmount(c.threshold);
        SocialAnalyticsWrapper wrapper(_initializer, sdk, _store, _cumulative);
        for (int i = 0; i < c.impressions; ++i) {
            wrapper.TrackAdvRevenue(Impression(0.1));
        }
        std::vector<int> items;
        for (auto& line : Parse(sdk.Lines())) {
            if (line["name"] == platform::SocialSdk::PurchaseEventName) {
                items.push_back(line["params"]["num_items"].get<int>());
                EXPECT_EQ(line["params"]["content_type"], "ad_revenue");
            }
        }
        EXPECT_EQ(items, c.itemsPerPurchase) << "threshold " << c.threshold;
        EXPECT_EQ(_store.GetInt(SocialAnalyticsWrapper::CumulativeAmountKey), c.countLeft);
    }
}

TEST_F(SocialAnalyticsWrapperTest, ThreeImpressionsSumTheirRevenueInFloat) {
    _cumulative.SetAdsCumulativeAmount(3);
    for (int i = 0; i < 3; ++i) {
        _wrapper.TrackAdvRevenue(Impression(0.1));
    }
    auto purchases = Purchases();
    ASSERT_EQ(purchases.size(), 1u);
    // The running sum is stored as a float, so three times 0.1 only comes close to 0.3.
    EXPECT_NEAR(purchases[0]["value_to_sum"].get<double>(), 0.3, 1e-6);
    // The default of -1 tells a sum that was reset to 0 from a key that is missing.
    EXPECT_EQ(_store.GetFloat(SocialAnalyticsWrapper::CumulativeRevenueKey, -1.0f), 0.0f);
    // One save per impression; the third, which also sends the purchase and resets the totals,
    // adds no extra one.
    EXPECT_EQ(_store.saves, 3);
}

TEST_F(SocialAnalyticsWrapperTest, RefusedCumulativeEventKeepsTheSumForTheNextImpression) {
    _cumulative.SetAdsCumulativeAmount(2);
    _wrapper.TrackAdvRevenue(Impression(0.1));

    // Both the custom event and the cumulative purchase are refused; the sum still grows.
    _sdk.SetFailAllSends(true);
    _wrapper.TrackAdvRevenue(Impression(0.2));
    // The threshold of 2 was reached, but count and sum may be reset only after the SDK has
    // accepted the purchase. They stay at 2 and 0.3.
    EXPECT_EQ(_store.GetInt(SocialAnalyticsWrapper::CumulativeAmountKey), 2);
    EXPECT_NEAR(_store.GetFloat(SocialAnalyticsWrapper::CumulativeRevenueKey), 0.3f, 1e-6);
    EXPECT_TRUE(Purchases().empty());

    _sdk.SetFailAllSends(false);
    // Brings the count to 3, already past the threshold of 2, so the check has to be "at least"
    // and not "equal". The purchase then carries all three impressions: 0.1 + 0.2 + 0.1 = 0.4.
    _wrapper.TrackAdvRevenue(Impression(0.1));

    auto purchases = Purchases();
    ASSERT_EQ(purchases.size(), 1u);
    EXPECT_EQ(purchases[0]["params"]["num_items"], 3);
    EXPECT_NEAR(purchases[0]["value_to_sum"].get<double>(), 0.4, 1e-6);
    // Only now, with the purchase accepted, does the count go back to 0; the default of -1 rules
    // out a missing key.
    EXPECT_EQ(_store.GetInt(SocialAnalyticsWrapper::CumulativeAmountKey, -1), 0);
}

TEST_F(SocialAnalyticsWrapperTest, EventsAreNotTheSocialWrappersBusiness) {
    // This wrapper reports false with a warning for named events, even though its SDK is ready.
    EXPECT_FALSE(_wrapper.TrackEvent("level_start"));
    EXPECT_TRUE(_log.Has(platform::LogLevel::Warning, "SOCIAL->TrackEventInternal: Not implemented."));
}

class AttributionAnalyticsWrapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        _sdk.Start();
        _stepper.Step();
        _initializer.Finish(true);
    }

    services_testing::LogCapture _log;
    testing_support::FrameStepper _stepper;
    platform::AttributionSdk _sdk{_stepper.Loop(), KeepLines()};
    services_testing::FakeAttributionSdkInitializer _initializer;
    AttributionAnalyticsWrapper _wrapper{_initializer, _sdk};
};

// One integer, one bool, one float and one text, to show the text form each of them takes.
class MixedRecord final : public BaseAnalyticsEventData {
public:
    void GetData(AnalyticsParameters& data) const override {
        data.Set("level", 4);
        data.Set("won", false);
        data.Set("ratio", 0.5f);
        data.Set("mode", "pvp");
    }
};

TEST_F(AttributionAnalyticsWrapperTest, EventParametersBecomeTextInTheirDefaultForm) {
    MixedRecord record;
    const IAnalyticsEventData* records[] = {&record};
    _wrapper.TrackEvent("level_complete_4", AnalyticsEventsView(records));
    _wrapper.TrackEvent("bare");

    auto lines = Parse(_sdk.Lines());
    // Compares the whole object, so an extra parameter would fail too. Numbers lose their type and
    // become text, and false becomes "False".
    EXPECT_EQ(lines[0]["params"],
              (nlohmann::json{{"level", "4"}, {"won", "False"}, {"ratio", "0.5"}, {"mode", "pvp"}}));
    // An event without records is still sent; empty() accepts both null and an object without
    // members.
    EXPECT_TRUE(lines[1]["params"].empty());
}

TEST_F(AttributionAnalyticsWrapperTest, PurchaseSetsTheCurrencyThenSendsTheStandardEvent) {
    IapRevenueAnalyticsEventData purchase;
    purchase.Id = "no_ads";
    purchase.Type = "NonConsumable";
    purchase.Currency = "USD";
    purchase.Price = 4.99;
    purchase.TransactionId = "GPA.secret";

    EXPECT_TRUE(_wrapper.TrackIapRevenue(purchase));

    auto lines = Parse(_sdk.Lines());
    // The currency goes to the SDK in a call of its own, ahead of the event, so one purchase makes
    // two lines and their order matters.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["type"], "currency_code");
    EXPECT_EQ(lines[0]["value"], "USD");
    EXPECT_EQ(lines[1]["name"], "purchase");
    EXPECT_EQ(lines[1]["params"]["revenue"], "4.99");
    // The purchase record sets no quantity; the one item is added on the way.
    EXPECT_EQ(lines[1]["params"]["quantity"], "1");
    EXPECT_EQ(lines[1]["params"]["content_id"], "no_ads");
    // The transaction id set above must not be readable in the kept line.
    EXPECT_EQ(lines[1]["params"]["transaction_id"], "redacted");
}

TEST_F(AttributionAnalyticsWrapperTest, AdRevenueNamesTheMediationNetwork) {
    _wrapper.TrackAdvRevenue(Impression(0.5));
    auto line = Parse(_sdk.Lines()).at(0);
    EXPECT_EQ(line["monetization_network"], "net");
    // The mediation network is the SDK's own constant, not the Mediator text from the record,
    // while the monetization network is the record's NetworkName.
    EXPECT_EQ(line["mediation_network"], platform::AttributionSdk::AdsMediationNetwork);
    EXPECT_EQ(line["params"], (nlohmann::json{{"country", "FR"},
                                              {"ad_unit", "unit"},
                                              {"ad_type", "INTERSTITIAL"},
                                              {"placement", "level_end"}}));
}

TEST(ShortVideoAnalyticsWrapperTest, MediatorNameIsTranslatedForTheSdkOthersPass) {
    services_testing::LogCapture log;
    testing_support::FrameStepper stepper;
    platform::ShortVideoSdk sdk(stepper.Loop(), KeepLines());
    sdk.Start();
    stepper.Step();
    services_testing::FakeShortVideoSdkInitializer initializer;
    // Finished before the wrapper exists, so the wrapper has to accept an initializer that is
    // already done.
    initializer.Finish(true);
    ShortVideoAnalyticsWrapper wrapper(initializer, sdk);

    wrapper.TrackAdvRevenue(Impression(0.5));
    AdRevenueAnalyticsEventData other = Impression(0.5);
    // The only field that differs from the first impression, so the two lines can be compared on
    // the mediator alone.
    other.Mediator = "other_mediator";
    wrapper.TrackAdvRevenue(other);

    auto lines = Parse(sdk.Lines());
    // "ads_mediation" is swapped for the identifier the SDK expects; a name without a translation,
    // as in the second line, goes through unchanged.
    EXPECT_EQ(lines[0]["properties"]["device_ad_mediation_platform"],
              platform::ShortVideoSdk::AdsMediationIdentifier);
    EXPECT_EQ(lines[0]["properties"]["network_placement"], "np");
    EXPECT_EQ(lines[0]["properties"]["revenue"], 0.5);
    EXPECT_EQ(lines[0]["event_id"], "");
    EXPECT_EQ(lines[1]["properties"]["device_ad_mediation_platform"], "other_mediator");
}

}  // namespace
}  // namespace Dravik::Analytics
