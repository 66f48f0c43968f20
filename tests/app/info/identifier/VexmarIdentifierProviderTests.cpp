/*
 * Runs the identifier provider against an in-memory settings store and a clock that moves only
 * when a test steps it, so delays, timeouts and retries take no real time. The provider asks the
 * platform for an identifier, tries again on failure and ends with the device's own identifier if
 * no attempt succeeds. The other tests cover the tester flag and the ways it is added to analytics
 * parameters, and the rules by which stored identifiers are accepted or replaced.
 */
#include "app/info/identifier/VexmarIdentifierProvider.h"

#include <gtest/gtest.h>

#include <any>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "app/info/identifier/CloudDefaultParameters.h"
#include "app/info/identifier/IdentifierAnalyticsParameters.h"
#include "app/support/LogCapture.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/store/InMemorySettingsStore.h"
#include "support/FrameStepper.h"

namespace Dravik::AppInfo {
namespace {

using platform::LogLevel;

// Members are built in the order they are declared and refer to the ones above them: the store
// comes first because the identities read it, and the provider comes last. Changing the order
// would hand out references to objects that are not built yet.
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
    // The identifier is still empty right after the call because the request starts a frame later;
    // the second frame leaves room for the answer.
    _stepper.Step(2);

    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(_provider.UserId(), _store.GetString(platform::PlatformIdentity::IdentifierKey));
    // The stored platform identifier and the device identifier differ, which proves that the
    // fallback was not taken here.
    EXPECT_NE(_provider.UserId(), _device.DeviceUniqueIdentifier());
    // Later callers share the finished run.
    EXPECT_TRUE(_provider.InitializeAsync().IsCompleted());
}

TEST_F(VexmarIdentifierProviderTest, RetriesThenFallsBackToTheDeviceIdentifier) {
    // Slower than the 500 ms timeout on every attempt.
    _platform.SetAnswerDelay(2.0);
    auto task = _provider.InitializeAsync();

    // Three attempts of 0.5 s need at least 1.5 s, so the task must still be running after the
    // first second. The next second covers the third timeout and the pauses between attempts.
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
    // An attempt that fails outright does not use up its 0.5 s timeout, so 0.3 s is enough for the
    // failure, the pause and the second attempt.
    _stepper.StepSeconds(0.3, 0.05);
    EXPECT_TRUE(task.IsCompleted());
    EXPECT_EQ(_provider.UserId(), _store.GetString(platform::PlatformIdentity::IdentifierKey));
    EXPECT_EQ(_log.Count(LogLevel::Warning, "(1) the platform gave no identifier"), 1);
}

TEST_F(VexmarIdentifierProviderTest, CancellationFailsTheStep) {
    platform::CancellationTokenSource source;
    // The delay is shorter than the 0.5 s timeout, so it is the cancellation and not a timeout
    // that ends the request.
    _platform.SetAnswerDelay(0.4);
    auto task = _provider.InitializeAsync(source.Token());
    _stepper.Step(2);
    source.Cancel();
    _stepper.Step(2);
    EXPECT_TRUE(task.IsCanceled());
    // A cancelled run must not take the device identifier as a fallback; the identifier stays
    // empty.
    EXPECT_TRUE(_provider.UserId().empty());
}

TEST(QAIdentityTest, TesterFlagComesFromTheSettingAndIsResolvedOnce) {
    platform::InMemorySettingsStore store;
    QAIdentity qa(store);
    // ResolveIsTester reads the setting afresh and does not fix the answer, so the change to 1
    // below is still seen. The first IsTester call fixes it: after the setting returns to 0,
    // IsTester stays true while ResolveIsTester gives false.
    EXPECT_EQ(qa.ResolveIsTester(), false);
    store.SetInt(QAIdentity::TesterSettingKey, 1);
    EXPECT_TRUE(qa.IsTester());
    EXPECT_EQ(qa.IsTesterString(), "true");
    store.SetInt(QAIdentity::TesterSettingKey, 0);
    EXPECT_TRUE(qa.IsTester());
    EXPECT_FALSE(qa.ResolveIsTester());
    EXPECT_EQ(qa.ApplyToParameters(), (std::map<std::string, std::string>{{"is_tester", "true"}}));
}

TEST(QAIdentityTest, ParametersOfAnyValueTypeGetTheFlagAsText) {
    platform::InMemorySettingsStore store;
    QAIdentity qa(store);

    std::map<std::string, std::any> applied =
        qa.ApplyToParameters(std::map<std::string, std::any>{{"level", 3}});
    std::map<std::string, std::any> created = qa.CreateParametersWithIdentity<std::any>();
    std::map<std::string, std::any> marked;
    IdentifierAnalyticsParameters::ApplyTo(marked, true);

    EXPECT_EQ(std::any_cast<int>(applied.at("level")), 3);
    // The flag is stored as a std::string, not as a bool or a char pointer. any_cast needs the
    // exact type and would throw for another one.
    EXPECT_EQ(std::any_cast<std::string>(applied.at("is_tester")), "false");
    ASSERT_EQ(created.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(created.at("is_tester")), "false");
    EXPECT_EQ(qa.CreateParametersWithIdentity<std::string>(),
              (std::map<std::string, std::string>{{"is_tester", "false"}}));
    EXPECT_EQ(std::any_cast<std::string>(marked.at("is_tester")), "true");
}

// Keeps what the cloud analytics' default parameters were last set to.
class RecordingDefaults final : public Vexmar::QATools::CloudBridge::ICloudDefaultParametersProvider {
public:
    // Each call becomes one line of text, so a single comparison checks the order of the calls as
    // well as their contents.
    void SetDefaultEventParameters(std::span<const std::string> keys,
                                   std::span<const std::string> values) override {
        calls.push_back("set " + Joined(keys) + " = " + Joined(values));
    }
    void ClearDefaultParameters() override { calls.push_back("clear"); }

    std::vector<std::string> calls;

private:
    static std::string Joined(std::span<const std::string> texts) {
        std::string joined;
        for (const std::string& text : texts) {
            joined += (joined.empty() ? "" : ",") + text;
        }
        return joined;
    }
};

TEST(CloudDefaultParametersTest, MapsBecomeKeyAndValueArraysAndEmptyOnesClear) {
    platform::InMemorySettingsStore store;
    store.SetInt(QAIdentity::TesterSettingKey, 1);
    QAIdentity qa(store);
    RecordingDefaults provider;
    Vexmar::QATools::CloudBridge::CloudDefaultParameters defaults(&provider);
    // A std::map is walked in key order, which is why the expected text is a,b and 1,2.
    const std::map<std::string, std::string> parameters{{"a", "1"}, {"b", "2"}};
    const std::map<std::string, std::string> empty;

    defaults.SetDefaultEventParameters(&parameters);
    // An empty map and a null pointer both end in a clear call; the provider never gets a set call
    // with no keys.
    defaults.SetDefaultEventParameters(&empty);
    defaults.SetDefaultEventParameters(nullptr);
    defaults.ApplyQAIdentity(qa);
    defaults.ClearDefaultParameters();
    // Without a provider both calls must do nothing and not crash.
    Vexmar::QATools::CloudBridge::CloudDefaultParameters withoutBridge;
    withoutBridge.SetDefaultEventParameters(&parameters);
    withoutBridge.ApplyQAIdentity(qa);

    EXPECT_EQ(provider.calls,
              (std::vector<std::string>{"set a,b = 1,2", "clear", "clear", "set is_tester = true", "clear"}));
}

TEST(DeviceIdentityTest, IdentifierIsMadeOnceAndKeptForTheInstall) {
    platform::InMemorySettingsStore store;
    platform::DeviceIdentity first(store);
    // The second object finds the identifier that the first one saved in the shared store, so it
    // is not a first run.
    platform::DeviceIdentity second(store);
    EXPECT_TRUE(first.IsFirstRunAfterInstall());
    EXPECT_FALSE(second.IsFirstRunAfterInstall());
    EXPECT_EQ(first.DeviceUniqueIdentifier(), second.DeviceUniqueIdentifier());
    EXPECT_EQ(first.DeviceUniqueIdentifier().size(), 36u);
    // In the 8-4-4-4-12 text form of a UUID, index 14 follows eight digits, a dash, four digits
    // and a dash. It holds the version digit, and 4 means randomly generated.
    EXPECT_EQ(first.DeviceUniqueIdentifier()[14], '4');

    app::tests::LogCapture log;
    store.SetString(platform::DeviceIdentity::DeviceIdKey, "garbage");
    platform::DeviceIdentity repaired(store);
    // A stored text that is not a valid identifier is treated like a missing one: a new identifier
    // is made and the run counts as the first.
    EXPECT_TRUE(repaired.IsFirstRunAfterInstall());
    EXPECT_NE(repaired.DeviceUniqueIdentifier(), "garbage");
}

TEST(PlatformIdentityTest, BlankOrZeroIdentifiersAreUnusable) {
    // Dashes and spaces do not count as content, whatever the length of the text; one digit other
    // than zero, as in the last check, makes it usable.
    for (const char* text : {"", "   ", "0000-0000", "00000000-0000-0000-0000-000000000000"}) {
        EXPECT_TRUE(platform::PlatformIdentity::IsUnusable(text)) << text;
    }
    EXPECT_FALSE(platform::PlatformIdentity::IsUnusable("0000-0001"));
}

}  // namespace
}  // namespace Dravik::AppInfo
