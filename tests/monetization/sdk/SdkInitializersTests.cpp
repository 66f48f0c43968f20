#include <gtest/gtest.h>

#include <string>

#include "app/info/identifier/IIdentifierProvider.h"
#include "monetization/sdk/SdkInitializers.h"
#include "platform/async/Async.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/store/Json.h"
#include "support/FrameStepper.h"
#include "support/LogCapture.h"

namespace Dravik::SDK {
namespace {

class FixedIdentifier final : public AppInfo::IIdentifierProvider {
public:
    [[nodiscard]] const std::string& UserId() const override { return _id; }
    [[nodiscard]] bool IsTester() const override { return true; }
    platform::Task<> InitializeAsync(platform::CancellationToken) override { co_return; }

private:
    std::string _id = "user";
};

class SdkInitializersTest : public ::testing::Test {
protected:
    platform::SdkStandInOptions Options(bool failStart = false) {
        platform::SdkStandInOptions options;
        options.failStart = failStart;
        options.keepLines = 8;
        return options;
    }

    testing_support::LogCapture _log;
    testing_support::FrameStepper _stepper;
    FixedIdentifier _identifier;
};

TEST_F(SdkInitializersTest, SocialWithoutConsentLimitsDataAndALaterConsentKeepsTheOption) {
    platform::SocialSdk sdk(_stepper.Loop(), Options());
    SocialSdkConfig config;
    SocialSdkInitializer initializer(config, sdk);

    platform::Task<bool> start = initializer.RunInitialization(false, {});
    _stepper.Step(3);
    ASSERT_TRUE(start.IsCompleted());
    EXPECT_FALSE(initializer.AdvertiserTracking());
    EXPECT_TRUE(initializer.LimitedDataUse());

    initializer.SetConsentDecision(true);

    EXPECT_TRUE(initializer.AdvertiserTracking());
    EXPECT_TRUE(initializer.LimitedDataUse());
}

TEST_F(SdkInitializersTest, ShortVideoTracksOnlyOnceConsentArrivesAfterASuccessfulStart) {
    platform::ShortVideoSdk sdk(_stepper.Loop(), Options());
    ShortVideoSdkConfig config;
    ShortVideoSdkInitializer initializer(config, sdk);

    platform::Task<bool> start = initializer.RunInitialization(false, {});
    _stepper.Step(3);
    EXPECT_TRUE(initializer.IsInitializedSuccess());
    EXPECT_FALSE(initializer.IsTrackStarted());

    initializer.SetConsentDecision(true);
    initializer.SetConsentDecision(true);

    EXPECT_TRUE(initializer.IsTrackStarted());
}

TEST_F(SdkInitializersTest, FailedCloudStartSetsNeitherConsentNorTesterData) {
    platform::CloudAnalyticsSdk sdk(_stepper.Loop(), Options(true));
    CloudSdkConfig config;
    CloudSdkInitializer initializer(config, sdk, _identifier);
    std::vector<bool> raised;
    initializer.Initialized.Subscribe([&](bool success) { raised.push_back(success); });

    platform::Task<bool> start = initializer.RunInitialization(true, {});
    _stepper.Step(3);

    EXPECT_TRUE(initializer.IsInitialized());
    EXPECT_FALSE(initializer.IsInitializedSuccess());
    EXPECT_EQ(raised, (std::vector<bool>{false}));
    EXPECT_FALSE(initializer.AdConsentGranted());
    EXPECT_TRUE(sdk.Lines().empty());
}

TEST_F(SdkInitializersTest, DelayedStartWaitsItsDelayAndCancelsQuietly) {
    platform::AttributionSdk sdk(_stepper.Loop(), Options());
    AttributionSdkConfig config;
    config.InitDelay = 1.0;
    AttributionSdkInitializer initializer(config, sdk, _identifier);
    platform::CancellationTokenSource cancel;

    platform::Task<bool> start = initializer.RunInitialization(false, cancel.Token());
    _stepper.StepSeconds(0.5);
    cancel.Cancel();
    _stepper.Step(2);

    EXPECT_TRUE(start.IsCanceled());
    EXPECT_FALSE(initializer.IsInitialized());
    EXPECT_FALSE(sdk.HasStartEnded());
}

TEST_F(SdkInitializersTest, AttributionKeepsConversionDataOnlyWhenAskedFor) {
    for (bool getConversionData : {true, false}) {
        SCOPED_TRACE(getConversionData);
        platform::AttributionSdk sdk(_stepper.Loop(), Options());
        AttributionSdkConfig config;
        config.GetConversionData = getConversionData;
        AttributionSdkInitializer initializer(config, sdk, _identifier);
        int loaded = 0;
        initializer.ConversionDataLoaded.Subscribe([&](bool) { ++loaded; });
        initializer.Initialize();
        sdk.SetConversionData(R"({"status":"Organic","is_first_launch":true})");

        platform::Task<bool> start = initializer.RunInitialization(false, {});
        _stepper.Step(3);
        initializer.Dispose();

        EXPECT_TRUE(start.IsCompleted());
        EXPECT_EQ(loaded, getConversionData ? 1 : 0);
        EXPECT_EQ(initializer.HasConversionData(), getConversionData);
    }
}

TEST_F(SdkInitializersTest, AttributionRefusesConversionDataNestedTooDeeply) {
    platform::AttributionSdk sdk(_stepper.Loop(), Options());
    AttributionSdkConfig config;
    config.GetConversionData = true;
    AttributionSdkInitializer initializer(config, sdk, _identifier);
    int loaded = 0;
    initializer.ConversionDataLoaded.Subscribe([&](bool) { ++loaded; });
    initializer.Initialize();
    sdk.SetConversionData(R"({"status":"Organic","extra":)" + std::string(platform::Json::MaxDepth, '[') +
                          std::string(platform::Json::MaxDepth, ']') + "}");

    platform::Task<bool> start = initializer.RunInitialization(false, {});
    _stepper.Step(3);
    initializer.Dispose();

    EXPECT_TRUE(start.IsCompleted());
    EXPECT_EQ(loaded, 0);
    EXPECT_FALSE(initializer.HasConversionData());
    EXPECT_TRUE(_log.AnyWarningContains("conversion data is not a JSON object"));
}

}  // namespace
}  // namespace Dravik::SDK
