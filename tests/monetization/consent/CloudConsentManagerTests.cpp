#include <gtest/gtest.h>

#include "monetization/consent/CloudConsentManager.h"
#include "platform/sdk/CloudAnalyticsSdk.h"
#include "platform/store/InMemorySettingsStore.h"
#include "support/FrameStepper.h"
#include "support/LogCapture.h"

namespace consent_tests {
namespace {

using Signals = platform::CloudAnalyticsSdk::ConsentSignals;

TEST(CloudConsentManagerTest, PurposeStringGivesTheFourSignals) {
    struct Case {
        const char* purposes;
        Signals expected;
    };
    const Case cases[] = {
        {"1111", {true, true, true, true}},       {"1110", {true, true, true, false}},
        {"0111", {false, false, false, false}},   {"1", {true, true, true, false}},
        {"1111111111", {true, true, true, true}},
    };
    for (const Case& c : cases) {
        Signals signals;
        ASSERT_TRUE(Kelvo::CloudConsentManager::TrySignalsFromPurposes(c.purposes, signals)) << c.purposes;
        EXPECT_EQ(signals.analyticsStorage, c.expected.analyticsStorage) << c.purposes;
        EXPECT_EQ(signals.adStorage, c.expected.adStorage) << c.purposes;
        EXPECT_EQ(signals.adUserData, c.expected.adUserData) << c.purposes;
        EXPECT_EQ(signals.adPersonalization, c.expected.adPersonalization) << c.purposes;
    }
    Signals unchanged;
    EXPECT_FALSE(Kelvo::CloudConsentManager::TrySignalsFromPurposes("", unchanged));
}

TEST(CloudConsentManagerTest, WithoutTheSdkEveryCallIsALoggedNoOp) {
    testing_support::LogCapture log;
    platform::InMemorySettingsStore store;
    store.SetString("IABTCF_PurposeConsents", "1111");
    Kelvo::CloudConsentManager manager(store, nullptr);
    manager.SetConsent(true);
    manager.ApplyConsentFromConsentForm();
    EXPECT_EQ(log.Count(platform::LogLevel::Info, "Cloud analytics not found"), 2);
}

TEST(CloudConsentManagerTest, ConsentBeforeTheSdkStartedIsRetriedEverySecondAndTheLastValuesWin) {
    testing_support::LogCapture log;
    testing_support::FrameStepper stepper;
    platform::InMemorySettingsStore store;
    platform::SdkStandInOptions options;
    options.startDelaySeconds = 2.5;
    platform::CloudAnalyticsSdk sdk(stepper.Loop(), options);
    Kelvo::CloudConsentManager manager(store, &sdk);

    manager.SetConsentSignals(true, true, true, true);
    manager.SetConsentSignals(true, false, true, false);
    sdk.Start();
    EXPECT_TRUE(manager.HasPendingConsent());
    stepper.StepSeconds(1.5);
    EXPECT_FALSE(sdk.HasConsent());
    stepper.StepSeconds(2.0);

    ASSERT_TRUE(sdk.HasConsent());
    EXPECT_FALSE(manager.HasPendingConsent());
    EXPECT_TRUE(sdk.Consent().analyticsStorage);
    EXPECT_FALSE(sdk.Consent().adStorage);
    EXPECT_FALSE(sdk.Consent().adPersonalization);
    EXPECT_TRUE(sdk.IsAnalyticsCollectionEnabled());
    manager.Dispose();
}

TEST(CloudConsentManagerTest, RetryGivesUpAfterSixtyAttempts) {
    testing_support::LogCapture log;
    testing_support::FrameStepper stepper;
    platform::InMemorySettingsStore store;
    platform::CloudAnalyticsSdk sdk(stepper.Loop(), {});
    Kelvo::CloudConsentManager manager(store, &sdk);
    manager.SetConsent(true);
    stepper.StepSeconds(61.5, 0.1);
    EXPECT_FALSE(manager.HasPendingConsent());
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "Gave up waiting for cloud analytics after 60 s"), 1);
    manager.Dispose();
}

}  // namespace
}  // namespace consent_tests
