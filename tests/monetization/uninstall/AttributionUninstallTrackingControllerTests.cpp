#include <gtest/gtest.h>

#include <string>

#include "app/info/identifier/IIdentifierProvider.h"
#include "monetization/sdk/SdkInitializers.h"
#include "monetization/uninstall/AttributionAndroidUninstallTrackingWrapper.h"
#include "monetization/uninstall/AttributionUninstallTrackingController.h"
#include "platform/async/Async.h"
#include "platform/sdk/AnalyticsSdk.h"
#include "platform/sdk/CloudMessagingSdk.h"
#include "support/FrameStepper.h"
#include "support/LogCapture.h"

namespace Dravik::AttributionUninstall {
namespace {

class FixedIdentifier final : public AppInfo::IIdentifierProvider {
public:
    [[nodiscard]] const std::string& UserId() const override { return _id; }
    [[nodiscard]] bool IsTester() const override { return false; }
    platform::Task<> InitializeAsync(platform::CancellationToken) override { co_return; }

private:
    std::string _id = "user";
};

platform::SdkStandInOptions Options(bool failStart) {
    platform::SdkStandInOptions options;
    options.failStart = failStart;
    options.keepLines = 8;
    return options;
}

// Counts the uninstall-token lines the attribution stand-in accepted.
int TokenLines(const platform::AttributionSdk& sdk) {
    int count = 0;
    for (const std::string& line : sdk.Lines()) {
        if (line.find("\"uninstall_token\"") != std::string::npos) {
            ++count;
            EXPECT_NE(line.find("redacted"), std::string::npos) << "the token is never written";
        }
    }
    return count;
}

class AttributionUninstallTrackingTest : public ::testing::Test {
protected:
    testing_support::LogCapture _log;
    testing_support::FrameStepper _stepper;
    FixedIdentifier _identifier;
};

TEST_F(AttributionUninstallTrackingTest, EveryTokenReachesAttributionOnlyAfterBothSdksStarted) {
    for (bool cloudFails : {false, true}) {
        SCOPED_TRACE(cloudFails);
        platform::AttributionSdk attributionSdk(_stepper.Loop(), Options(false));
        platform::CloudAnalyticsSdk cloudSdk(_stepper.Loop(), Options(cloudFails));
        platform::CloudMessagingSdk messaging(_stepper.Loop());
        SDK::AttributionSdkConfig attributionConfig;
        SDK::CloudSdkConfig cloudConfig;
        SDK::AttributionSdkInitializer attribution(attributionConfig, attributionSdk, _identifier);
        SDK::CloudSdkInitializer cloud(cloudConfig, cloudSdk, _identifier);
        AttributionAndroidUninstallTrackingWrapper wrapper(cloud, messaging, attributionSdk);
        AttributionUninstallTrackingController controller(attribution, wrapper);
        controller.Initialize();

        // The cloud SDK starts first, then attribution: the token subscription follows at once.
        platform::Task<bool> cloudStart = cloud.RunInitialization(true, {});
        _stepper.Step(3);
        platform::Task<bool> attributionStart = attribution.RunInitialization(true, {});
        _stepper.Step(3);
        messaging.RefreshToken();
        _stepper.Step(2);

        EXPECT_TRUE(controller.IsTrackingStarted());
        EXPECT_EQ(wrapper.IsTokenSubscriptionActive(), !cloudFails);
        EXPECT_EQ(TokenLines(attributionSdk), cloudFails ? 0 : 2) << "the first token and the refresh";
        controller.Dispose();
        EXPECT_FALSE(wrapper.IsTokenSubscriptionActive());
    }
}

TEST_F(AttributionUninstallTrackingTest, FailedAttributionStartNeverStartsTracking) {
    platform::AttributionSdk attributionSdk(_stepper.Loop(), Options(true));
    platform::CloudAnalyticsSdk cloudSdk(_stepper.Loop(), Options(false));
    platform::CloudMessagingSdk messaging(_stepper.Loop());
    SDK::AttributionSdkConfig attributionConfig;
    SDK::CloudSdkConfig cloudConfig;
    SDK::AttributionSdkInitializer attribution(attributionConfig, attributionSdk, _identifier);
    SDK::CloudSdkInitializer cloud(cloudConfig, cloudSdk, _identifier);
    AttributionAndroidUninstallTrackingWrapper wrapper(cloud, messaging, attributionSdk);
    AttributionUninstallTrackingController controller(attribution, wrapper);
    controller.Initialize();

    platform::Task<bool> attributionStart = attribution.RunInitialization(true, {});
    platform::Task<bool> cloudStart = cloud.RunInitialization(true, {});
    _stepper.Step(3);

    EXPECT_FALSE(controller.IsTrackingStarted());
    EXPECT_FALSE(messaging.IsRegistered());
    controller.Dispose();
}

}  // namespace
}  // namespace Dravik::AttributionUninstall
