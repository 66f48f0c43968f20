#include "app/info/identifier/VexmarIdentifierProvider.h"

#include <gtest/gtest.h>

#include "app/support/LogCapture.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/store/InMemorySettingsStore.h"
#include "support/FrameStepper.h"

namespace Dravik::AppInfo {
namespace {

using platform::LogLevel;

class VexmarIdentifierProviderTest : public ::testing::Test {
protected:
    app::tests::LogCapture _log;
    testing_support::FrameStepper _stepper;
    platform::InMemorySettingsStore _store;
    platform::DeviceIdentity _device{_store};
    platform::PlatformIdentity _platform{_store};
    platform::ApplicationIdentity _identity{_platform, _device, _stepper.Clock()};
    QAIdentity _qa{_store};
    VexmarIdentifierProvider _provider{_identity, _device, _qa};
};

TEST_F(VexmarIdentifierProviderTest, AsksOneFrameLaterAndKeepsThePlatformsIdentifier) {
    auto task = _provider.InitializeAsync();
    EXPECT_TRUE(_provider.UserId().empty());
    _stepper.Step(2);

    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(_provider.UserId(), _store.GetString(platform::PlatformIdentity::IdentifierKey));
    EXPECT_NE(_provider.UserId(), _device.DeviceUniqueIdentifier());
    // Later callers share the finished run.
    EXPECT_TRUE(_provider.InitializeAsync().IsCompleted());
}

TEST_F(VexmarIdentifierProviderTest, RetriesThenFallsBackToTheDeviceIdentifier) {
    // Slower than the 500 ms timeout on every attempt.
    _platform.SetAnswerDelay(2.0);
    auto task = _provider.InitializeAsync();

    _stepper.StepSeconds(1.0, 0.05);
    EXPECT_FALSE(task.IsCompleted());
    _stepper.StepSeconds(1.0, 0.05);

    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(_provider.UserId(), _device.DeviceUniqueIdentifier());
    EXPECT_EQ(_log.Count(LogLevel::Warning, "no answer within 0.5 s"), 3);
    EXPECT_TRUE(_log.Has(LogLevel::Warning,
                         "ApplicationIdentity->RequestAsync: Failed to request application identity after 3 "
                         "attempts. [RegularIdentity] was requested "
                         "as fallback"));
}

TEST_F(VexmarIdentifierProviderTest, OneFailedAttemptIsRetriedAfterTheInterval) {
    _platform.FailNextRequests(1);
    auto task = _provider.InitializeAsync();
    _stepper.StepSeconds(0.3, 0.05);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(_provider.UserId(), _store.GetString(platform::PlatformIdentity::IdentifierKey));
    EXPECT_EQ(_log.Count(LogLevel::Warning, "(1) the platform gave no identifier"), 1);
}

TEST_F(VexmarIdentifierProviderTest, CancellationFailsTheStep) {
    platform::CancellationTokenSource source;
    _platform.SetAnswerDelay(0.4);
    auto task = _provider.InitializeAsync(source.Token());
    _stepper.Step(2);
    source.Cancel();
    _stepper.Step(2);
    EXPECT_TRUE(task.IsCanceled());
    EXPECT_TRUE(_provider.UserId().empty());
}

TEST(QAIdentityTest, TesterFlagComesFromTheSettingAndIsResolvedOnce) {
    platform::InMemorySettingsStore store;
    QAIdentity qa(store);
    EXPECT_EQ(qa.ResolveIsTester(), false);
    store.SetInt(QAIdentity::TesterSettingKey, 1);
    EXPECT_TRUE(qa.IsTester());
    EXPECT_EQ(qa.IsTesterString(), "true");
    store.SetInt(QAIdentity::TesterSettingKey, 0);
    EXPECT_TRUE(qa.IsTester());
    EXPECT_FALSE(qa.ResolveIsTester());
    EXPECT_EQ(qa.ApplyToParameters(), (std::map<std::string, std::string>{{"is_tester", "true"}}));
}

TEST(DeviceIdentityTest, IdentifierIsMadeOnceAndKeptForTheInstall) {
    platform::InMemorySettingsStore store;
    platform::DeviceIdentity first(store);
    platform::DeviceIdentity second(store);
    EXPECT_TRUE(first.IsFirstRunAfterInstall());
    EXPECT_FALSE(second.IsFirstRunAfterInstall());
    EXPECT_EQ(first.DeviceUniqueIdentifier(), second.DeviceUniqueIdentifier());
    EXPECT_EQ(first.DeviceUniqueIdentifier().size(), 36u);
    EXPECT_EQ(first.DeviceUniqueIdentifier()[14], '4');

    app::tests::LogCapture log;
    store.SetString(platform::DeviceIdentity::DeviceIdKey, "garbage");
    platform::DeviceIdentity repaired(store);
    EXPECT_TRUE(repaired.IsFirstRunAfterInstall());
    EXPECT_NE(repaired.DeviceUniqueIdentifier(), "garbage");
}

TEST(PlatformIdentityTest, BlankOrZeroIdentifiersAreUnusable) {
    for (const char* text : {"", "   ", "0000-0000", "00000000-0000-0000-0000-000000000000"}) {
        EXPECT_TRUE(platform::PlatformIdentity::IsUnusable(text)) << text;
    }
    EXPECT_FALSE(platform::PlatformIdentity::IsUnusable("0000-0001"));
}

}  // namespace
}  // namespace Dravik::AppInfo
