/*
 * Follows logged problems from the log call to the analytics handlers. The system listens to the
 * log, holds errors, asserts and exceptions until the end of the frame and then passes them to its
 * handlers on the main thread. Tests therefore log first, step a frame and only then look at what
 * was recorded. The last two tests call the handlers directly, to check how a message is shortened
 * into an action name and which messages reach the cloud service.
 */
#include "app/info/issues/IssueCatcherSystem.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/info/issues/AnalyticsIssuesCatcherHandler.h"
#include "app/info/issues/CloudIssuesAnalyticsHandler.h"
#include "app/support/LogCapture.h"
#include "platform/sdk/CloudAnalyticsSdk.h"
#include "support/FrameStepper.h"

namespace Dravik::AppInfo {
namespace {

using platform::Log;

class RecordingAppActions final : public IAppActionTracker {
public:
    void TrackAppAction(std::string_view id, std::string_view action) override {
        actions.emplace_back(std::string(id), std::string(action));
    }
    std::vector<std::pair<std::string, std::string>> actions;
};

class ThrowingHandler final : public IIssueCatcherHandler {
public:
    void LogMessage(std::string_view, std::string_view, platform::LogLevel) override {
        // Counted before the throw, so the attempt is recorded even though the call fails.
        ++calls;
        throw std::runtime_error("handler broke");
    }
    int calls = 0;
};

class IssueCatcherSystemTest : public ::testing::Test {
protected:
    // The system hears the log only between Initialize and Dispose. Without the Dispose, messages
    // from a later test could reach handlers that are gone.
    void SetUp() override { _system.Initialize(); }
    void TearDown() override { _system.Dispose(); }

    app::tests::LogCapture _log;
    testing_support::FrameStepper _stepper;
    RecordingAppActions _appActions;
    AnalyticsIssuesCatcherHandler _analyticsHandler{_appActions};
    ThrowingHandler _throwing;
    // The throwing handler is placed first on purpose: each event recorded by the second handler
    // shows that the failure before it did not end the round. The system keeps to handlers
    // declared above it, so they outlive it.
    IssueCatcherSystem _system{{&_throwing, &_analyticsHandler}, _stepper.Loop()};
};

TEST_F(IssueCatcherSystemTest, ErrorBecomesAnIssueEventAtTheEndOfTheFrameNamedAfterTheClass) {
    Log::Error("SessionInfoDataProvider", "SaveSessionInfo", "disk full");
    // Nothing may be delivered inside the log call itself; the message waits for the frame to end.
    EXPECT_TRUE(_appActions.actions.empty());

    _stepper.Step();

    ASSERT_EQ(_appActions.actions.size(), 1u);
    EXPECT_EQ(_appActions.actions[0],
              (std::pair<std::string, std::string>{"issue/error", "SessionInfoDataProvider"}));
}

TEST_F(IssueCatcherSystemTest, OnlyErrorsAssertsAndExceptionsAreReportedInTheOrderLogged) {
    Log::Info("Ignored", "Info", "fine");
    Log::Warning("Ignored", "Warning", "careful");
    Log::Assert("First->Check: failed");
    Log::Exception("Second->Run: threw");
    Log::Error("Third", "Save", "lost");
    _stepper.Step();

    EXPECT_EQ(_appActions.actions,
              (std::vector<std::pair<std::string, std::string>>{
                  {"issue/assert", "First"}, {"issue/exception", "Second"}, {"issue/error", "Third"}}));
}

TEST_F(IssueCatcherSystemTest, ThrowingHandlerDoesNotStopTheNextAndItsErrorIsNotReportedAgain) {
    Log::Error("Broken", "Thing", "once");
    // The handler's failure is itself logged as an error. If it were queued like others, the extra
    // frames would deliver it and raise the call count above 1.
    _stepper.Step(3);

    EXPECT_EQ(_throwing.calls, 1);
    EXPECT_EQ(_appActions.actions.size(), 1u);
    EXPECT_EQ(
        _log.Count(platform::LogLevel::Error, "IssueCatcherSystem->LogMessageToHandlers: handler broke"), 1);
}

TEST_F(IssueCatcherSystemTest, DeactivatedSystemDropsMessages) {
    // Messages logged while the system is inactive are lost, not kept for later: after Activate
    // only the second one arrives.
    _system.Deactivate();
    Log::Error("Muted", "Thing", "x");
    _stepper.Step();
    _system.Activate();
    Log::Error("Heard", "Thing", "x");
    _stepper.Step();
    ASSERT_EQ(_appActions.actions.size(), 1u);
    EXPECT_EQ(_appActions.actions[0].second, "Heard");
}

TEST_F(IssueCatcherSystemTest, MessagesFromAnotherThreadArriveOnTheMainThread) {
    std::thread worker([] { Log::Error("Worker", "Search", "gave up"); });
    // Joining first makes sure the message has been logged before the frame that should deliver
    // it.
    worker.join();
    _stepper.Step();
    ASSERT_EQ(_appActions.actions.size(), 1u);
    EXPECT_EQ(_appActions.actions[0].second, "Worker");
}

TEST_F(IssueCatcherSystemTest, QuittingStopsListening) {
    _stepper.Loop().RequestQuit();
    Log::Error("After", "Quit", "x");
    _stepper.Step();
    EXPECT_TRUE(_appActions.actions.empty());
}

TEST(AnalyticsIssuesCatcherHandlerTest, ActionIsTheLeadingWordCutTo255Characters) {
    struct Case {
        std::string message;
        std::string action;
    };
    const std::string longWord(300, 'a');
    // This text starts with a dash, so it has no leading word. The whole message is used instead
    // and cut from 300 to 255 characters.
    const std::string noWord = "-> " + std::string(297, 'x');
    std::string cyrillic;
    for (int i = 0; i < 300; ++i) {
        // The limit counts characters, not bytes: 255 of these letters take 510 bytes. A cut at
        // byte 255 would split a letter and leave invalid UTF-8.
        cyrillic += "\xD0\x96";  // one two-byte letter
    }
    const Case cases[] = {
        {"SessionInfoDataProvider->SaveSessionInfo: boom", "SessionInfoDataProvider"},
        {"Under_score9->X: y", "Under_score9"},
        {longWord, std::string(255, 'a')},
        {noWord, noWord.substr(0, 255)},
        {cyrillic, cyrillic.substr(0, 510)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AnalyticsIssuesCatcherHandler::TrimMessage(c.message), c.action) << c.message.substr(0, 20);
    }
}

TEST(CloudIssuesAnalyticsHandlerTest, ReportsNonFatalsWithTypeAndTraceWhileCollectionIsOn) {
    app::tests::LogCapture log;
    testing_support::FrameStepper stepper;
    platform::SdkStandInOptions options;
    options.keepLines = 10;
    platform::CloudAnalyticsSdk sdk(stepper.Loop(), options);
    sdk.Start();
    stepper.Step();
    CloudIssuesAnalyticsHandler handler(sdk);

    handler.LogMessage("Store->Save: failed", "frame 1\nframe 2", platform::LogLevel::Error);
    handler.LogMessage("Just->Info: text", "", platform::LogLevel::Warning);
    sdk.SetCrashCollectionEnabled(false);
    handler.LogMessage("Store->Save: again", "", platform::LogLevel::Exception);

    // Only the first call leaves a line. The warning is not severe enough, and the exception comes
    // after collection was switched off.
    ASSERT_EQ(sdk.Lines().size(), 1u);
    auto line = nlohmann::json::parse(sdk.Lines()[0]);
    EXPECT_EQ(line["message"], "[Error]:Store->Save: failed");
    EXPECT_EQ(line["stack_trace"], "frame 1\nframe 2");
}

}  // namespace
}  // namespace Dravik::AppInfo
