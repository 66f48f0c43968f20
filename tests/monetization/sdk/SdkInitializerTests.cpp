#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/remote_configs/ITechnicalAnalytics.h"
#include "monetization/consent/IConsentProvider.h"
#include "monetization/sdk/BaseSdkInitializer.h"
#include "monetization/sdk/SdkInitializer.h"
#include "platform/async/Async.h"
#include "services/analytics/wrappers/ISdkInitializer.h"
#include "support/FrameStepper.h"
#include "support/LogCapture.h"

namespace Dravik::SDK {
namespace {

std::vector<std::string> g_journal;

class FakeConsentProvider final : public Consents::IConsentProvider {
public:
    [[nodiscard]] bool IsInitialized() const override { return true; }
    [[nodiscard]] bool IsNecessaryToWait() const override { return false; }
    [[nodiscard]] bool IsGdprSupported() const override { return false; }
    [[nodiscard]] bool IsConsentSupported() const override { return false; }
    void ShowGdprForExistsUser() override {}
    void ShowConsentForExistsUser() override {}
    [[nodiscard]] bool HasUserConsentDecision() const override { return true; }
    [[nodiscard]] bool HasUserConsent() const override { return consent; }
    platform::Task<bool> InitializeAsync(platform::CancellationToken) override { co_return true; }
    bool consent = false;
};

class JournalTechnicalAnalytics final : public Quenby::RemoteConfigs::ITechnicalAnalytics {
public:
    void TrackTechnicalEvent(std::string_view stepName) override { g_journal.emplace_back(stepName); }
};

// Starts after one frame with the given result and journals what it is told.
class FakeInitializer final : public BaseSdkInitializer<BaseSdkConfig, Analytics::ISocialSdkInitializer> {
public:
    FakeInitializer(std::string id, bool waits, bool onlyIfAccepted, bool result = true)
        : BaseSdkInitializer(BaseSdkConfig{waits, onlyIfAccepted, 0.0}),
          _id(std::move(id)),
          _result(result) {}
    [[nodiscard]] std::string_view Id() const override { return _id; }
    void SetConsentDecision(bool hasConsent) override {
        BaseSdkInitializer::SetConsentDecision(hasConsent);
        g_journal.push_back(_id + " consent=" + (hasConsent ? "true" : "false"));
    }
    int starts = 0;

protected:
    platform::Task<bool> InitRoutineAsync(bool) override {
        ++starts;
        co_await platform::NextFrame(InitializationCancellationToken());
        co_return _result;
    }

private:
    std::string _id;
    bool _result;
};

bool ResultOf(const platform::Task<bool>& task) {
    bool out = false;
    auto read = [](platform::Task<bool> t, bool& value) -> platform::Task<> { value = co_await t; };
    read(task, out).Forget();
    return out;
}

class SdkInitializerTest : public ::testing::Test {
protected:
    void SetUp() override { g_journal.clear(); }
    SdkInitializer Make(std::vector<FakeInitializer*> members) {
        std::vector<ISdkInitializer*> all(members.begin(), members.end());
        return SdkInitializer(all, _consent, &_technical);
    }
    bool Finish(const platform::Task<bool>& task) {
        _stepper.Step(5);
        EXPECT_TRUE(task.IsCompleted());
        return ResultOf(task);
    }

    testing_support::LogCapture _log;
    testing_support::FrameStepper _stepper;
    FakeConsentProvider _consent;
    JournalTechnicalAnalytics _technical;
};

TEST_F(SdkInitializerTest, GroupsFollowTheConsentFlagsAndTheMismatchedOneNeverStarts) {
    FakeInitializer immediate("a", false, false), after("b", true, false), accepted("c", true, true),
        never("d", false, true);
    SdkInitializer sdk = Make({&immediate, &after, &accepted, &never});
    _consent.consent = true;

    EXPECT_TRUE(Finish(sdk.InitializeImmediateAsync()));
    EXPECT_TRUE(Finish(sdk.InitializeRemainingAsync()));

    EXPECT_EQ(g_journal,
              (std::vector<std::string>{"a_init_start", "a_init_finish", "a consent=true", "b_init_start",
                                        "b_init_finish", "c_init_start", "c_init_finish"}));
    EXPECT_EQ(never.starts, 0);
    EXPECT_TRUE(sdk.IsInitialized());
}

TEST_F(SdkInitializerTest, WithoutConsentTheAcceptedGroupStaysOffAndTheStepStillSucceeds) {
    FakeInitializer after("b", true, false), accepted("c", true, true);
    SdkInitializer sdk = Make({&after, &accepted});
    int raised = 0;
    sdk.Initialized.Subscribe([&] { ++raised; });

    EXPECT_TRUE(Finish(sdk.InitializeRemainingAsync()));

    EXPECT_EQ(accepted.starts, 0);
    EXPECT_EQ(raised, 1);
}

TEST_F(SdkInitializerTest, OneFailedMemberFailsTheStepButTheOthersFinish) {
    FakeInitializer bad("b", true, false, false), good("e", true, false), accepted("c", true, true);
    SdkInitializer sdk = Make({&bad, &good, &accepted});
    _consent.consent = true;

    EXPECT_FALSE(Finish(sdk.InitializeRemainingAsync()));

    EXPECT_EQ(g_journal,
              (std::vector<std::string>{"b_init_start", "e_init_start", "b_init_failed", "e_init_finish"}));
    EXPECT_EQ(accepted.starts, 0);
    EXPECT_FALSE(sdk.IsInitialized());
    EXPECT_TRUE(bad.IsInitialized());
    EXPECT_FALSE(bad.IsInitializedSuccess());
}

TEST_F(SdkInitializerTest, SecondCallsAndEmptyGroupsStartNothingAgain) {
    FakeInitializer immediate("a", false, false);
    SdkInitializer sdk = Make({&immediate});
    SdkInitializer empty = Make({});

    Finish(sdk.InitializeImmediateAsync());
    EXPECT_TRUE(Finish(sdk.InitializeImmediateAsync()));
    EXPECT_TRUE(Finish(empty.InitializeImmediateAsync()));
    EXPECT_TRUE(Finish(empty.InitializeRemainingAsync()));

    EXPECT_EQ(immediate.starts, 1);
    EXPECT_TRUE(empty.IsInitialized());
}

TEST_F(SdkInitializerTest, InitializerRaisesItsEventOnceWithItsResult) {
    FakeInitializer member("a", false, false);
    std::vector<bool> raised;
    member.Initialized.Subscribe([&](bool success) { raised.push_back(success); });

    platform::Task<bool> first = member.RunInitialization(true, {});
    platform::Task<bool> second = member.RunInitialization(false, {});
    _stepper.Step(3);

    EXPECT_TRUE(ResultOf(first));
    EXPECT_TRUE(ResultOf(second));
    EXPECT_EQ(raised, (std::vector<bool>{true}));
    EXPECT_TRUE(member.HasConsent()) << "the first call's arguments count";
    EXPECT_EQ(member.starts, 1);
}

}  // namespace
}  // namespace Dravik::SDK
